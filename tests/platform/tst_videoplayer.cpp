#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/Navigator.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLatin1(maps.readAll()).contains(name);
}

int consoleLinesWith(const ConsoleCapture& console, const QString& part)
{
    int n = 0;
    for (const QString& line : console.lines())
        n += line.contains(part) ? 1 : 0;
    return n;
}
} // namespace

// The test functions run in order: libmpv is first not loaded, then missing, then loaded for the
// rest of the process.
class TestVideoPlayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    void nothingLoadsLibmpvBeforeAVideoIsOpened()
    {
        TestApp app;
        // Page changes and Log Out pause the desktop player; before any lecture there is none.
        state<MenueProveder>().updateScreen(QStringLiteral("Learn"));
        state<LectureProveder>().pausePlayer();
        QVERIFY(!state<LectureProveder>().hasPlayer());
        // A player that is made and told to pause, stop or change speed still loads nothing.
        VideoPlayer player;
        player.pause();
        player.stop();
        player.seek(10);
        player.setSpeed(2.0);
        QTest::qWait(50);
        QCOMPARE(player.status(), VideoPlayer::Status::NotStarted);
        QVERIFY(!VideoEngine::isLoaded());
        QVERIFY(!mapped(QStringLiteral("libmpv")));
    }

    void refusedAddressesNeverReachTheEngine_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("path") << "/etc/passwd";
        QTest::newRow("filter") << "av://lavfi:testsrc";
        QTest::newRow("device") << "dvd://1";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/lecture.mp4";
        QTest::newRow("no host") << "http:///lecture.mp4";
        QTest::newRow("missing address") << "null";
        QTest::newRow("empty") << "";
    }
    void refusedAddressesNeverReachTheEngine()
    {
        QFETCH(QString, address);
        TestApp app;
        ConsoleCapture console;
        VideoPlayer player;
        QVERIFY(!player.open(address));
        QCOMPARE(console.lines(), QStringList{"video address refused: " + address});
        QCOMPARE(player.status(), VideoPlayer::Status::NotStarted);
        QVERIFY(!VideoEngine::isLoaded());
    }

    void aMissingLibraryLeavesEverythingElseWorking()
    {
        const QStringList names = VideoEngine::libraryNames();
        VideoEngine::setLibraryNames({QStringLiteral("libzentrova-missing-mpv.so.9")});
        TestApp app;
        ConsoleCapture console;
        auto& lectures = state<LectureProveder>();
        lectures.videoUrl = app.serveSampleVideo();
        lectures.videoTitle = QStringLiteral("Percentages");
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        auto& menu = state<MenueProveder>();
        menu.updateScreen(QStringLiteral("Learn"));
        menu.videoTypeData(QStringLiteral("play_video"));
        auto* page = qobject_cast<LectureVideoScreen*>(frame->content());
        QVERIFY(page);
        QTRY_COMPARE(lectures.player().status(), VideoPlayer::Status::Unavailable);
        // The video area says so in one line; the page around it goes on working.
        QLabel* line = page->videoView()->unavailableLabel();
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->text(), QString("Video playback is not available on this computer."));
        QCOMPARE(consoleLinesWith(console, "video engine unavailable"), 1);
        lectures.player().pause();
        lectures.player().setSpeed(2.0);
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QCOMPARE(frame->content()->metaObject()->className(), "AllLectureScreen");
        VideoEngine::setLibraryNames(names);
    }

    void theEngineStartsWithoutConfigurationScriptsOrDownloaders()
    {
        TestApp app;
        VideoPlayer player;
        QVERIFY(player.open(app.serveSampleVideo()));
        QTRY_COMPARE(player.status(), VideoPlayer::Status::Running);
        QVERIFY(mapped(QStringLiteral("libmpv")));
        QCOMPARE(player.engineValue("config"), QString("no"));
        QCOMPARE(player.engineValue("load-scripts"), QString("no"));
        QCOMPARE(player.engineValue("ytdl"), QString("no"));
        QCOMPARE(player.engineValue("input-default-bindings"), QString("no"));
        QCOMPARE(player.engineValue("load-unsafe-playlists"), QString("no"));
    }

    void speedSeekAndPauseReachThePlayer()
    {
        TestApp app;
        VideoPlayer player;
        // A speed set right after the open, before the engine has even started, applies to it.
        player.open(app.serveSampleVideo());
        player.setSpeed(1.5);
        QTRY_VERIFY(player.isPlaying());
        QTRY_COMPARE(player.speed(), 1.5);
        QTRY_VERIFY(player.duration() > 11);

        player.setSpeed(2.0);
        QTRY_COMPARE(player.engineValue("speed").toDouble(), 2.0);
        player.seek(6);
        QTRY_VERIFY(player.position() >= 6 && player.position() < 9);
        player.pause();
        QTRY_COMPARE(player.engineValue("pause"), QString("yes"));
        // The player learns of it from the engine's next event, which may come a little later.
        QTRY_VERIFY(player.isPaused());
        QVERIFY(player.hasMedia()); // pause keeps the video loaded

        // A step back goes from where the last seek led, never before the start.
        player.seekBy(-10);
        QCOMPARE(player.position(), 0.0);
        QTRY_VERIFY(player.engineValue("time-pos").toDouble() < 1);
        player.seekBy(4);
        player.seekBy(4);
        QCOMPARE(player.position(), 8.0);
        QTRY_VERIFY(qAbs(player.engineValue("time-pos").toDouble() - 8) < 1);

        player.play();
        QTRY_VERIFY(player.isPlaying());
        player.stop();
        QTRY_VERIFY(!player.hasMedia());
    }

    void theViewDrawsTheFirstPicture()
    {
        TestApp app;
        VideoPlayer::setDefaultOptions({{"vo", "libmpv"}, {"ao", "null"}});
        auto player = std::make_unique<VideoPlayer>();
        auto* view = new VideoView(*player, VideoView::Style::Pointer);
        view->resize(480, 270);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        player->open(app.serveSampleVideo());
        QTRY_VERIFY_WITH_TIMEOUT(view->surface()->framesDrawn() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0.2, 10000);
        // The test picture is colourful: the drawn frame is not plain black.
        const QImage frame = view->surface()->grabFramebuffer();
        int lit = 0;
        for (int y = 0; y < frame.height(); y += 10) {
            for (int x = 0; x < frame.width(); x += 10)
                lit += qGray(frame.pixel(x, y)) > 40 ? 1 : 0;
        }
        QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
        delete view;
        player.reset();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }
};

QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
