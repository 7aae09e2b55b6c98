// Memory of the client as a student changes pages on the desktop all day: the client runs as a
// process of its own (probes/page_changes_probe.cpp) against the demo back end served from this
// one, signs in and clicks through the side menu, and reports its heap in use and its resident
// set after the sign-in and after 100 and 1,000 page changes. The counters give each figure and
// what the page changes added to it ("heap_grown_kib_1000", say); a client that keeps nothing
// per page change adds as much over the first 100 changes as over the 1,000 (the pages' own
// pictures and the toolkit's caches filling once), and nothing later.
//
//   menu           the whole menu but Log Out in turn: Home, Test, Learn, Notes, Analysis,
//                  Blogs, My Courses, Support;
//   support_home   Support, a page that asks for nothing, and Home in turn.
//
// Run it from a Release build, on an X display of its own:
//
//   tests/support/own-display build/release/bench/bench_page_changes
#include "DemoServer.h"
#include "ProbeRunner.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<DemoServer> g_demo;
QString g_base;

void pageChanges(benchmark::State& state, const char* round)
{
    for (auto _ : state) {
        const auto report =
            ProbeRunner::run(QStringLiteral(PAGE_CHANGES_PROBE),
                             {g_base + QStringLiteral("/api"), g_base + QStringLiteral("/media"),
                              QString::fromLatin1(round), QStringLiteral("100,1000")},
                             30 * 60 * 1000);
        if (!report || !report->values.contains("heap_kib_1000")) {
            state.SkipWithError("the probe did not finish its page changes");
            return;
        }
        for (const char* figure : {"heap_kib", "rss_kib"}) {
            const QByteArray name(figure);
            const double start = report->value(name + "_0");
            state.counters[name.toStdString() + "_0"] = start;
            for (const char* changes : {"100", "1000"}) {
                const double now = report->value(name + '_' + changes);
                state.counters[name.toStdString() + '_' + changes] = now;
                QByteArray grown = name;
                grown.replace("_kib", "_grown_kib");
                state.counters[grown.toStdString() + '_' + changes] = now - start;
            }
        }
    }
}
BENCHMARK_CAPTURE(pageChanges, menu, "menu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pageChanges, support_home, "support-home")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_demo = std::make_unique<DemoServer>(QDir(QStringLiteral(DEMO_DATA_DIR)));
    DemoHandlers::addAll(*g_demo);
    const quint16 port = g_demo->listen(QHostAddress::LocalHost, 0);
    if (port == 0)
        return 1;
    g_base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_demo.reset();
    return 0;
}
