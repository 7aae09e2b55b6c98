#include "support/FakeScreenSaver.h"
#include "support/LectureEnd.h"
#include "support/TestApp.h"

#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Screens/LearnPlaylist.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/AppBar.h"
#include "Widgets/Navigator.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// A page holding a video view, as both lecture video pages do.
class ViewPage : public Page {
public:
    explicit ViewPage(VideoPlayer& player)
        : view(new VideoView(player, VideoView::Style::Pointer, this))
    {
        view->setGeometry(0, 0, 640, 360);
    }
    VideoView* view;
};

struct Fixture {
    TestApp app;
    VideoPlayer player;
    QPointer<ViewPage> page = new ViewPage(player);

    Fixture()
    {
        app.navigator().push(page);
        view()->setSpeedAction([this] {
            SpeedSheets::open(
                kPlaybackSpeeds, player.speed(), [this](double speed) { player.setSpeed(speed); },
                false);
        });
    }
    ~Fixture()
    {
        // The view lets go of the player before the player goes.
        delete page;
    }
    VideoView* view() const { return page->view; }
    QWidget* stage() const { return view()->findChild<QWidget*>("videoStage"); }
    [[nodiscard]] bool play()
    {
        player.open(app.serveSampleVideo());
        return QTest::qWaitFor([this] { return player.isPlaying() && player.position() > 0.2; },
                               kEngineWaitMs);
    }
    // Whether the video goes on: its position moves on by a second.
    [[nodiscard]] bool playsOn()
    {
        const double from = player.position();
        return QTest::qWaitFor([&] { return player.isPlaying() && player.position() > from + 1; },
                               kEngineWaitMs);
    }
};
} // namespace

class TestVideoView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        // Without a sound track to play out, a lecture pauses the moment its end is reached.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}, {"aid", "no"}});
    }

    void theScreenStaysAwakeOnceWhileTheVideoPlays()
    {
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        Fixture f;
        QVERIFY(f.play());
        QVERIFY(saver.waitForCalls(1));
        QCOMPARE(saver.application(), QString("Zentrova Student"));

        // What changes while it plays keeps the one request.
        f.player.setSpeed(1.5);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.speed(), 1.5, kEngineWaitMs);
        QTest::keyClick(f.stage(), Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("volume").toDouble(), 95.0, kEngineWaitMs);
        f.view()->stepBack();
        QTest::keyClick(f.stage(), Qt::Key_F);
        QTest::keyClick(f.stage(), Qt::Key_Escape);
        QVERIFY(f.playsOn());
        QVERIFY(screenSaverRoundTrip() && screenSaverRoundTrip());
        QCOMPARE(saver.calls(), QStringList{"Inhibit 1"});

        QTest::keyClick(f.stage(), Qt::Key_Space);
        QVERIFY(saver.waitForCalls(2));
        QTest::keyClick(f.stage(), Qt::Key_Space);
        QVERIFY(saver.waitForCalls(3));
        QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1", "Inhibit 2"}));
    }

    void theScreenMaySleepOnceTheVideoStops_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how :
             {"paused by the student", "stopped", "played to its end", "view closed"})
            QTest::newRow(how) << QString(how);
    }

    void theScreenMaySleepOnceTheVideoStops()
    {
        QFETCH(QString, how);
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        Fixture f;
        QVERIFY(f.play());
        QVERIFY(saver.waitForCalls(1));
        if (how == "paused by the student")
            QTest::keyClick(f.stage(), Qt::Key_Space);
        else if (how == "stopped")
            f.player.stop();
        else if (how == "played to its end")
            QVERIFY(playToTheEnd(f.player));
        else
            delete f.page;
        QVERIFY(saver.waitForCalls(2));
        QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1"}));
        QVERIFY(saver.heldCookies().isEmpty());
    }

    void leavingThePlaylistLetsTheScreenSleep()
    {
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        TestApp app;
        // The page of a subject's lectures, which the playlist goes back to.
        auto* lectures = new Page;
        app.navigator().push(lectures);
        auto* page = new LearnPlaylist(app.serveSampleVideo(), QStringLiteral("Lecture 1"));
        app.navigator().push(page);
        QVERIFY(saver.waitForCalls(1));
        QVERIFY(page->player().isPlaying());
        QVERIFY(app.waitForRest());
        QPointer<LearnPlaylist> gone(page);
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        QVERIFY2(saver.waitForCalls(2), qPrintable(saver.calls().join(", ")));
        QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1"}));
        QCOMPARE(app.navigator().top(), lectures);
        QTRY_VERIFY(!gone);
    }
};

QTEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
