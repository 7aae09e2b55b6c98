// What one second of a running test costs the exam session: the countdown and stopwatch ticks
// and the palette update that every runner refresh runs.
#include "Provider/StartTestProvider.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {
// A test of `n` questions in every palette state: not viewed, attempted, answered, marked, and
// answered and marked.
void fill(StartTestProveder& s, int n)
{
    s.clearData();
    for (int i = 0; i < n; ++i) {
        StartTestProveder::QuestionList q;
        q.id = 1000 + i;
        q.questionType = QStringLiteral("mcq");
        s.questionList.append(q);
        StartTestProveder::AnswerListModel a;
        a.id = i;
        a.questionId = 1000 + i;
        a.timeTaken = 0;
        a.attempted = i % 5 == 0 ? 0 : 1;
        a.bookmarked = i % 5 >= 3 ? 1 : 0;
        if (i % 5 == 2 || i % 5 == 4)
            a.answerId = QJsonValue(1 + i % 4);
        s.answerList.append(a);
        s.selectedAnswers.append(a.answerId.value_or(QJsonValue()));
    }
    s.secondsLeft = 1 << 30;
}

void runningTestTick(benchmark::State& state)
{
    StartTestProveder s;
    fill(s, int(state.range(0)));
    s.updatePaletteLists();
    for (auto _ : state) {
        s.tickCountdown();
        s.tickStopwatch();
        s.updatePaletteLists();
        benchmark::DoNotOptimize(s.answeredIds.size());
    }
}
BENCHMARK(runningTestTick)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The first update after a start places every question.
void firstPaletteUpdate(benchmark::State& state)
{
    StartTestProveder s;
    for (auto _ : state) {
        state.PauseTiming();
        fill(s, int(state.range(0)));
        state.ResumeTiming();
        s.updatePaletteLists();
    }
}
BENCHMARK(firstPaletteUpdate)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
