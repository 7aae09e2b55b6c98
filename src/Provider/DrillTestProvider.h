#pragma once

#include "platform/TickClock.h"
#include "Provider/ChangeNotifier.h"
#include "Provider/LookPages.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class HttpResult;

// What sets one drill apart from the other: its back-end calls, where its results are kept, its
// name on the score page and how long a question lasts.
struct DrillSettings {
    DrillKind kind;
    QString scoreEndpoint;
    QString questionEndpoint;
    QString answerEndpoint;
    QString scoreKey;
    QString totalKey;
    QString statusListKey;
    QString title;
    // Seconds a question is open; each 100 ms tick takes `tickStep` off the share left.
    int questionSeconds;
    double tickStep;
};

// A timed drill: a run of questions fetched one at a time, each open for a fixed time, answered
// or timed out, posted to the back end at once and followed by a pause of three ticks. The back
// end keeps the running score, so a run left part-way resumes from it; the results as they stand
// after each pause are kept in the preference store.
class DrillTestProvider : public ChangeNotifier {
    Q_OBJECT
public:
    // Values of `statusList`.
    enum Status { NotDone = 0, Right = 1, Wrong = 2 };

    static constexpr int kQuestionTickMs = 100;
    static constexpr int kPauseTickMs = 1000;

    explicit DrillTestProvider(DrillSettings settings, QObject* parent = nullptr);
    ~DrillTestProvider() override;

    QString selectedAnswer;
    QString rightAnswer;
    QStringList options;
    int pauseCount = 0;
    // One entry per question of the run: 0 still to come or timed out, 1 right (or attempted
    // before a resume), 2 wrong.
    QList<int> statusList;
    int totalQuestions = 0;
    bool isLoading = false;
    int correctAnswers = 0;
    int attemptedQuestions = 0;
    double remainingFraction = 0.0;
    PeriodicTimer questionTimer;
    PeriodicTimer pauseTimer;

    const DrillSettings& settings() const { return m_settings; }

    // Opens the drill for a run of `count` questions: asks the back end for the running score,
    // then resumes or starts the run on the drill page, or shows the score of a finished run.
    void open(int count);
    // Sets up a run when `first`, then fetches the next question and opens it on arrival.
    void loadQuestion(bool first, int correct, int attempted, int done, int count);
    // Opens the question on show for `questionSeconds`.
    void startDecrement();
    // The student picks the option at `index`. Only the first pick of an open question counts.
    void selectOption(int index);
    // The pause after a question, with the counts as they stood when it ended.
    void startTimer(int attempted, int correct);
    // Posts one answer: 1 right, 0 wrong or timed out.
    void postAnswer(int isCorrect);
    void save(int score, int total);
    void saveIntList(const QList<int>& list);
    // Stops the drill where it stands: neither timer ticks again, no question is open, and a
    // question still on its way is not shown.
    void closeTimer();

    bool isQuestionOpen() const { return m_questionOpen; }
    // The option that answers the question on show.
    virtual QString rightOption() const = 0;

    // Moves both timers to `clock`, stopped.
    void setClock(TickClock& clock);

    void forgetStudentData() override;

protected:
    // Takes a question reply: sets the record and `options`. False when the reply cannot be asked.
    virtual bool takeQuestion(const QJsonObject& reply) = 0;
    virtual void clearQuestion() = 0;
    // Stops both timers and lets no question reply through, without notifying.
    void stopQuietly();

private:
    void tickQuestion();
    void tickPause();
    void takeScore(const HttpResult& reply, int count);
    void startRun(int correct, int attempted, int count);
    void openScorePage(int correct, int total);
    void sendAnswer(int isCorrect, bool startedByTap);
    bool tellUnreachable(const HttpResult& reply) const;

    DrillSettings m_settings;
    bool m_questionOpen = false;
    // The counts the pause was started with.
    int m_pauseAttempted = 0;
    int m_pauseCorrect = 0;
    // Only the newest opening may act on its score: a second tap on a drill card while the first
    // is under way opens the drill once.
    LatestRequest m_scoreRequest;
    // Only the newest question request may open its question; stopping the drill moves it on.
    LatestRequest m_questionRequest;
    // Counts the runs started, so that a late answer reply of an earlier run touches nothing.
    int m_run = 0;
};
