/*
 * Drives whole runs of two timed drills, speed math and vocabulary, against scripted back-end
 * routes and a ManualClock, so that every timer tick is stepped by hand. Traits gives each drill
 * its routes, stored-preference keys, score-page title and question reply, and the helpers are
 * templated on it so that each check runs for both drills. Opening a drill asks for the student's
 * running score, which decides whether a question, the score page or nothing opens. Each answer or
 * time-out is posted and followed by a three-second pause before the next question or the score
 * page. Further helpers cover leaving mid-run, late question replies and replies that cannot be
 * asked.
 */
#include "support/ManualClock.h"
#include "support/TestApp.h"

#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "Provider/MenueProveder.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"
#include "Screens/SpeedMathTestScreen.h"
#include "Screens/VocabularyScoreScreen.h"
#include "Screens/VocabularyTestScreen.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// What tells the two drills apart in these tests.
template <class Drill> struct Traits;

// Speed math posts to its own routes and stores its results under the speed_ keys and
// checkListData.
template <> struct Traits<SpeedMathTestProvider> {
    using Page = SpeedMathTestScreen;
    static constexpr auto score = "/speedmath-score";
    static constexpr auto question = "/speed-math";
    static constexpr auto answer = "/save-speedmath-score";
    static constexpr auto scoreKey = "speed_score";
    static constexpr auto totalKey = "speed_total";
    static constexpr auto listKey = "checkListData";
    static constexpr auto title = "Speed Math";
    // The tick on which the share left reaches 0; the time-out falls on the next one.
    static constexpr int zeroTick = 901;
    static QByteArray questionReply() { return testData("speed-math.json"); }
    // count is the number of questions in the run.
    static void open(SpeedMathTestProvider& d, int count) { d.loadSpeedmathScore(count); }
};

template <> struct Traits<VocabularyTestProvider> {
    using Page = VocabularyTestScreen;
    static constexpr auto score = "/vocabulary-score";
    static constexpr auto question = "/vocabulary-questions";
    static constexpr auto answer = "/save-vocabulary-score";
    static constexpr auto scoreKey = "vocabulary_score";
    static constexpr auto totalKey = "vocabulary_total";
    static constexpr auto listKey = "checkList";
    static constexpr auto title = "Vocabulary";
    // The vocabulary share reaches 0 after 200 ticks of 100 ms, that is 20 s, and the time-out
    // follows at 20.1 s.
    static constexpr int zeroTick = 200;
    static QByteArray questionReply() { return testData("vocabulary-questions.json"); }
    static void open(VocabularyTestProvider& d, int count) { d.loadVocabularyScore(count); }
};

QByteArray json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Builds {"status":...,"score":[{"attempted_questions":a,"correct_answers":c}]}; with no pair the
// score array is empty, which stands for a student with no score yet.
QByteArray scoreReply(std::optional<std::pair<int, int>> attemptedAndCorrect,
                      const QString& status = QStringLiteral("success"))
{
    QJsonArray rows;
    if (attemptedAndCorrect)
        rows.append(QJsonObject{{"attempted_questions", attemptedAndCorrect->first},
                                {"correct_answers", attemptedAndCorrect->second}});
    return json(QJsonObject{{"status", status}, {"score", rows}});
}

// A signed-in student on a phone, the drill's timers on `clock` and its back end answering.
template <class Drill> Drill& setUp(TestApp& app, ManualClock& clock)
{
    using T = Traits<Drill>;
    // Student id 1 is what every expected post shows as student_id.
    Session::deviceType = QStringLiteral("Android");
    Session::studentId = 1;
    Drill& drill = state<Drill>();
    // The drill's timers are bound to the manual clock, so nothing moves until clock.advance is
    // called.
    drill.setClock(clock);
    // The question and answer routes answer every request, while the score route is scripted for
    // each run.
    app.backend().onJson(T::question, T::questionReply());
    app.backend().onJson(T::answer, R"({"success":true,"message":"Saved"})");
    return drill;
}

// Opens the drill and waits until its question is open.
template <class Drill>
bool openRun(TestApp& app, Drill& drill, int count, std::optional<std::pair<int, int>> score = {})
{
    using T = Traits<Drill>;
    app.backend().onJson(T::score, scoreReply(score));
    T::open(drill, count);
    // Two round trips, the first of a fresh client: give a loaded machine time.
    return QTest::qWaitFor([&] { return drill.isQuestionOpen(); }, 15000);
}

