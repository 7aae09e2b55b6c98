#pragma once

#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QTimer>

// The speed-math drill: the run's results so far and its two timers, the question timer and the
// pause between questions.
class SpeedMathTestProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<int> statusList;
    int totalQuestions = 0;
    bool isLoading = false;
    int correctAnswers = 0;
    int attemptedQuestions = 0;
    QTimer questionTimer;
    QTimer pauseTimer;

    // Stops the drill where it stands: neither timer ticks again.
    void closeTimer();

    void forgetStudentData() override;
};
