/*
 * Exercises the menu state object that the registry hands out through state<MenueProveder>(): its
 * starting values, the change signal and console line each operation yields, and what a page
 * change through updateScreen resets and keeps. One test records, through the changed signals of
 * the menu, vocabulary and speed-math providers, the order in which a page change touches them.
 * Another checks that a page change pauses a lecture that is playing. Each test builds its own
 * TestApp before reaching any provider.
 */
#include "support/TestApp.h"

#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QString yesNo(bool flag)
{
    return flag ? QStringLiteral("yes") : QStringLiteral("no");
}
} // namespace

class TestMenueProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test, so the engine is set up and the player defaults are given
    // before any test makes a player.
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    // The console trace: updateData flips the test-menu group, so from closed it prints "true";
    // updateScreen closes the group and prints "newChek2" then "false"; the two later updateData
    // calls start from that closed group and print "true" then "false".
    void operationsAndTheirConsoleLines()
    {
        TestApp app;
        auto& menu = state<MenueProveder>();
        QCOMPARE(menu.screenName, QString("Home"));
        QCOMPARE(menu.testScreenName, QString("Area Test"));
        QCOMPARE(menu.selectedTestMenu, QString("Area Test"));
        QCOMPARE(menu.videoScreenName, QString(""));
        QVERIFY(!menu.isTestMenuExpanded);
        QVERIFY(!menu.isFullScreen);

        // Capture and spy start only here, so the counts and lines below cover exactly the calls
        // that follow.
        ConsoleCapture console;
        QSignalSpy changes(&menu, &ChangeNotifier::changed);
        menu.updateData();
        menu.testTypeData(QStringLiteral("all_test_screen"));
        menu.testTypeData2(QStringLiteral("Full Mock"));
        // As the expected lines show, videoTypeData prints its value under the same "testType:"
        // prefix as testTypeData.
        menu.videoTypeData(QStringLiteral("play_video"));
        menu.showFullScreen();
        // Each of the five calls emits exactly one change.
        QCOMPARE(changes.count(), 5);
        QVERIFY(menu.isTestMenuExpanded);
        QVERIFY(menu.isFullScreen);

        // One page change emits two changes, taking the count from 5 to 7, and clears full screen,
        // the group and the video page.
        menu.updateScreen(QStringLiteral("Notes"));
        QCOMPARE(changes.count(), 7);
        QCOMPARE(menu.screenName, QString("Notes"));
        QVERIFY(!menu.isTestMenuExpanded);
        QVERIFY(!menu.isFullScreen);
        QCOMPARE(menu.videoScreenName, QString(""));
        // The test sub-page and the highlighted type survive a page change.
        QCOMPARE(menu.testScreenName, QString("all_test_screen"));
        QCOMPARE(menu.selectedTestMenu, QString("Full Mock"));

        menu.updateData();
        menu.updateData();
        menu.showFullScreen();
        QCOMPARE(console.lines(), (QStringList{
                                      "CatelougeBool:  true",
                                      "testType: all_test_screen",
                                      "testType2: Full Mock",
                                      "testType: play_video",
                                      "fullScreen: true",
                                      "newChek2",
                                      "CatelougeBool:  false",
                                      "CatelougeBool:  true",
                                      "CatelougeBool:  false",
                                      "fullScreen: true",
                                  }));
    }

    // Each listener snapshots the state when its provider signals. The menu signals first, with
    // full screen already off but the page still "Home" and the video page still set. Vocabulary
    // follows after the page became "Notes", the video page was emptied, the group closed and its
    // own timer stopped, while the speed timer still ran. Speed comes once its timer stopped, then
    // the menu again with the final state.
    void updateScreenRunsItsStepsInOrder()
    {
        TestApp app;
        auto& menu = state<MenueProveder>();
        auto& lectures = state<LectureProveder>();
        auto& vocabulary = state<VocabularyTestProvider>();
        auto& speed = state<SpeedMathTestProvider>();
        menu.updateData();
        menu.videoTypeData(QStringLiteral("play_video"));
        menu.showFullScreen();
        // Both question timers run so that the page change can be seen stopping them.
        vocabulary.questionTimer.start(100);
        speed.questionTimer.start(100);
        QVERIFY(!lectures.hasPlayer());

        QStringList steps;
        connect(&menu, &ChangeNotifier::changed, this, [&] {
            steps << QStringLiteral("menu: full screen %1, player made %2, group open %3, %4 %5")
                         .arg(yesNo(menu.isFullScreen), yesNo(lectures.hasPlayer()),
                              yesNo(menu.isTestMenuExpanded), menu.screenName,
                              menu.videoScreenName);
        });
        connect(&vocabulary, &ChangeNotifier::changed, this, [&] {
            steps << QStringLiteral("vocabulary: group open %1, %2 %3, timers %4 %5")
                         .arg(yesNo(menu.isTestMenuExpanded), menu.screenName, menu.videoScreenName,
                              yesNo(vocabulary.questionTimer.isActive()),
                              yesNo(speed.questionTimer.isActive()));
        });
        connect(&speed, &ChangeNotifier::changed, this, [&] {
            steps << QStringLiteral("speed: timers %1 %2")
                         .arg(yesNo(vocabulary.questionTimer.isActive()),
                              yesNo(speed.questionTimer.isActive()));
        });

        // A page change before any lecture played makes no player: nothing of the video engine
        // is loaded for it.
        menu.updateScreen(QStringLiteral("Notes"));
        QCOMPARE(steps, (QStringList{
                            "menu: full screen no, player made no, group open yes, Home play_video",
                            "vocabulary: group open no, Notes , timers no yes",
                            "speed: timers no no",
                            "menu: full screen no, player made no, group open no, Notes ",
                        }));
        QVERIFY(!lectures.hasPlayer());
    }

    // "Home" is the page a new TestApp starts on, so even a change to the page already shown must
    // pause the lecture.
    void updateScreenPausesAPlayingLecture()
    {
        TestApp app;
        VideoPlayer& player = state<LectureProveder>().player();
        player.open(app.serveSampleVideo());
        // Polled because the engine reports playing and pausing later, not when the call returns.
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), kEngineWaitMs);
        state<MenueProveder>().updateScreen(QStringLiteral("Home"));
        QTRY_VERIFY_WITH_TIMEOUT(player.isPaused(), kEngineWaitMs);
        QVERIFY(player.hasMedia()); // paused where it stood, not stopped
    }
};

QTEST_MAIN(TestMenueProveder)
#include "tst_menueproveder.moc"