// Position of the right option among the shown options, or -1 when it is not among them.
int rightIndex(const DrillTestProvider& d)
{
    return int(d.options.indexOf(d.rightOption()));
}

// First option that differs from the right one, or -1 when every option equals it or there are
// none.
int wrongIndex(const DrillTestProvider& d)
{
    for (int i = 0; i < d.options.size(); ++i) {
        if (d.options[i] != d.rightOption())
            return i;
    }
    return -1;
}

// Summarises each post as field names, then student_id and is_correct; a wrong answer from student
// 1 reads "student_id,is_correct=1/0".
QStringList posted(TestApp& app, const char* path)
{
    QStringList values;
    for (const RecordedRequest& r : app.backend().requests(path)) {
        values << r.fieldNames().join(',') + '=' + r.field("student_id") + '/' +
                      r.field("is_correct");
    }
    return values;
}

// A missing key gives "absent", so that a missing value can be told apart from an empty one.
QString stored(TestApp& app, const char* key)
{
    return app.preferences().contains(key) ? app.preferences().value(key).toString()
                                           : QStringLiteral("absent");
}

// Formats statuses as the stored list is expected to look, for example [1,2,0].
QString statusText(const QList<int>& list)
{
    QStringList parts;
    for (int v : list)
        parts << QString::number(v);
    return '[' + parts.join(',') + ']';
}

// Outcome chosen for each question in runWhole.
enum Outcome { Right, Wrong, TimedOut };

