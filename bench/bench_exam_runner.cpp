// What the "Windows" exam runner costs with 200 questions: opening it, and one refresh for a
// countdown tick (the state's tick, the page's refresh and the repaint it causes).
#include "platform/Platform.h"
#include "Provider/SharedState.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/StartTest.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kQuestions = 200;

// A running test of 200 questions with HTML texts, options and a few passages, in every
// palette state.
void fill(StartTestProveder& s)
{
    s.clearData();
    StartTestProveder::Test test;
    test.id = 1;
    test.mockTitle = QStringLiteral("Full Mock 1");
    test.calculator = 1;
    s.testList = {test};
    StartTestProveder::Result result;
    result.id = 1;
    result.timeLeft = 1 << 30;
    s.resultList = {result};
    const QString options =
        QString::fromUtf8(QJsonDocument(QJsonArray{"<p>12,000</p>", "<p>12,600</p>",
                                                   "<p>13,200</p>", "<p>14,400</p>"})
                              .toJson(QJsonDocument::Compact));
    for (int i = 0; i < kQuestions; ++i) {
        StartTestProveder::QuestionList q;
        q.id = 1000 + i;
        q.questionType = QStringLiteral("mcq");
        q.question = QStringLiteral("<p>Question %1: how many books did the library lend in its "
                                    "<b>second</b> year?</p>")
                         .arg(i + 1);
        if (i % 10 == 0)
            q.paragraph =
                QStringLiteral("<p>The city library opened a reading room in 1998 and lent "
                               "<i>10 %</i> more books each year.</p>");
        q.options = options;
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
    s.secondsLeft = s.timeLeft = 1 << 30;
    s.currentIndex = 0;
    s.isLoading = false;
}

void openRunner(benchmark::State& state)
{
    fill(::state<StartTestProveder>());
    for (auto _ : state) {
        auto page = std::make_unique<StartExamScreen>();
        page->resize(1280, 800);
        page->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(page->palette());
    }
}
BENCHMARK(openRunner)->Unit(benchmark::kMillisecond);

void tickRefresh(benchmark::State& state)
{
    StartTestProveder& s = ::state<StartTestProveder>();
    fill(s);
    StartExamScreen page;
    page.resize(1280, 800);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        s.tickCountdown();
        QApplication::processEvents();
    }
}
BENCHMARK(tickRefresh)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform platform;
    StateRegistry registry;
    registerSharedState(registry);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
