// Hostile replies, one family: second presses while the first press's request is on its way. What
// the families share, and why they exist, is in support/HostileReplies.h.
#include "support/AccountTestHelpers.h"
#include "support/HostileReplies.h"

#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "Provider/LectureProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/LazyColumn.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Hostile;
using namespace AccountTest;

// Each row presses one control twice while the first press's request is held by the back end, then
// releases it and checks that exactly one request went out and the screen moved at most once.
class TestHostileDoublePresses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The value is discarded; the call is made only for its effect, once before any row runs.
    void initTestCase() { (void)stallBoundMs(); }

    // One press, one action: a second press while the first one's request is on its way sends
    // nothing, moves nothing and opens nothing. The presses come 80 ms apart; the back end holds
    // its answer until both presses are in.
    void doublePresses_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("endpoint");
        // questionAfter is the question index the exam must rest on after the presses: 1 for the
        // two controls that move on, 0 for those that stay, and -1 for Join, where no index is
        // checked.
        QTest::addColumn<int>("questionAfter");
        // Every control runs on both device types, so the table has twelve rows.
        for (const char* device : {"Windows", "Android"}) {
            QTest::addRow("Save & Next, %s", device) << device << "save"
                                                     << "/save-answer" << 1;
            QTest::addRow("Mark for review & Next, %s", device) << device << "mark"
                                                                << "/save-answer" << 1;
            QTest::addRow("Clear, %s", device) << device << "clear"
                                               << "/save-answer" << 0;
            QTest::addRow("Submit, %s", device) << device << "submit"
                                                << "/end-test" << 0;
            QTest::addRow("Pause, %s", device) << device << "pause"
                                               << "/pause-test" << 0;
            QTest::addRow("Join, %s", device) << device << "join"
                                              << "/join_lecture" << -1;
        }
    }
    void doublePresses()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, control);
        QFETCH(QString, endpoint);
        QFETCH(int, questionAfter);
        TestApp app;
        // The device type and window size together decide whether desktop or phone pages are
        // built, which is why exactly one of the desktop and phone pointers below is expected to
        // be set.
        app.root().resize(deviceType == "Windows" ? QSize(1366, 768) : QSize(412, 900));
        Session::deviceType = deviceType;
        // Only the endpoint under test is held; its request stays in flight until release(), which
        // is what lets the second press land while the first is still on its way.
        app.backend().on(endpoint, ScriptedReply::json(R"({"success":true,"message":"Done",)"
                                                       R"("data":"ok"})")
                                       .heldUntilReleased());
        // The remaining replies answer at once and only feed the page that holds the control.
        app.backend().onJson("/start-test", startReply("<p>What is 2 + 2?</p>"));
        app.backend().onJson("/get-subjects", "[]");
        app.backend().onJson(
            "/live_lectures",
            json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 31},
                                                             {"title", "Algebra live"},
                                                             {"url", "https://meet.example/31"},
                                                             {"lacture_date", "2025-03-01"},
                                                             {"start_time", "10:00:00"}}}}}));

        // Stays null if no branch finds the control, and the visibility check below then fails the
        // row.
        QWidget* target = nullptr;
        if (control == "join") {
            auto& lectures = state<LectureProveder>();
            lectures.loadSubjectData();
            lectures.loadLiveLecturesData();
            // Desktop shows upcoming lectures on AllLectureScreen once showUpcoming is set; the
            // phone shows them on LearnScreen's first tab.
            if (deviceType == "Windows") {
                lectures.showUpcoming = true;
                auto* page = push(app, new AllLectureScreen);
                QTRY_COMPARE(page->list()->count(), 1);
                target = static_cast<LectureRow*>(page->list()->scrollToRow(0))->button();
            } else {
                Session::learnInitialTab = 0;
                auto* page = push(app, new LearnScreen);
                QTRY_COMPARE(page->upcomingList()->count(), 1);
                target = static_cast<LectureRow*>(page->upcomingList()->scrollToRow(0))->button();
            }
        } else {
            auto& session = state<StartTestProveder>();
            // A tick of one hour keeps the exam timer from firing during the row.
            session.setTickInterval(3600 * 1000);
            session.loadStartTestData(501);
            QTRY_VERIFY(app.navigator().topAs<ExamRunnerPage>());
            auto* desktop = app.navigator().topAs<StartExamScreen>();
            auto* phone = app.navigator().topAs<QuestionsPage>();
            // The phone branch dereferences phone whenever desktop is null, relying on the top
            // page being one of the two.
            if (control == "save")
                target = desktop ? desktop->saveButton() : phone->saveButton();
            else if (control == "mark")
                target = desktop ? desktop->markButton() : phone->markButton();
            else if (control == "clear")
                target = desktop ? desktop->clearButton() : phone->clearButton();
            else if (control == "pause")
                target =
                    desktop ? static_cast<QWidget*>(desktop->pauseButton()) : phone->pauseControl();
            else if (desktop)
                target = desktop->submitButton();
            else {
                // On the phone, Submit lives in the palette drawer, which must be opened and
                // visible first.
                click(phone->paletteButton());
                QTRY_VERIFY(phone->drawer() && phone->drawer()->isVisible());
                target = phone->drawer()->submitButton();
            }
        }
        QVERIFY(target && target->isVisible());

        // Each request is written to the console as it is sent.
        ConsoleCapture console;
        // Requests are counted as console lines equal to this full address.
        const QString address = app.platform().http().apiBaseUrl() + endpoint;
        StallWatch watch;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        // Counted between the presses, so any line added by the second press shows up as a
        // difference.
        qsizetype linesOfOne = console.lines().count(address);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center(), 80);
        // Here the presses only open the dialog; the request leaves on "Yes", so the baseline is
        // taken again after its first press.
        if (control == "submit" || control == "pause") {
            // The presses open one dialog, whose "Yes" is pressed twice in turn.
            QTRY_VERIFY(app.navigator().topAs<ConfirmDialog>());
            int dialogs = 0;
            for (Page* page : app.navigator().pages())
                dialogs += qobject_cast<ConfirmDialog*>(page) ? 1 : 0;
            QCOMPARE(dialogs, 1);
            QPushButton* yes = app.navigator().topAs<ConfirmDialog>()->yesButton();
            QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center());
            linesOfOne = console.lines().count(address);
            QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center(), 80);
        }
        // The first press must have sent something, or the equality below would prove nothing.
        QVERIFY(linesOfOne > 0);
        QCOMPARE(console.lines().count(address), linesOfOne);
        QVERIFY(app.backend().waitFor(endpoint));
        // Made before the release so that the one finish is not missed.
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        QVERIFY(app.backend().release(endpoint));
        // One callFinished within ten seconds: a second call would raise the count to two.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(console.lines().count(address), linesOfOne);
        // The back end, not just the console, saw exactly one request.
        QCOMPARE(app.backend().count(endpoint), 1);
        if (control == "join") {
            QCOMPARE(app.links().opened, QList<QUrl>{QUrl("https://meet.example/31")});
        } else if (questionAfter >= 0) {
            const auto& session = state<StartTestProveder>();
            // Save and Mark move from question 0 to 1; a second handled press would reach 2. Clear
            // must stay on 0.
            QCOMPARE(session.currentIndex, questionAfter);
            // The question after the next one was never shown.
            QVERIFY(session.answerList[2].attempted != 1);
        }
        VERIFY_NO_STALL(watch, "while the press was handled");
    }
};

QTEST_MAIN(TestHostileDoublePresses)
#include "tst_hostiledoublepresses.moc"