// Runs the questions left of a run with the given outcomes, checking every step on the way: the
// answer posts, the pause of three one-second ticks, the stored results at its end and the
// score page after the last question.
template <class Drill>
void runWhole(int count, std::optional<std::pair<int, int>> resumeFrom,
              const QList<Outcome>& outcomes)
{
    using T = Traits<Drill>;
    TestApp app;
    ConsoleCapture console;
    ManualClock clock;
    Drill& drill = setUp<Drill>(app, clock);
    QVERIFY(openRun(app, drill, count, resumeFrom));
    // The score request sends only student_id, and the question request sends no fields.
    QCOMPARE(app.backend().last(T::score).fieldNames(), QStringList{"student_id"});
    QCOMPARE(app.backend().last(T::score).field("student_id"), QString("1"));
    QVERIFY(app.backend().last(T::question).fieldNames().isEmpty());
    QVERIFY(app.navigator().topAs<typename T::Page>());

    // Questions already attempted are all marked 1, whatever the correct count: resuming from
    // {3,2} in a run of 6 gives [1,1,1,0,0,0] with two correct answers.
    int attempted = resumeFrom ? resumeFrom->first : 0;
    int correct = resumeFrom ? resumeFrom->second : 0;
    QList<int> statuses(count, 0);
    for (int i = 0; i < attempted; ++i)
        statuses[i] = 1;
    QCOMPARE(drill.statusList, statuses);
    QCOMPARE(drill.attemptedQuestions, attempted);
    QCOMPARE(drill.correctAnswers, correct);
    QCOMPARE(drill.totalQuestions, count);
    QVERIFY(console.contains(QStringLiteral("count: %1").arg(correct)));
    QVERIFY(console.contains(QStringLiteral("Total: %1").arg(attempted)));
    // Nothing is stored before the first answer of this run.
    QCOMPARE(stored(app, T::scoreKey), QString("absent"));

    QStringList posts;
    for (int q = 0; q < outcomes.size(); ++q) {
        const Outcome outcome = outcomes[q];
        QVERIFY(drill.isQuestionOpen());
        QCOMPARE(drill.remainingFraction, 1.0);
        QVERIFY(drill.questionTimer.isActive());
        // The number of question requests is noted so that the pause can be shown to ask for
        // nothing early.
        const int questionsAsked = app.backend().count(T::question);
        if (outcome == TimedOut) {
            // After 900 ticks a share is still left; the 901st tick brings it to 0 with the
            // question still open and nothing posted; the next tick closes it.
            clock.advance(qint64(T::zeroTick - 1) * 100);
            QVERIFY(drill.remainingFraction > 0);
            clock.advance(100);
            QCOMPARE(drill.remainingFraction, 0.0);
            QVERIFY(drill.isQuestionOpen());
            QCOMPARE(app.backend().count(T::answer), posts.size());
            clock.advance(100);
            QVERIFY(!drill.isQuestionOpen());
            QVERIFY(drill.selectedAnswer.isEmpty());
            QVERIFY(drill.rightAnswer.isEmpty());
            // A time-out keeps status 0 but is still posted, with is_correct 0.
            statuses[attempted] = 0;
        } else {
            // Three ticks pass first, so the share left is below 1 when the option is tapped.
            clock.advance(100 * 3);
            const double left = drill.remainingFraction;
            QVERIFY(left < 1.0);
            const bool right = outcome == Right;
            const int index = right ? rightIndex(drill) : wrongIndex(drill);
            drill.selectOption(index);
            QCOMPARE(drill.selectedAnswer, drill.options[index]);
            QCOMPARE(drill.rightAnswer, drill.rightOption());
            // The answered question's share stays where it was, through the pause too.
            clock.advance(500);
            QCOMPARE(drill.remainingFraction, left);
            correct += right ? 1 : 0;
            // Status 1 marks a right answer and 2 a wrong one.
            statuses[attempted] = right ? 1 : 2;
            // A second tap on the same question counts for nothing.
            drill.selectOption(right ? wrongIndex(drill) : rightIndex(drill));
        }
        ++attempted;
        // Wrong answers and time-outs both post is_correct 0.
        posts << QStringLiteral("student_id,is_correct=1/%1").arg(outcome == Right ? 1 : 0);
        QVERIFY(app.backend().waitFor(T::answer, int(posts.size())));
        QCOMPARE(drill.attemptedQuestions, attempted);
        QCOMPARE(drill.correctAnswers, correct);
        QCOMPARE(drill.statusList, statuses);
        QVERIFY(!drill.questionTimer.isActive());
        QVERIFY(drill.pauseTimer.isActive());
        // The pause starts at 2 the moment the question closes.
        QCOMPARE(drill.pauseCount, 2);

        // The pause: 2, 1, 0, and on the third tick the next step. A tap in it does nothing.
        drill.selectOption(0);
        // After an answer, 500 ms of the pause have already passed, so 500 more completes its
        // first second; a time-out starts the pause afresh.
        clock.advance(outcome == TimedOut ? 1000 : 500);
        QCOMPARE(drill.pauseCount, 1);
        clock.advance(1000);
        QCOMPARE(drill.pauseCount, 0);
        QCOMPARE(app.backend().count(T::question), questionsAsked);
        QVERIFY(app.navigator().topAs<typename T::Page>());
        clock.advance(1000);
        QVERIFY(!drill.pauseTimer.isActive());
        // On the last question the stored total is the run's count; before that it is the number
        // attempted so far.
        const bool last = attempted >= count;
        QCOMPARE(stored(app, T::scoreKey), QString::number(correct));
        QCOMPARE(stored(app, T::totalKey), QString::number(last ? count : attempted));
        QCOMPARE(stored(app, T::listKey), statusText(statuses));
        if (last)
            break;
        // Only after the pause has ended is the next question asked for.
        QVERIFY(app.backend().waitFor(T::question, questionsAsked + 1));
        // Until the next question is open, the answered one stays on show and taps do nothing.
        drill.selectOption(0);
        QTRY_VERIFY(drill.isQuestionOpen());
        QVERIFY(drill.selectedAnswer.isEmpty());
        QVERIFY(drill.rightAnswer.isEmpty());
    }
    QCOMPARE(posted(app, T::answer), posts);

    // Both drills end on VocabularyScoreScreen, and the title tells them apart.
    auto* score = app.navigator().topAs<VocabularyScoreScreen>();
    QVERIFY(score);
    QCOMPARE(score->correct, correct);
    QCOMPARE(score->total, count);
    QCOMPARE(score->title, QString(T::title));
    // Nothing runs after the run has ended.
    const int questionsAsked = app.backend().count(T::question);
    // Five minutes with no further question or post shows that every timer has stopped.
    clock.advance(300 * 1000);
    QVERIFY(app.settle());
    QCOMPARE(app.backend().count(T::question), questionsAsked);
    QCOMPARE(app.backend().count(T::answer), posts.size());
}

