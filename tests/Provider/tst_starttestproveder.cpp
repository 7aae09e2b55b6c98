/*
 * Tests StartTestProveder, which runs a timed exam: an access check, a start call that loads
 * questions and answers and pushes a runner page chosen by Session::deviceType, and single-answer
 * saves in three modes. It also covers pause and submit, a countdown that submits by itself, and
 * palette lists that group question ids by state. A refused call shows its message in the snack
 * bar, and one that reaches no one shows the unreachable text. The helpers start the fixture's
 * test with a chosen time_left and an hour-long tick interval, so countdown tests advance time
 * only through tickCountdown.
 */
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "Provider/MenueProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Mode = StartTestProveder::SaveMode;
// Registers SaveMode with Qt's meta-type system so it can be a QTest data column read back by
// QFETCH.
Q_DECLARE_METATYPE(StartTestProveder::SaveMode)

namespace {
// One hour in milliseconds: with this interval no automatic tick arrives during a test, so
// tickCountdown is the only way time passes.
constexpr int kNoTicks = 3600 * 1000;

// Builds a start reply from the fixture with "result" replaced by one record whose id, 7501, comes
// back later as result_id; with no timeLeft the time_left key is left out, the case in which a
// start must open nothing.
QByteArray startReply(std::optional<int> timeLeft)
{
    QJsonObject reply = QJsonDocument::fromJson(testData("start-test.json")).object();
    QJsonObject result{{"id", 7501}};
    if (timeLeft)
        result.insert("time_left", *timeLeft);
    reply.insert("result", QJsonArray{result});
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Starts the fixture's test with the given seconds left; the timers only tick by hand. False when
// the test did not start: what the caller checks next would be checked on no test at all.
[[nodiscard]] bool startTest(TestApp& app, int timeLeft = 90)
{
    auto& session = state<StartTestProveder>();
    // Set before the start, so the countdown the start creates already uses the long interval.
    session.setTickInterval(kNoTicks);
    app.backend().onJson("/start-test", startReply(timeLeft));
    session.loadStartTestData(501);
    // Waits up to kRestMs for both the load and the start to finish, then also requires questions,
    // so a start that ended without any still returns false.
    return QTest::qWaitFor([&] { return !session.isLoading && !session.isStarting(); }, kRestMs) &&
           !session.questionList.isEmpty();
}

// Sends a save built from the provider's current state: the question at index and its position,
// the seconds spent on it, the stored answer or JSON null when there is none, the given flag and
// the seconds left.
void save(StartTestProveder& s, int index, int flag, Mode mode)
{
    s.saveAnswerData(s.testId(), s.questionList[index].id, index, s.resultId(), s.questionSeconds,
                     s.answerList[index].answerId.value_or(QJsonValue()), flag, s.timeLeft, mode);
}
} // namespace

// Most tests start a fresh TestApp and reach the provider through state<StartTestProveder>();
// timerText, givenAnswers and the palette test use the class on its own.
class TestStartTestProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With success false the callback gets the "type" text, and type "2" shows the message, or
    // "null" when there is none. Success true yields an empty result and shows "Error". A type
    // that is not text, or a body that is not JSON, yields no result and no snack bar.
    void accessCheckResults_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::addColumn<QString>("snackBar");
        using R = std::optional<QString>;
        QTest::newRow("may take it")
            << QByteArray(R"({"success":false,"type":"0"})") << R("0") << "";
        QTest::newRow("told why") << QByteArray(R"({"success":false,"type":"2","message":"Soon"})")
                                  << R("2") << "Soon";
        QTest::newRow("no message")
            << QByteArray(R"({"success":false,"type":"2"})") << R("2") << "null";
        QTest::newRow("refused") << QByteArray(R"({"success":true,"type":"0"})") << R("")
                                 << "Error";
        QTest::newRow("type not text") << QByteArray(R"({"success":false,"type":0})") << R() << "";
        QTest::newRow("not json") << QByteArray("oops") << R() << "";
    }

    void accessCheckResults()
    {
        QFETCH(QByteArray, reply);
        QFETCH(std::optional<QString>, result);
        QFETCH(QString, snackBar);
        TestApp app;
        app.backend().onJson("/access_test", reply);
        bool done = false;
        std::optional<QString> got;
        // The callback is tied to this test object as context and receives an optional text.
        state<StartTestProveder>().accessTest(42, this, [&](std::optional<QString> r) {
            got = r;
            done = true;
        });
        QTRY_VERIFY(done);
        QCOMPARE(got, result);
        QCOMPARE(app.backend().last("/access_test").field("test_id "), QString("42"));
        QCOMPARE(app.navigator().snackBars().isShowing(), !snackBar.isEmpty());
        if (!snackBar.isEmpty())
            QCOMPARE(app.navigator().snackBars().text(), snackBar);
    }

    // Windows opens StartExamScreen; MacOS, Android and iOS open QuestionsPage.
    void startOpensTheRunnerOfTheSystem_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("runner");
        QTest::newRow("Windows") << "Windows" << QByteArray("StartExamScreen");
        QTest::newRow("MacOS") << "MacOS" << QByteArray("QuestionsPage");
        QTest::newRow("Android") << "Android" << QByteArray("QuestionsPage");
        QTest::newRow("iOS") << "iOS" << QByteArray("QuestionsPage");
    }

    void startOpensTheRunnerOfTheSystem()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, runner);
        TestApp app;
        Session::deviceType = device;
        Session::studentId = 4;
        QVERIFY(startTest(app));
        auto& s = state<StartTestProveder>();
        // The start sends only the student and test ids.
        QCOMPARE(app.backend().last("/start-test").fieldNames(),
                 QStringList({"student_id", "test_id"}));
        QCOMPARE(QByteArray(app.navigator().top()->metaObject()->className()), runner);
        QCOMPARE(s.questionList.size(), 3);
        QCOMPARE(s.answerList.size(), 3);
        // The fixture's three answers: the first has none, the second holds the text "null", the
        // third the number 2.
        QCOMPARE(s.selectedAnswers,
                 QList<QJsonValue>({QJsonValue(), QJsonValue("null"), QJsonValue(2)}));
        QCOMPARE(s.answerList[0].attempted, std::optional<int>(1)); // the first question is shown
        // 90 seconds left reads as 00:01:30.
        QCOMPARE(s.getTimerText(), QString("00:01:30"));
        QCOMPARE(s.timeLeft, 90);
        // Both the countdown and the second timer run once a start succeeds.
        QVERIFY(s.timer->isActive());
        QVERIFY(s._timer2->isActive());
    }

    // Each reply lacks something a start needs: the time_left, a result record, or a question list
    // given as an array.
    void startWithoutTimeLeftOpensNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no time left") << startReply(std::nullopt);
        QTest::newRow("no result") << QByteArray(
            R"({"success":true,"test":[{"id":1}],"result":[],"questions":[],"answers":[]})");
        QTest::newRow("questions not a list") << QByteArray(
            R"({"success":true,"test":[],"result":[{"id":1,"time_left":5}],"questions":{},"answers":[]})");
    }

    void startWithoutTimeLeftOpensNothing()
    {
        QFETCH(QByteArray, reply);
        TestApp app;
        auto& s = state<StartTestProveder>();
        app.backend().onJson("/start-test", reply);
        s.loadStartTestData(501);
        QVERIFY(app.backend().waitFor("/start-test"));
        QTRY_VERIFY(!s.isStarting());
        // A failed start pushes no page and starts no countdown, and isLoading stays set.
        QCOMPARE(app.navigator().depth(), 0);
        // The countdown may not exist when no start has succeeded, hence the null check before
        // isActive.
        QVERIFY(!s.timer || !s.timer->isActive());
        QVERIFY(s.isLoading);
    }

    // A type "1" refusal leads to buying the course: Windows shows LayoutScreen with the menu on
    // "CourseList", Android and MacOS push CoursesScreen, and iOS pushes nothing. A refusal
    // without a type only shows its message.
    void startRefusals_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("pushed");
        QTest::addColumn<QString>("snackBar");
        const QByteArray notBought = R"({"success":false,"type":"1","message":"Buy it"})";
        QTest::newRow("not bought, Windows")
            << "Windows" << notBought << QByteArray("LayoutScreen") << "";
        QTest::newRow("not bought, Android")
            << "Android" << notBought << QByteArray("CoursesScreen") << "";
        QTest::newRow("not bought, MacOS")
            << "MacOS" << notBought << QByteArray("CoursesScreen") << "";
        QTest::newRow("not bought, iOS") << "iOS" << notBought << QByteArray() << "";
        QTest::newRow("refused") << "Windows"
                                 << QByteArray(R"({"success":false,"message":"Later"})")
                                 << QByteArray() << "Later";
    }

    void startRefusals()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, pushed);
        QFETCH(QString, snackBar);
        TestApp app;
        Session::deviceType = device;
        app.backend().onJson("/start-test", reply);
        state<StartTestProveder>().loadStartTestData(501);
        QTRY_VERIFY(!state<StartTestProveder>().isStarting());
        QCOMPARE(app.navigator().depth(), pushed.isEmpty() ? 0 : 1);
        if (!pushed.isEmpty())
            QCOMPARE(QByteArray(app.navigator().top()->metaObject()->className()), pushed);
        if (pushed == "LayoutScreen")
            QCOMPARE(state<MenueProveder>().screenName, QString("CourseList"));
        QCOMPARE(app.navigator().snackBars().isShowing(), !snackBar.isEmpty());
    }

    // Each exam call the student started, when it cannot reach the back end, says so once and
    // changes nothing else: the test card, "Start Test" and the runner's buttons can be used again.
    void examCallsThatCannotReachTheBackEndSaySo_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<ScriptedReply>("reply");
        for (const char* endpoint :
             {"/access_test", "/start-test", "/save-answer", "/pause-test", "/end-test"}) {
            QTest::addRow("%s, reset", endpoint) << endpoint << ScriptedReply::dropped();
            QTest::addRow("%s, closed after reading", endpoint)
                << endpoint << ScriptedReply::closedAfterReading();
        }
    }
    // Calls that need a running test start one first, and the depth before the failing call shows
    // that no page is pushed or popped. Afterwards both flags are clear and the runner is still on
    // question 0 with its countdown running. A second call, now refused with "Later", shows the
    // failed call left nothing that blocks the next one.
    void examCallsThatCannotReachTheBackEndSaySo()
    {
        QFETCH(QString, endpoint);
        QFETCH(ScriptedReply, reply);
        TestApp app;
        auto& s = state<StartTestProveder>();
        // The access check and the start need no test in progress.
        const bool running = endpoint != "/access_test" && endpoint != "/start-test";
        if (running)
            QVERIFY(startTest(app));
        const int depth = app.navigator().depth();
        app.backend().on(endpoint, reply);
        bool accessDone = false;
        std::optional<QString> access;
        if (endpoint == "/access_test") {
            s.accessTest(42, this, [&](std::optional<QString> r) {
                access = r;
                accessDone = true;
            });
        } else if (endpoint == "/start-test") {
            s.loadStartTestData(501);
        } else if (endpoint == "/save-answer") {
            save(s, 0, 0, Mode::SaveAndNext);
        } else if (endpoint == "/pause-test") {
            s.pauseTest(s.testId(), s.resultId(), s.timeLeft);
        } else {
            s.submitAnswerData(s.testId(), s.resultId(), s.timeLeft);
        }
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().snackBars().isShowing(), 5000);
        QCOMPARE(app.navigator().snackBars().text(),
                 QString::fromLatin1(Navigator::kUnreachableText));
        // Exactly one request reached the back end, so the failed call was not retried.
        QCOMPARE(app.backend().count(endpoint), 1);
        QCOMPARE(app.navigator().depth(), depth);
        if (endpoint == "/access_test") {
            QVERIFY(accessDone);
            // A failed access check still calls back, with no result.
            QCOMPARE(access, std::optional<QString>());
        }
        QVERIFY(!s.isLoading);
        QVERIFY(!s.isStarting());
        if (running) {
            QCOMPARE(s.currentIndex, 0);
            QVERIFY(s.timer->isActive());
            // Pause and submit take a second "Yes".
            app.backend().onJson(endpoint, R"({"success":false,"message":"Later"})");
            if (endpoint == "/pause-test")
                s.pauseTest(s.testId(), s.resultId(), s.timeLeft);
            else if (endpoint == "/end-test")
                s.submitAnswerData(s.testId(), s.resultId(), s.timeLeft);
            else
                save(s, 0, 0, Mode::SaveAndNext);
            QTRY_COMPARE_WITH_TIMEOUT(app.navigator().snackBars().text(), QString("Later"), 5000);
        }
    }

    // A dropped start shows what loadStartTestData does to the countdown before any reply: 31
    // seconds left is reset to 0, while 30 is kept.
    void startingResetsALongCountdown_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("during");
        QTest::newRow("31") << 31 << 0;
        QTest::newRow("30") << 30 << 30;
    }

    void startingResetsALongCountdown()
    {
        QFETCH(int, before);
        QFETCH(int, during);
        TestApp app;
        auto& s = state<StartTestProveder>();
        app.backend().on("/start-test", ScriptedReply::dropped());
        // secondsLeft is set by hand, so the start is the only thing that can change it.
        s.secondsLeft = before;
        s.loadStartTestData(501);
        QCOMPARE(s.secondsLeft, during);
        QVERIFY(s.isLoading);
    }

    // With 90 seconds, 90 ticks bring the text to 00:00:00 without submitting, and the 91st stops
    // the countdown and submits; with 0 seconds, the first tick submits.
    void countdownSubmitsOnTheTickAfterZero_data()
    {
        QTest::addColumn<int>("timeLeft");
        QTest::newRow("0") << 0;
        QTest::newRow("90") << 90;
    }

    void countdownSubmitsOnTheTickAfterZero()
    {
        QFETCH(int, timeLeft);
        TestApp app;
        app.backend().onJson("/end-test", R"({"success":true,"message":"Submitted"})");
        QVERIFY(startTest(app, timeLeft));
        auto& s = state<StartTestProveder>();
        for (int i = 0; i < timeLeft; ++i)
            s.tickCountdown();
        QCOMPARE(s.getTimerText(), QString("00:00:00"));
        // Settling first means a submit would already have reached the back end had one been sent.
        QVERIFY(app.settle()); // no submit was sent
        QCOMPARE(app.backend().count("/end-test"), 0);

        s.tickCountdown();
        QVERIFY(!s.timer->isActive());
        QVERIFY(app.backend().waitFor("/end-test"));
        // The submit sends the four fields, with time_left 0 and the result id 7501 from
        // startReply.
        const auto request = app.backend().last("/end-test");
        QCOMPARE(request.fieldNames(),
                 QStringList({"student_id", "test_id", "result_id", "time_left"}));
        QCOMPARE(request.field("time_left"), QString("0"));
        QCOMPARE(request.field("result_id"), QString("7501"));
        QTRY_VERIFY(app.navigator().topAs<LayoutScreen>()); // no dialog in between
        // After the submit the layout page opens with the menu on "SingleTestAnalyze".
        QCOMPARE(state<MenueProveder>().screenName, QString("SingleTestAnalyze"));
    }

    // A refused submit at zero leaves the countdown stopped while _timer2 runs on and the runner
    // stays; a submit by hand is still sent, as the second request to /end-test.
    void refusedSubmitAtZeroLeavesTheCountdownStopped()
    {
        TestApp app;
        app.backend().onJson("/end-test", R"({"success":false,"message":"Try again"})");
        QVERIFY(startTest(app, 0));
        auto& s = state<StartTestProveder>();
        s.tickCountdown();
        QTRY_COMPARE(app.navigator().snackBars().text(), QString("Try again"));
        QVERIFY(!s.timer->isActive());
        QVERIFY(s._timer2->isActive());
        QVERIFY(app.navigator().topAs<StartExamScreen>());
        s.submitAnswerData(s.testId(), s.resultId(), s.timeLeft);
        QVERIFY(app.backend().waitFor("/end-test", 2));
    }

    // Hours are not capped at two digits: 3661 seconds are 1 h 1 min 1 s, and 360000 seconds are
    // 100 hours.
    void timerText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("45") << 45 << "00:00:45";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("3661") << 3661 << "01:01:01";
        QTest::newRow("hundred hours") << 360000 << "100:00:00";
    }

    void timerText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // Needs no TestApp, since the text depends on secondsLeft alone.
        StartTestProveder s;
        s.secondsLeft = seconds;
        QCOMPARE(s.getTimerText(), text);
    }

    // index is the question saved, selected the choice put in selectedAnswers and flag the
    // bookmark sent. nextIndex, storedAnswer and bookmarked are what the runner holds after the
    // reply, and sentAnswer is the "answer" field sent.
    void saves_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("index");
        QTest::addColumn<QJsonValue>("selected");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("nextIndex");
        QTest::addColumn<std::optional<QJsonValue>>("storedAnswer");
        QTest::addColumn<int>("bookmarked");
        QTest::addColumn<QString>("sentAnswer");
        using V = std::optional<QJsonValue>;
        QTest::newRow("save") << Mode::SaveAndNext << true << 0 << QJsonValue(3) << 0 << 1 << V(3)
                              << 0 << "3";
        // As the refused rows show, the fixture's third question starts with answer 2 and a
        // bookmark; a save there wraps to question 0, stores 1 and keeps the bookmark although
        // flag is 0.
        QTest::newRow("save the last wraps")
            << Mode::SaveAndNext << true << 2 << QJsonValue(1) << 0 << 0 << V(1) << 1 << "1";
        QTest::newRow("save nothing chosen")
            << Mode::SaveAndNext << true << 0 << QJsonValue() << 0 << 1 << V() << 0 << "null";
        // Mark for review stores the flag as the bookmark, so flag 0 removes the third question's
        // bookmark; a clear stays on the same question.
        QTest::newRow("mark the last wraps") << Mode::MarkForReviewAndNext << true << 2
                                             << QJsonValue(2) << 0 << 0 << V(2) << 0 << "2";
        QTest::newRow("mark") << Mode::MarkForReviewAndNext << true << 0 << QJsonValue(2) << 1 << 1
                              << V(2) << 1 << "2";
        QTest::newRow("clear") << Mode::ClearResponse << true << 2 << QJsonValue("") << 0 << 2
                               << V("") << 1 << "";
        // A refused save changes neither the stored answer nor the mark.
        QTest::newRow("save refused")
            << Mode::SaveAndNext << false << 0 << QJsonValue(3) << 0 << 0 << V() << 0 << "3";
        QTest::newRow("mark refused") << Mode::MarkForReviewAndNext << false << 0 << QJsonValue(1)
                                      << 1 << 0 << V() << 0 << "1";
        QTest::newRow("clear refused")
            << Mode::ClearResponse << false << 2 << QJsonValue("") << 0 << 2 << V(2) << 1 << "";
    }

    void saves()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, accepted);
        QFETCH(int, index);
        QFETCH(QJsonValue, selected);
        QFETCH(int, flag);
        QFETCH(int, nextIndex);
        QFETCH(std::optional<QJsonValue>, storedAnswer);
        QFETCH(int, bookmarked);
        QFETCH(QString, sentAnswer);
        TestApp app;
        Session::studentId = 4;
        app.backend().onJson("/save-answer", accepted
                                                 ? R"({"success":true,"message":"Saved"})"
                                                 : R"({"success":false,"message":"Not saved"})");
        QVERIFY(startTest(app));
        auto& s = state<StartTestProveder>();
        s.currentIndex = index;
        s.selectedAnswers[index] = selected;
        s.questionSeconds = 7;
        // value() needs the fixture's question to carry a stored time.
        const int storedTime = s.answerList[index].timeTaken.value();
        save(s, index, flag, mode);
        QVERIFY(app.backend().waitFor("/save-answer"));
        const auto request = app.backend().last("/save-answer");
        QCOMPARE(request.fieldNames(),
                 QStringList({"student_id", "test_id", "question_id", "question_no", "result_id",
                              "time_taken", "answer", "time_left", "is_bookmarked"}));
        QCOMPARE(request.field("question_no"), QString::number(index));
        // The time sent is the stored total plus this visit's 7 seconds.
        QCOMPARE(request.field("time_taken"), QString::number(7 + storedTime));
        QCOMPARE(request.field("answer"), sentAnswer);
        QCOMPARE(request.field("time_left"), QString("90"));
        QCOMPARE(request.field("is_bookmarked"), QString::number(flag));

        // Wait for the reply: a refusal shows its message, an acceptance stores the time taken.
        if (accepted)
            QTRY_COMPARE(s.answerList[index].timeTaken, std::optional<int>(7 + storedTime));
        else
            QTRY_COMPARE(app.navigator().snackBars().text(), QString("Not saved"));
        QCOMPARE(app.navigator().snackBars().isShowing(), !accepted);
        QCOMPARE(s.currentIndex, nextIndex);
        QCOMPARE(s.answerList[index].answerId, storedAnswer);
        QCOMPARE(s.answerList[index].bookmarked, std::optional<int>(bookmarked));
        QCOMPARE(s.answerList[index].timeTaken,
                 std::optional<int>(accepted ? 7 + storedTime : storedTime));
        // An accepted save resets the visit's seconds to 0; a refused one keeps 7 for the next
        // try.
        QCOMPARE(s.questionSeconds, accepted ? 0 : 7);
        QCOMPARE(s.selectedAnswers[index], selected); // the choice stays for another save
        // Whichever question is shown after the reply, moved to or stayed on, is marked attempted.
        QCOMPARE(s.answerList[nextIndex].attempted, std::optional<int>(1));
    }

    // With no stored time on the second question the save sends no request and the runner stays on
    // question 0.
    void saveWithoutStoredTimeSendsNothing()
    {
        TestApp app;
        QVERIFY(startTest(app));
        auto& s = state<StartTestProveder>();
        s.answerList[1].timeTaken.reset();
        save(s, 1, 0, Mode::SaveAndNext);
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count("/save-answer"), 0);
        QCOMPARE(s.currentIndex, 0);
    }

    // Windows opens LayoutScreen for both actions; a pause on MacOS or Android opens
    // TextCategoryScreen, while a submit opens LayoutScreen on MacOS and SingleTestAnalyze on
    // Android.
    void pauseAndSubmit_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("submit");
        QTest::addColumn<QByteArray>("pushed");
        QTest::newRow("pause Windows") << "Windows" << false << QByteArray("LayoutScreen");
        QTest::newRow("pause MacOS") << "MacOS" << false << QByteArray("TextCategoryScreen");
        QTest::newRow("pause Android") << "Android" << false << QByteArray("TextCategoryScreen");
        QTest::newRow("submit Windows") << "Windows" << true << QByteArray("LayoutScreen");
        QTest::newRow("submit MacOS") << "MacOS" << true << QByteArray("LayoutScreen");
        QTest::newRow("submit Android") << "Android" << true << QByteArray("SingleTestAnalyze");
    }

    void pauseAndSubmit()
    {
        QFETCH(QString, device);
        QFETCH(bool, submit);
        QFETCH(QByteArray, pushed);
        TestApp app;
        Session::deviceType = device;
        const QString path = submit ? "/end-test" : "/pause-test";
        QVERIFY(startTest(app));
        auto& s = state<StartTestProveder>();
        auto* runner = app.navigator().top();
        auto send = [&] {
            if (submit)
                s.submitAnswerData(s.testId(), s.resultId(), s.timeLeft);
            else
                s.pauseTest(s.testId(), s.resultId(), s.timeLeft);
        };

        // Refused: the runner stays and the timers run on.
        app.backend().once(path, ScriptedReply::json(R"({"success":false,"message":"No"})"));
        send();
        QTRY_COMPARE(app.navigator().snackBars().text(), QString("No"));
        QCOMPARE(app.navigator().top(), runner);
        QVERIFY(s.timer->isActive() && s._timer2->isActive());

        // Accepted: a second "Yes" while the first is under way sends nothing.
        app.backend().once(path,
                           ScriptedReply::json(R"({"success":true,"message":"Done"})").after(100));
        // The accepted reply is delayed 100 ms so that the second send comes while the first is
        // under way.
        send();
        send();
        QTRY_COMPARE(app.navigator().snackBars().text(), QString("Done"));
        // Two requests: the refused one and the first accepted one; the second send added none.
        QCOMPARE(app.backend().count(path), 2);
        QCOMPARE(app.backend().last(path).fieldNames(),
                 QStringList({"student_id", "test_id", "result_id", "time_left"}));
        // Both timers stop once the call is accepted.
        QVERIFY(!s.timer->isActive() && !s._timer2->isActive());
        QCOMPARE(QByteArray(app.navigator().top()->metaObject()->className()), pushed);
        // The runner stays in the stack under the new page.
        QCOMPARE(app.navigator().pages().contains(runner), true);
        // TextCategoryScreen is opened with backToHome 1, and SingleTestAnalyze with
        // openedAfterSubmit 1.
        if (pushed == "TextCategoryScreen")
            QCOMPARE(app.navigator().topAs<TextCategoryScreen>()->backToHome, 1);
        if (pushed == "SingleTestAnalyze")
            QCOMPARE(app.navigator().topAs<SingleTestAnalyze>()->openedAfterSubmit, 1);
        // On the layout page a submit moves the menu to "SingleTestAnalyze", and a pause empties
        // its test sub-page.
        if (pushed == "LayoutScreen")
            QCOMPARE(submit ? state<MenueProveder>().screenName
                            : state<MenueProveder>().testScreenName,
                     submit ? QString("SingleTestAnalyze") : QString());
    }

    // Text put in before the start shows that the start refreshes the field.
    void answerFieldNeverShowsNull()
    {
        TestApp app;
        auto& s = state<StartTestProveder>();
        s.answerController.setText("left over");
        QVERIFY(startTest(app));
        // The first question has no answer: the field is emptied, not set to "null".
        QCOMPARE(s.answerController.text(), QString());
        s.currentIndex = 2;
        // calculate reloads the field from the question at currentIndex; the third question holds
        // the number 2, shown as "2".
        s.calculate();
        QCOMPARE(s.answerController.text(), QString("2"));
    }

    // Missing, empty, "0", "Null" and "null" count as not given; the number 0 counts, as does any
    // other text, even text containing "NULL".
    void givenAnswers_data()
    {
        QTest::addColumn<std::optional<QJsonValue>>("answer");
        QTest::addColumn<bool>("given");
        using V = std::optional<QJsonValue>;
        QTest::newRow("missing") << V() << false;
        QTest::newRow("\"0\"") << V("0") << false;
        QTest::newRow("empty") << V("") << false;
        QTest::newRow("Null") << V("Null") << false;
        QTest::newRow("null") << V("null") << false;
        QTest::newRow("number 0") << V(0) << true;
        QTest::newRow("\"2\"") << V("2") << true;
        QTest::newRow("typed text") << V("NULL value") << true;
    }

    void givenAnswers()
    {
        QFETCH(std::optional<QJsonValue>, answer);
        QFETCH(bool, given);
        QCOMPARE(StartTestProveder::isGivenAnswer(answer), given);
    }

    // The palette update skips its work when nothing changed since the last one; every kind of
    // change must still be seen: records changed in place, lists changed by hand, a new start.
    void paletteListsFollowEveryChange()
    {
        // The five lists are, in order, not viewed, attempted, answered, marked, and answered and
        // marked. Question 11, attempted without an answer, goes to attempted, and the two
        // unvisited questions go to not viewed.
        StartTestProveder s;
        auto record = [](int id, int attempted) {
            StartTestProveder::AnswerListModel a;
            a.questionId = id;
            a.attempted = attempted;
            a.bookmarked = 0;
            return a;
        };
        s.answerList = {record(11, 1), record(12, 0), record(13, 0)};
        using Ids = QList<int>;
        auto lists = [&s] {
            QList<Ids> all{s.notViewedIds, s.attemptedIds, s.answeredIds, s.markedIds,
                           s.answeredMarkedIds};
            // Qt 6.4 compares an emptied list with a new one through memcmp on a null pointer.
            for (Ids& ids : all) {
                if (ids.isEmpty())
                    ids = Ids();
            }
            return all;
        };

        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{12, 13}, {11}, {}, {}, {}}));
        // A second call with nothing changed must give the same lists.
        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{12, 13}, {11}, {}, {}, {}}));

        s.answerList[1].attempted = 1;
        s.answerList[1].answerId = QJsonValue(2);
        // Question 12, now attempted with an answer, moves to answered.
        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{13}, {11}, {12}, {}, {}}));

        // As a palette tap moves a question on by hand.
        s.notViewedIds.removeOne(13);
        s.attemptedIds.append(13);
        s.answerList[2].attempted = 1;
        s.answerList[2].bookmarked = 1;
        // Attempted and bookmarked without an answer, question 13 ends in marked, not in attempted
        // where it was put by hand.
        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{}, {11}, {12}, {13}, {}}));

        s.answeredIds.clear();
        // The update rebuilds a list emptied by hand.
        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{}, {11}, {12}, {13}, {}}));

        s.answerList[2].answerId = QJsonValue("4");
        // Question 13, bookmarked and now answered, moves from marked to answered and marked.
        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{}, {11}, {12}, {}, {13}}));

        // After clearData a new answer list counts as a new start, and only 21 remains, as not
        // viewed.
        s.clearData();
        s.answerList = {record(21, 0)};
        s.updatePaletteLists();
        QCOMPARE(lists(), QList<Ids>({{21}, {}, {}, {}, {}}));
    }

    // The first reply, with 500 seconds, is held, and the second, with 100, arrives first. Once
    // the first is released and handled, the seconds left stay 100 and only one runner has been
    // pushed.
    void anOlderStartsReplyIsDropped()
    {
        TestApp app;
        auto& s = state<StartTestProveder>();
        s.setTickInterval(kNoTicks);
        app.backend().once("/start-test", ScriptedReply::json(startReply(500)).heldUntilReleased());
        app.backend().once("/start-test", ScriptedReply::json(startReply(100)));
        s.loadStartTestData(501);
        QVERIFY(app.backend().waitFor("/start-test"));
        s.loadStartTestData(501);
        QTRY_VERIFY(!s.isLoading);
        QVERIFY(app.backend().release("/start-test"));
        QVERIFY(app.settle()); // the older reply is in too
        QCOMPARE(s.secondsLeft, 100);
        QCOMPARE(s.questionList.size(), 3);
        QCOMPARE(app.navigator().depth(), 1);
    }

    void twoStartsLeaveOneCountdown()
    {
        TestApp app;
        auto& s = state<StartTestProveder>();
        // With 40 ms ticks the countdown here runs by itself.
        s.setTickInterval(40);
        // Half a minute left: a new start keeps that count while it loads, so the first countdown,
        // were it left running, would still be ticking when the second has begun.
        app.backend().once("/start-test", ScriptedReply::json(startReply(30)));
        // Only the first start gets 30 seconds; every later start gets 1000.
        app.backend().onJson("/start-test", startReply(1000));
        s.loadStartTestData(501);
        QTRY_VERIFY(!s.isLoading && !s.isStarting() && s.timer && s.timer->isActive());
        s.loadStartTestData(501);
        QTRY_VERIFY(!s.isLoading && !s.isStarting());
        // Each tick of the one countdown takes one second off; a countdown that the first start
        // left running, or one tick counted twice, would take more. Counted, not timed, so that
        // a loaded machine changes nothing.
        QSignalSpy ticks(s.timer, &QTimer::timeout);
        // From here on, secondsLeft must fall by exactly the number of timeouts the spy has
        // counted.
        const int before = s.secondsLeft;
        QTRY_VERIFY(ticks.count() >= 10);
        QCOMPARE(before - s.secondsLeft, int(ticks.count()));
    }
};

QTEST_MAIN(TestStartTestProveder)
#include "tst_starttestproveder.moc"
