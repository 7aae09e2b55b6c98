// What the "Windows" exam runner costs: opening it with 200 questions, and one refresh for a
// countdown tick with 200 and with 5,000 questions (the state's tick, the page's refresh with its
// palette update, and the repaint it causes).
#include "ExamFixture.h"
#include "PageBench.h"
#include "Provider/StartTestProvider.h"
#include "Screens/StartTest.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
void openRunner(benchmark::State& state)
{
    ExamFixture::fillRunningTest(::state<StartTestProveder>(), int(state.range(0)));
    for (auto _ : state) {
        auto page = std::make_unique<StartExamScreen>();
        page->resize(1280, 800);
        page->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(page->palette());
    }
}
BENCHMARK(openRunner)->Arg(200)->Unit(benchmark::kMillisecond);

void tickRefresh(benchmark::State& state)
{
    StartTestProveder& s = ::state<StartTestProveder>();
    ExamFixture::fillRunningTest(s, int(state.range(0)));
    StartExamScreen page;
    page.resize(1280, 800);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        s.tickCountdown();
        QApplication::processEvents();
    }
}
BENCHMARK(tickRefresh)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return PageBench::run(argc, argv);
}
