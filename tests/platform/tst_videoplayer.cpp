#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "platform/VideoRenderer.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/Navigator.h"

#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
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
        // A start would be under way by now: posted, or loading on a worker thread.
        QCoreApplication::processEvents();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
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

    // The engine's libraries load while the student reads a subject's lectures, so that the first
    // Play does not wait for them; the pages before (the subjects) do not load them.
    void theEngineLoadsWhileTheStudentReadsTheLectures()
    {
        TestApp app;
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        auto& lectures = state<LectureProveder>();
        state<MenueProveder>().updateScreen(QStringLiteral("Learn"));
        // The subjects are in and laid out, and a load the page might have started has ended.
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(!VideoEngine::isLoaded());

        lectures.recordedLectures = {*RecordedListModelData::RecordedListData::fromJson(
            QJsonObject{{"title", "Percentages"}, {"videos", app.serveSampleVideo()}})};
        lectures.showRecorded = true;
        lectures.notifyListeners();
        QVERIFY(frame->content()->findChild<LectureRow*>());
        QVERIFY(!lectures.hasPlayer());
        QTRY_VERIFY_WITH_TIMEOUT(VideoEngine::isLoaded(), kEngineWaitMs);
    }

    void theEngineStartsWithoutConfigurationScriptsOrDownloaders()
    {
        TestApp app;
        VideoPlayer player;
        QVERIFY(player.open(app.serveSampleVideo()));
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), VideoPlayer::Status::Running, kEngineWaitMs);
        QVERIFY(mapped(QStringLiteral("libmpv")));
        QCOMPARE(player.engineValue("config"), QString("no"));
        QCOMPARE(player.engineValue("load-scripts"), QString("no"));
        QCOMPARE(player.engineValue("ytdl"), QString("no"));
        QCOMPARE(player.engineValue("input-default-bindings"), QString("no"));
        QCOMPARE(player.engineValue("load-unsafe-playlists"), QString("no"));
        // What a lecture needs held: half a minute ahead and the minute behind, capped.
        QCOMPARE(player.engineValue("cache-secs").toDouble(), 30.0);
        QCOMPARE(player.engineValue("demuxer-max-bytes"), QString("16777216"));
        QCOMPARE(player.engineValue("demuxer-max-back-bytes"), QString("16777216"));
        QCOMPARE(player.engineValue("vd-lavc-threads"), QString("2"));
    }

    // Without a graphics device the player decodes in software from the start: probing for
    // hardware decoding would load an OpenGL driver that can do nothing there.
    void withoutAGraphicsDeviceThePlayerDecodesInSoftware()
    {
        const QStringList patterns =
            VideoEngine::setGraphicsDevicePatterns({QStringLiteral("/nonexistent/renderD*")});
        const auto restore =
            qScopeGuard([patterns] { VideoEngine::setGraphicsDevicePatterns(patterns); });
        QVERIFY(!VideoEngine::hasGraphicsDevice());
        QVERIFY(VideoPlayer::machineOptions().contains({"hwdec", "no"}));
        VideoEngine::setGraphicsDevicePatterns({QStringLiteral("/dev/nul[l]")});
        QVERIFY(VideoEngine::hasGraphicsDevice());
        QVERIFY(VideoPlayer::machineOptions().contains({"hwdec", "auto-safe"}));
    }

    void speedSeekAndPauseReachThePlayer()
    {
        TestApp app;
        VideoPlayer player;
        // A speed set right after the open, before the engine has even started, applies to it.
        player.open(app.serveSampleVideo());
        player.setSpeed(1.5);
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), kEngineWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(player.speed(), 1.5, kEngineWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 11, kEngineWaitMs);

        player.setSpeed(2.0);
        QTRY_COMPARE_WITH_TIMEOUT(player.engineValue("speed").toDouble(), 2.0, kEngineWaitMs);
        player.seek(6);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 6 && player.position() < 9, kEngineWaitMs);
        player.pause();
        QTRY_COMPARE_WITH_TIMEOUT(player.engineValue("pause"), QString("yes"), kEngineWaitMs);
        // The player learns of it from the engine's next event, which may come a little later.
        QTRY_VERIFY_WITH_TIMEOUT(player.isPaused(), kEngineWaitMs);
        QVERIFY(player.hasMedia()); // pause keeps the video loaded

        // A step back goes from where the last seek led, never before the start.
        player.seekBy(-10);
        QCOMPARE(player.position(), 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(player.engineValue("time-pos").toDouble() < 1, kEngineWaitMs);
        player.seekBy(4);
        player.seekBy(4);
        QCOMPARE(player.position(), 8.0);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.engineValue("time-pos").toDouble() - 8) < 1,
                                 kEngineWaitMs);

        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), kEngineWaitMs);
        player.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!player.hasMedia(), kEngineWaitMs);
    }

    void softwareOpenGLIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("swrast") << QByteArray("Mesa DRI swrast") << true;
        QTest::newRow("old Mesa") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("Windows") << QByteArray("GDI Generic") << true;
        QTest::newRow("zink over llvmpipe") << QByteArray("zink (llvmpipe (LLVM 15.0.6))") << true;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("AMD, built with LLVM")
            << QByteArray("AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)")
            << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
        QTest::newRow("virtual GPU") << QByteArray("virgl (Intel(R) UHD Graphics 620)") << false;
    }
    void softwareOpenGLIsRecognised()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(VideoRenderer::isSoftwareRenderer(renderer), software);
    }

    void theViewDrawsTheFirstPicture_data()
    {
        QTest::addColumn<bool>("forceOpenGL");
        QTest::addColumn<bool>("inMemory");
        // Without a graphics device (Xvfb, here) the view draws in memory and never asks for
        // OpenGL, whose driver would be a software one of some fifty megabytes.
        QTest::newRow("no graphics device") << false << true;
        QTest::newRow("OpenGL") << true << false;
    }
    void theViewDrawsTheFirstPicture()
    {
        QFETCH(bool, forceOpenGL);
        QFETCH(bool, inMemory);
        TestApp app;
        VideoPlayer::setDefaultOptions({{"vo", "libmpv"}, {"ao", "null"}});
        QStringList patterns;
        if (forceOpenGL)
            VideoRenderer::setPreferredTarget(VideoRenderer::Target::OpenGL);
        else
            patterns =
                VideoEngine::setGraphicsDevicePatterns({QStringLiteral("/nonexistent/renderD*")});
        const auto restore = qScopeGuard([patterns] {
            VideoRenderer::setPreferredTarget(std::nullopt);
            if (!patterns.isEmpty())
                VideoEngine::setGraphicsDevicePatterns(patterns);
            VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
        });
        auto player = std::make_unique<VideoPlayer>();
        // The view goes before its player, whichever way the test ends.
        const auto view = std::make_unique<VideoView>(*player, VideoView::Style::Pointer);
        view->resize(480, 270);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(view->surface()->drawsInMemory(), inMemory);
        player->open(app.serveSampleVideo());
        QTRY_VERIFY_WITH_TIMEOUT(view->surface()->framesDrawn() > 0, kEngineWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0.2, kEngineWaitMs);
        // The test picture is colourful: what the view shows is not plain black.
        const QImage frame = view->grab().toImage();
        int lit = 0;
        for (int y = 0; y < frame.height(); y += 10) {
            for (int x = 0; x < frame.width(); x += 10)
                lit += qGray(frame.pixel(x, y)) > 40 ? 1 : 0;
        }
        QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
        if (!forceOpenGL) {
            for (const char* driver : {"swrast_dri", "libgallium", "libLLVM", "libGLX_mesa"})
                QVERIFY2(!mapped(QString::fromLatin1(driver)), driver);
        }
    }
};

QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
