// What a lecture video costs: opening the desktop video page until it is on screen, the first
// picture after the open, and the processor time of playing a 720p stream, decoding only and
// decoding and drawing. Streams are made with make-sample-video and served over HTTP by the test
// back end on 127.0.0.1. Run on an X server (the view draws with OpenGL, or in memory where
// OpenGL is drawn in software):
//   scripts/with-test-session tests/support/own-display build/dev/bench/bench_lecture_video
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "MyApp.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/VideoView.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {
QTemporaryDir g_folder;

// A stream of the given size, made once per run.
QByteArray stream(int width, int height, int seconds, int fps)
{
    const QString file = g_folder.filePath(QStringLiteral("%1x%2.mp4").arg(width).arg(height));
    if (!QFile::exists(file)) {
        QProcess::execute(QStringLiteral(SAMPLE_VIDEO_TOOL),
                          {file, QString::number(width), QString::number(height),
                           QString::number(seconds), QString::number(fps)});
    }
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// From Play on the lecture page to the video page on screen, and on to its first picture.
void openVideoPage(benchmark::State& run)
{
    VideoPlayer::setDefaultOptions({{"vo", "libmpv"}, {"ao", "null"}});
    TestApp app;
    Session::deviceType = QStringLiteral("MacOS");
    app.root().resize(1366, 768);
    app.backend().serveFile("/media/lecture.mp4", stream(640, 360, 10, 25), "video/mp4");
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    auto& menu = state<MenueProveder>();
    auto& lectures = state<LectureProveder>();
    lectures.sendData(app.backend().url("/media/lecture.mp4"));
    double firstPicture = 0;
    double built = 0;
    for (auto _ : run) {
        menu.updateScreen(QStringLiteral("Learn"));
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        menu.videoTypeData(QStringLiteral("play_video"));
        auto* page = qobject_cast<LectureVideoScreen*>(frame->content());
        built += clock.nsecsElapsed() / 1e6;
        VideoSurface* surface = page->videoView()->surface();
        (void)QTest::qWaitForWindowExposed(page->window());
        QApplication::processEvents();
        run.SetIterationTime(clock.nsecsElapsed() / 1e9);
        (void)QTest::qWaitFor([&] { return surface->framesDrawn() > 0; }, 10000);
        firstPicture += clock.nsecsElapsed() / 1e6;
    }
    run.counters["first_picture_ms"] = firstPicture / run.iterations();
    run.counters["page_built_ms"] = built / run.iterations();
    VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
}
BENCHMARK(openVideoPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Processor time per second of 720p playback, in cores: decoding only (`drawn` 0), or decoding
// and drawing into the view (`drawn` 1; where OpenGL is drawn in software the view converts the
// pictures in memory, on the processor as well).
void play720p(benchmark::State& run)
{
    const bool drawn = run.range(0) != 0;
    VideoPlayer::setDefaultOptions({{"vo", drawn ? "libmpv" : "null"}, {"ao", "null"}});
    TestApp app;
    app.backend().serveFile("/media/720p.mp4", stream(1280, 720, 30, 30), "video/mp4");
    auto player = std::make_unique<VideoPlayer>();
    auto* view = new VideoView(*player, VideoView::Style::Pointer);
    view->resize(1280, 720);
    view->show();
    (void)QTest::qWaitForWindowExposed(view);
    player->open(app.backend().url("/media/720p.mp4"));
    (void)QTest::qWaitFor([&] { return player->position() > 2; }, 20000);
    for (auto _ : run) {
        const double cpuBefore = processSeconds();
        const double positionBefore = player->position();
        const int framesBefore = view->surface()->framesDrawn();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(10000);
        const double wall = clock.nsecsElapsed() / 1e9;
        run.SetIterationTime(wall);
        run.counters["cores"] = (processSeconds() - cpuBefore) / wall;
        run.counters["video_seconds_per_second"] = (player->position() - positionBefore) / wall;
        run.counters["pictures_per_second"] =
            (view->surface()->framesDrawn() - framesBefore) / wall;
    }
    delete view;
    player.reset();
    VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
}
BENCHMARK(play720p)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    VideoEngine::initialise();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