// What the drill does when it is left, one way or another.
enum class Leave { PageChange, LogOut };

// Leaving by a page change goes through the menu to Home, while logging out forgets the signed-in
// student.
void leave(Leave how)
{
    if (how == Leave::PageChange)
        state<MenueProveder>().updateScreen(QStringLiteral("Home"));
    else
        forgetSignedInStudent();
}

// Records the request counts, then taps, lets 300 s pass and requires no active timer and no new
// request.
template <class Drill> void checkNothingRunsAfter(TestApp& app, ManualClock& clock, Drill& drill)
{
    using T = Traits<Drill>;
    const int questions = app.backend().count(T::question);
    const int answers = app.backend().count(T::answer);
    QVERIFY(!drill.isQuestionOpen());
    QVERIFY(!drill.questionTimer.isActive());
    QVERIFY(!drill.pauseTimer.isActive());
    drill.selectOption(0);
    clock.advance(300 * 1000);
    QVERIFY(app.settle());
    QCOMPARE(clock.activeTimers(), 0);
    QCOMPARE(app.backend().count(T::question), questions);
    QCOMPARE(app.backend().count(T::answer), answers);
}

// In the pause, the right answer is tapped and one second passes, leaving pauseCount at 1;
// otherwise the student leaves 5 s into the first question.
template <class Drill> void leaveDuring(bool inPause, Leave how)
{
    TestApp app;
    ManualClock clock;
    Drill& drill = setUp<Drill>(app, clock);
    QVERIFY(openRun(app, drill, 6));
    if (inPause) {
        drill.selectOption(rightIndex(drill));
        QVERIFY(app.backend().waitFor(Traits<Drill>::answer));
        clock.advance(1000);
        QCOMPARE(drill.pauseCount, 1);
    } else {
        clock.advance(5000);
    }
    leave(how);
    checkNothingRunsAfter(app, clock, drill);
}

// The question reply arrives only after the student has left.
template <class Drill> void lateQuestion(bool first, Leave how)
{
    using T = Traits<Drill>;
    // For a later question, the run opens, a wrong answer is posted, and the next question's reply
    // is then held; for the first question, the held reply is the opening one.
    TestApp app;
    ManualClock clock;
    Drill& drill = setUp<Drill>(app, clock);
    QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
    if (!first) {
        QVERIFY(openRun(app, drill, 6));
        // Cleared so that only the answer's reply is counted.
        finished.clear();
        drill.selectOption(wrongIndex(drill));
        QTRY_COMPARE(finished.count(), 1); // the answer's reply is in
    }
    app.backend().on(T::question, ScriptedReply::json(T::questionReply()).heldUntilReleased());
    if (first) {
        app.backend().onJson(T::score, scoreReply(std::nullopt));
        T::open(drill, 6);
    } else {
        // Three seconds end the pause, which sends the second question request.
        clock.advance(3000);
    }
    QVERIFY(app.backend().waitFor(T::question, first ? 1 : 2));
    // Cleared so that only the held question reply is counted after the student has left.
    finished.clear();
    leave(how);
    QVERIFY(app.backend().release(T::question));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000); // the question's reply is in
    checkNothingRunsAfter(app, clock, drill);
    // Only the wrong answer of the later case was posted, and the first-question case posted
    // nothing.
    QCOMPARE(app.backend().count(T::answer), first ? 0 : 1);
}

