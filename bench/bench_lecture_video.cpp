// What a lecture video costs: opening the desktop video page until it is on screen, the first
// picture after the open, and the processor time of playing a 720p stream, decoding only and
// decoding and drawing; and, in a client of its own started for each run (the client probe), the
// first open of a lecture in a session and the memory while a 720p lecture plays. Streams are
// made with make-sample-video and served over HTTP by the test back end on 127.0.0.1. Run on an
// X server (the view draws with OpenGL, or in memory where OpenGL is drawn in software):
//   scripts/with-test-session tests/support/own-display build/dev/bench/bench_lecture_video
#include "support/TestApp.h"

#include "ProbeRunner.h"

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

#include <algorithm>
#include <vector>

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
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The first lecture a student opens in a session, in a client started afresh for each run:
// from Play to the video page on screen ("page_ms") and to its first picture ("picture_ms"),
// medians of the runs. The student has opened a subject and read its lectures for a moment.
void firstOpenOfALecture(benchmark::State& run)
{
    FakeBackend backend;
    backend.serveFile("/media/lecture.mp4", stream(640, 360, 10, 25), "video/mp4");
    std::vector<double> pages, pictures;
    for (auto _ : run) {
        const auto report =
            ProbeRunner::run(QStringLiteral(CLIENT_PROBE),
                             {QStringLiteral("firstvideo"), backend.url("/media/lecture.mp4"),
                              backend.apiBaseUrl()});
        if (!report || report->value("picture_ms") <= 0) {
            run.SkipWithError("the client did not show the lecture");
            return;
        }
        pages.push_back(report->value("page_ms"));
        pictures.push_back(report->value("picture_ms"));
        run.SetIterationTime(report->value("picture_ms") / 1e3);
    }
    run.counters["page_ms"] = median(pages);
    run.counters["picture_ms"] = median(pictures);
}
BENCHMARK(firstOpenOfALecture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The memory of a client playing a 2-minute 720p lecture on the desktop video page (the largest
// resident and proportional sets while it plays 15 s, then a further minute at 5x), beside the
// minimal window's, medians of the runs; and a step back of 55 s at the end: how long it takes
// and whether the player still held that minute.
void memoryWhilePlaying720p(benchmark::State& run)
{
    FakeBackend backend;
    backend.serveFile("/media/lecture720.mp4", stream(1280, 720, 120, 30), "video/mp4");
    std::vector<double> rss, pss, minimalRss, ratio, pssRatio, seek, held;
    for (auto _ : run) {
        const auto yardstick =
            ProbeRunner::run(QStringLiteral(MINIMAL_WINDOW_PROBE), {QStringLiteral("memory")});
        const auto client = ProbeRunner::run(
            QStringLiteral(CLIENT_PROBE),
            {QStringLiteral("video"), backend.url("/media/lecture720.mp4"), backend.apiBaseUrl()});
        if (!yardstick || !client || client->value("rss_kib") <= 0) {
            run.SkipWithError("a probe did not report its memory");
            return;
        }
        rss.push_back(client->value("rss_kib") / 1024);
        pss.push_back(client->value("pss_kib") / 1024);
        minimalRss.push_back(yardstick->value("rss_kib") / 1024);
        ratio.push_back(client->value("rss_kib") / yardstick->value("rss_kib"));
        pssRatio.push_back(client->value("pss_kib") / yardstick->value("pss_kib"));
        seek.push_back(client->value("seek_ms"));
        held.push_back(client->value("back_minute_held"));
        run.SetIterationTime(client->frameMs / 1e3);
    }
    run.counters["client_MiB"] = median(rss);
    run.counters["client_pss_MiB"] = median(pss);
    run.counters["minimal_MiB"] = median(minimalRss);
    run.counters["times_minimal"] = median(ratio);
    run.counters["pss_times_minimal"] = median(pssRatio);
    run.counters["seek_back_ms"] = median(seek);
    run.counters["back_minute_held"] = *std::min_element(held.begin(), held.end());
}
BENCHMARK(memoryWhilePlaying720p)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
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
