#pragma once

#include "Model/StartTestModel.h"
#include "Provider/ChangeNotifier.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

// The text of the one-line answer field. One text for the whole test: the runner's field shows
// and edits it, the exam session sets it when the shown question changes.
class TextEditingController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

// One timed test from the access check to the submitted attempt: the five requests, the records
// of the running test, the palette lists, the countdown and the per-question stopwatch, and the
// page that follows each reply.
class StartTestProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using Test = StartTestModel::Test;
    using Result = StartTestModel::Result;
    using QuestionList = StartTestModel::QuestionList;
    using AnswerListModel = StartTestModel::AnswerListModel;

    enum SaveMode { SaveAndNext = 0, ClearResponse = 1, MarkForReviewAndNext = 2 };

    explicit StartTestProveder(QObject* parent = nullptr);
    ~StartTestProveder() override;

    QList<QuestionList> questionList;
    QList<Test> testList;
    QList<Result> resultList;
    QList<AnswerListModel> answerList;
    bool isLoading = false;
    // Seconds spent since the runner opened or since the last accepted save.
    int questionSeconds = 0;
    int secondsLeft = 1;
    // What the requests send as "time_left"; follows secondsLeft.
    int timeLeft = 0;
    QTimer* timer = nullptr;
    QTimer* _timer2 = nullptr;
    int currentIndex = 0;
    TextEditingController answerController;
    QList<int> attemptedIds;
    QList<int> notViewedIds;
    QList<int> answeredIds;
    QList<int> markedIds;
    QList<int> answeredMarkedIds;
    // The answer the next save of each question sends: its stored answer until the student acts,
    // then an option number (from 1) or the typed text.
    QList<QJsonValue> selectedAnswers;

    // The access check of a test card. `done` gets the reply's "type" when the test may be taken
    // or the reply says why not, "" when the back end refused otherwise, and nothing when no
    // usable reply came; it is not called once `caller` is gone.
    void accessTest(std::optional<int> testId, const QObject* caller,
                    std::function<void(std::optional<QString>)> done);
    // Starts (or resumes) a test and opens the runner of this system.
    void loadStartTestData(std::optional<int> testId);
    void startTimer();
    void endTimer();
    // `answer` is only written to the console; what is sent is selectedAnswers[index].
    void saveAnswerData(std::optional<int> testId, std::optional<int> questionId, int index,
                        std::optional<int> resultId, int stopwatchSeconds, const QJsonValue& answer,
                        int bookmarkFlag, int timeLeft, SaveMode mode);
    void pauseTest(std::optional<int> testId, std::optional<int> resultId, int timeLeft);
    void submitAnswerData(std::optional<int> testId, std::optional<int> resultId, int timeLeft);
    // Puts the current question's stored answer into the one-line field.
    void calculate();
    void clearData();
    QString getTimerText() const;

    // The ids every request of the running test names.
    std::optional<int> testId() const;
    std::optional<int> resultId() const;

    // True from "Start Test" until the reply to it has been handled, whatever it said.
    bool isStarting() const { return m_starting; }
    // True while a save is on its way: a second save asked for meanwhile (a double press on
    // "Save & Next") is not sent, so that one press saves once and moves once.
    bool isSaving() const { return m_saving; }
    // Changes with every start, so that a page can tell a new test from the one it shows.
    int sessionNumber() const { return m_session; }

    // "0", "", "Null", "null" and a missing value mean no answer; a number never does.
    static bool isGivenAnswer(const std::optional<QJsonValue>& answer);

    // Brings the five palette lists in step with the answer records, without notifying. The
    // runner pages run it on every refresh, before they read a count.
    void updatePaletteLists();

    // One second of the countdown and of the stopwatch; the timers call them.
    void tickCountdown();
    void tickStopwatch();
    // How long a tick lasts (one second); tests lengthen it and tick by hand.
    void setTickInterval(int milliseconds) { m_tickMs = milliseconds; }

    void forgetStudentData() override;

private:
    void stopTimers();
    void openCourses();
    void moveOn();
    void showMessage(const QJsonObject& reply) const;
    // The pause and the submit: `underWay` is their own flag; `whenAccepted` leads on from the
    // test once the back end has taken it.
    void leaveTest(const QString& endpoint, bool& underWay, std::optional<int> testId,
                   std::optional<int> resultId, int timeLeft, std::function<void()> whenAccepted);

    static constexpr int kPaletteLists = 5;
    // What the last palette update found: each question's id and the list it belongs in, and
    // the five lists as it left them.
    std::vector<std::pair<int, int>> m_palettePlaced;
    std::array<std::vector<int>, kPaletteLists> m_paletteLeft;
    LatestRequest m_startRequest;
    // Counts the tests started, so that a late reply about an earlier test is dropped.
    int m_session = 0;
    bool m_starting = false;
    bool m_saving = false;
    bool m_pausing = false;
    bool m_submitting = false;
    int m_tickMs = 1000;
};