// page names the expected top page class, and an empty page means the navigator keeps its depth.
template <class Drill> void openingOutcome(const QByteArray& reply, bool drop, const QString& page)
{
    using T = Traits<Drill>;
    TestApp app;
    ManualClock clock;
    Drill& drill = setUp<Drill>(app, clock);
    app.backend().on(T::score, drop ? ScriptedReply::dropped() : ScriptedReply::json(reply));
    const int depth = app.navigator().depth();
    T::open(drill, 6);
    // isLoading is already set when the open call returns.
    QVERIFY(drill.isLoading);
    QVERIFY(app.backend().waitFor(T::score));
    // Both drill page class names end in TestScreen, while the score page name does not.
    const bool drillPage = page.endsWith(QLatin1String("TestScreen"));
    if (drillPage)
        QTRY_VERIFY(drill.isQuestionOpen());
    else
        QVERIFY(app.settle());
    if (page.isEmpty()) {
        QCOMPARE(app.navigator().depth(), depth);
    } else {
        QVERIFY(app.navigator().top());
        QCOMPARE(QString::fromLatin1(app.navigator().top()->metaObject()->className()), page);
    }
    // A question is asked only when the drill page opens.
    QCOMPARE(app.backend().count(T::question), drillPage ? 1 : 0);
    // A score request that never reached the back end leaves the drill busy and says so.
    QCOMPARE(drill.isLoading, drop);
    QCOMPARE(app.navigator().snackBars().isShowing(), drop);
    if (drop)
        QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
    // The score rows are {6,5} and {9,5}, and in both cases the page shows 5 correct out of the
    // run's count of 6, not out of the 9 attempted.
    if (auto* score = app.navigator().topAs<VocabularyScoreScreen>()) {
        QCOMPARE(score->correct, 5);
        QCOMPARE(score->total, 6);
        QCOMPARE(score->title, QString(T::title));
    }
}

} // namespace

