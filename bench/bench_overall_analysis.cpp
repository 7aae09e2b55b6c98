// What the desktop analysis of all tests costs with many tests taken: building the page with its
// charts and tables from the state object (500 tests: the budget is 100 ms; 5,000: 1 s), the
// memory the page and its records take per test (at most 5 KiB), and a tap on a section chip,
// which must leave the whole-category charts and table as they are.
#include "AnalysisFixture.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "PageBench.h"
#include "platform/HttpTransport.h"
#include "Provider/AllAnalysisProvider.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Screens/Analysis/TestTrendCharts.h"
#include "Session/Session.h"
#include "Widgets/ChipStrip.h"

#include <QApplication>
#include <QJsonObject>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using AnalysisFixture::fill;

std::unique_ptr<DesktopAnalyzeScreen> showPage()
{
    auto page = std::make_unique<DesktopAnalyzeScreen>();
    page->resize(1366, 768);
    page->show();
    PageBench::settle();
    return page;
}

// Making the page with every chart and table filled, laid out and painted.
void buildPage(benchmark::State& state)
{
    fill(int(state.range(0)));
    for (auto _ : state) {
        auto page = showPage();
        benchmark::DoNotOptimize(page->view()->testTable()->recordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(buildPage)->Arg(5)->Arg(100)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The heap taken by `tests` tests in the state object and the page shown over them, from an
// empty state object and no page.
qint64 pageHeap(int tests, std::unique_ptr<DesktopAnalyzeScreen>& page)
{
    page.reset();
    ::state<AllAnalysisProvider>().examWiseStats = {};
    ::state<AllAnalysisProvider>().sectionStats = {};
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PageBench::settle();
    const qint64 before = PageBench::heapInUse();
    fill(tests);
    page = showPage();
    return PageBench::heapInUse() - before;
}

// The heap each test beyond the first five takes, in KiB: the records and the page with `tests`
// tests against the same with five.
void pageMemoryPerTest(benchmark::State& state)
{
    std::unique_ptr<DesktopAnalyzeScreen> page;
    pageHeap(5, page); // what a first showing keeps for the process
    for (auto _ : state) {
        const qint64 few = pageHeap(5, page);
        const qint64 many = pageHeap(int(state.range(0)), page);
        state.counters["KiB_per_test"] = double(many - few) / 1024.0 / double(state.range(0) - 5);
        state.counters["page_MiB"] = double(many) / (1024.0 * 1024.0);
    }
    page.reset();
}
BENCHMARK(pageMemoryPerTest)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A back end that takes requests and never answers: a chip's load stays awaited. It lives as long
// as the program, so that no awaited load ever sees its connection close.
class SilentServer : public QTcpServer {
public:
    SilentServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                socket->setParent(this);
        });
    }
};

// A tap on one section chip and then another, until the page is painted again. "overallFills"
// counts how often the whole-category charts were filled meanwhile: it must stay 0.
void switchSectionChip(benchmark::State& state)
{
    static SilentServer server;
    Platform::current().http().setApiBaseUrl(
        QStringLiteral("http://127.0.0.1:%1/api").arg(server.serverPort()));
    fill(int(state.range(0)));
    auto page = showPage();
    OverallAnalysisView* view = page->view();
    const int before = view->overallCharts()->fills();
    int chip = 0;
    for (auto _ : state) {
        Q_EMIT view->tabStrip()->sectionChips()->chipChosen(chip++ % 4);
        PageBench::settle();
    }
    state.counters["overallFills"] = double(view->overallCharts()->fills() - before);
}
BENCHMARK(switchSectionChip)->Arg(500)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return PageBench::run(argc, argv, QStringLiteral("Windows"));
}