class TestDrillRuns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speedMathRunResumedAndFinished()
    {
        // A run of 6 resumed at 3 attempted and 2 correct; the three outcomes finish it.
        runWhole<SpeedMathTestProvider>(6, std::pair{3, 2}, {Right, Wrong, TimedOut});
    }

    void vocabularyRunStartedAndFinished()
    {
        // A fresh run of 3 questions, one of each outcome.
        runWhole<VocabularyTestProvider>(3, std::nullopt, {Wrong, TimedOut, Right});
    }

    void openingFollowsTheRunningScore_data()
    {
        QTest::addColumn<bool>("vocabulary");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("page");
        for (bool vocabulary : {false, true}) {
            const QString drillPage = vocabulary ? "VocabularyTestScreen" : "SpeedMathTestScreen";
            const char* name = vocabulary ? "vocabulary" : "speed math";
            // Rows with at least as many attempts as the count open the score page; fewer
            // attempts, or no score, open the drill page.
            QTest::addRow("%s, complete", name)
                << vocabulary << scoreReply(std::pair{6, 5}) << false << "VocabularyScoreScreen";
            QTest::addRow("%s, more than the count", name)
                << vocabulary << scoreReply(std::pair{9, 5}) << false << "VocabularyScoreScreen";
            QTest::addRow("%s, part-way", name)
                << vocabulary << scoreReply(std::pair{5, 5}) << false << drillPage;
            QTest::addRow("%s, no score yet", name)
                << vocabulary << scoreReply(std::nullopt) << false << drillPage;
            // Only the exact status "success" counts: "failed" and "Success" both leave the
            // navigator as it was.
            QTest::addRow("%s, refused", name)
                << vocabulary << scoreReply(std::pair{1, 1}, "failed") << false << "";
            QTest::addRow("%s, status in capitals", name)
                << vocabulary << scoreReply(std::pair{1, 1}, "Success") << false << "";
            // The reply is unused because the request is dropped.
            QTest::addRow("%s, unreachable", name) << vocabulary << QByteArray() << true << "";
        }
    }

    void openingFollowsTheRunningScore()
    {
        QFETCH(bool, vocabulary);
        QFETCH(QByteArray, reply);
        QFETCH(bool, drop);
        QFETCH(QString, page);
        if (vocabulary)
            openingOutcome<VocabularyTestProvider>(reply, drop, page);
        else
            openingOutcome<SpeedMathTestProvider>(reply, drop, page);
    }

    void aRunHasOneStatusPerQuestion_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("attempted");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("2, new") << 2 << 0 << QList<int>{0, 0};
        QTest::newRow("6, new") << 6 << 0 << QList<int>{0, 0, 0, 0, 0, 0};
        // Resuming at 3 marks the first three questions as done and leaves the rest at 0.
        QTest::newRow("6, 3 done") << 6 << 3 << QList<int>{1, 1, 1, 0, 0, 0};
    }

    void aRunHasOneStatusPerQuestion()
    {
        QFETCH(int, count);
        QFETCH(int, attempted);
        QFETCH(QList<int>, statuses);
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<SpeedMathTestProvider>(app, clock);
        QVERIFY(openRun(app, drill, count,
                        attempted ? std::optional(std::pair{attempted, 2}) : std::nullopt));
        QCOMPARE(drill.statusList, statuses);
        QCOMPARE(drill.attemptedQuestions, attempted);
        QCOMPARE(drill.correctAnswers, attempted ? 2 : 0);
    }

    void leavingStopsEverything_data()
    {
        QTest::addColumn<bool>("vocabulary");
        QTest::addColumn<bool>("inPause");
        // Leave is carried through the table as an int.
        QTest::addColumn<int>("how");
        for (bool vocabulary : {false, true}) {
            for (bool inPause : {false, true}) {
                for (Leave how : {Leave::PageChange, Leave::LogOut}) {
                    QTest::addRow("%s, %s, %s", vocabulary ? "vocabulary" : "speed math",
                                  inPause ? "pause" : "question",
                                  how == Leave::PageChange ? "page change" : "log out")
                        << vocabulary << inPause << int(how);
                }
            }
        }
    }

    void leavingStopsEverything()
    {
        QFETCH(bool, vocabulary);
        QFETCH(bool, inPause);
        QFETCH(int, how);
        if (vocabulary)
            leaveDuring<VocabularyTestProvider>(inPause, Leave(how));
        else
            leaveDuring<SpeedMathTestProvider>(inPause, Leave(how));
    }

    // A question that arrives after the student left opens nothing: no timer on a hidden page,
    // and no time-out posted for a question nobody saw.
    void aLateQuestionStartsNoTimer_data()
    {
        QTest::addColumn<bool>("vocabulary");
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("how");
        for (bool vocabulary : {false, true}) {
            for (bool first : {true, false}) {
                for (Leave how : {Leave::PageChange, Leave::LogOut}) {
                    QTest::addRow("%s, %s, %s", vocabulary ? "vocabulary" : "speed math",
                                  first ? "first question" : "later question",
                                  how == Leave::PageChange ? "page change" : "log out")
                        << vocabulary << first << int(how);
                }
            }
        }
    }

    void aLateQuestionStartsNoTimer()
    {
        QFETCH(bool, vocabulary);
        QFETCH(bool, first);
        QFETCH(int, how);
        if (vocabulary)
            lateQuestion<VocabularyTestProvider>(first, Leave(how));
        else
            lateQuestion<SpeedMathTestProvider>(first, Leave(how));
    }

    void aSecondTapOnTheCardOpensTheDrillOnce()
    {
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<SpeedMathTestProvider>(app, clock);
        app.backend().onJson("/speedmath-score", scoreReply(std::nullopt));
        drill.loadSpeedmathScore(2);
        // The second tap sends a second score request, yet only one drill page opens and only one
        // question is asked.
        drill.loadSpeedmathScore(2);
        QVERIFY(app.backend().waitFor("/speedmath-score", 2));
        QTRY_VERIFY(drill.isQuestionOpen());
        QVERIFY(app.settle());
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(app.backend().count("/speed-math"), 1);
    }

    void aQuestionWithoutOptionsTimesOutAndTheRunGoesOn()
    {
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<SpeedMathTestProvider>(app, clock);
        // The question reply has an equation and an answer but no options.
        app.backend().onJson("/speed-math", R"({"Equation":"9 x 7 =","Answer":"63"})");
        QVERIFY(openRun(app, drill, 2));
        QVERIFY(drill.options.isEmpty());
        // With no options, a tap leaves the question open.
        drill.selectOption(0);
        QVERIFY(drill.isQuestionOpen());
        // 902 ticks of 100 ms reach the time-out, which is posted as not correct.
        clock.advance(90200);
        QVERIFY(!drill.isQuestionOpen());
        QVERIFY(app.backend().waitFor("/save-speedmath-score"));
        QCOMPARE(app.backend().last("/save-speedmath-score").field("is_correct"), QString("0"));
        // Once the three-second pause has passed, the run asks for its next question.
        clock.advance(3000);
        QVERIFY(app.backend().waitFor("/speed-math", 2));
        QTRY_VERIFY(drill.isQuestionOpen());
    }

    void vocabularyOptionsAreTheWordAmongTheWrongOnesShuffled()
    {
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<VocabularyTestProvider>(app, clock);
        QVERIFY(openRun(app, drill, 6));
        QStringList sorted = drill.options;
        sorted.sort();
        // The right word sits among the three wrong ones, with letter case kept as sent.
        QCOMPARE(sorted, QStringList({"INDOLENT", "Malevolent", "benevolent", "insolent"}));
        QCOMPARE(drill.rightOption(), QString("benevolent"));

        // The same reply, asked again and again, comes in more than one order.
        QSet<QString> orders{drill.options.join('|')};
        // Reloads up to 12 times until a second order of the same four words appears.
        for (int i = 0; i < 12 && orders.size() < 2; ++i) {
            // The open question is closed before it is asked again.
            drill.closeTimer();
            drill.loadVocabularyQuations(false, 0, 0, 0, 0);
            QTRY_VERIFY(drill.isQuestionOpen());
            orders << drill.options.join('|');
        }
        QVERIFY(orders.size() > 1);
    }

    void vocabularyRepliesThatCannotBeAsked_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("options");
        const QByteArray record = R"("random_record":[{"word":"terse","meaning":"brief"}])";
        // With no wrong options the question is still asked, with the word alone.
        QTest::newRow("no wrong options")
            << "{" + record + R"(,"options":[]})" << QStringList{"terse"};
        // These rows leave nothing to ask, so no options are shown.
        QTest::newRow("options missing") << "{" + record + "}" << QStringList();
        QTest::newRow("no record")
            << QByteArray(R"({"random_record":[],"options":[]})") << QStringList();
        QTest::newRow("record without its word")
            << QByteArray(R"({"random_record":[{"meaning":"brief"}],"options":[]})")
            << QStringList();
        QTest::newRow("a word that is no text")
            << "{" + record + R"(,"options":[{"word":7}]})" << QStringList();
    }

    void vocabularyRepliesThatCannotBeAsked()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, options);
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<VocabularyTestProvider>(app, clock);
        app.backend().onJson("/vocabulary-questions", reply);
        app.backend().onJson("/vocabulary-score", scoreReply(std::nullopt));
        drill.loadVocabularyScore(2);
        QVERIFY(app.backend().waitFor("/vocabulary-questions"));
        QVERIFY(app.settle());
        QCOMPARE(drill.options, options);
        // A question opens only when it has options; otherwise isLoading stays set.
        QCOMPARE(drill.isQuestionOpen(), !options.isEmpty());
        // Without a question the page keeps its progress circle.
        QCOMPARE(drill.isLoading, options.isEmpty());
    }

    // The answer is compared with the word as sent: a wrong word that differs only in letter case
    // stays wrong.
    void aWrongWordInOtherLettersIsWrong()
    {
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<VocabularyTestProvider>(app, clock);
        app.backend().onJson(
            "/vocabulary-questions",
            R"({"random_record":[{"word":"Terse","meaning":"brief"}],"options":[{"word":"terse"}]})");
        QVERIFY(openRun(app, drill, 2));
        drill.selectOption(int(drill.options.indexOf("terse")));
        // The tapped lowercase word is marked wrong, with status 2.
        QCOMPARE(drill.statusList.first(), 2);
        QVERIFY(app.backend().waitFor("/save-vocabulary-score"));
        QCOMPARE(app.backend().last("/save-vocabulary-score").field("is_correct"), QString("0"));
    }

    void aTappedAnswerThatCannotBePostedSaysSo()
    {
        TestApp app;
        ManualClock clock;
        auto& drill = setUp<SpeedMathTestProvider>(app, clock);
        QVERIFY(openRun(app, drill, 2));
        // The answer route is dropped only after the run has opened.
        app.backend().on("/save-speedmath-score", ScriptedReply::dropped());
        drill.selectOption(rightIndex(drill));
        QTRY_VERIFY(app.navigator().snackBars().isShowing());
        QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
        // The drill goes on: the answer stays counted here, and the pause runs.
        QCOMPARE(drill.correctAnswers, 1);
        QVERIFY(drill.pauseTimer.isActive());
    }
};

QTEST_MAIN(TestDrillRuns)
#include "tst_drillruns.moc"
