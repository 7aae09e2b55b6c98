// What showing a question costs the "Windows" runner: a question holding a 50 KB table (set
// against laying that HTML out once in a QTextDocument of the same width and font, measured in
// the same run), and moving on to the next ordinary question.
#include "ExamFixture.h"
#include "PageBench.h"
#include "Provider/StartTestProvider.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/StartTest.h"
#include "Widgets/HtmlView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kQuestions = 50;
constexpr int kTableAt = 1;

struct OpenRunner {
    StartTestProveder& session = ::state<StartTestProveder>();
    std::unique_ptr<StartExamScreen> page;

    OpenRunner()
    {
        ExamFixture::fillRunningTest(session, kQuestions, kTableAt);
        page = std::make_unique<StartExamScreen>();
        page->resize(1280, 800);
        page->show();
        PageBench::settle();
    }

    // Shows question `index` the way a palette tap or a save does: the session changes and
    // notifies, and the page is laid out and painted.
    void show(int index)
    {
        session.currentIndex = index;
        session.notifyListeners();
        QApplication::processEvents();
    }
};

// Parsing the HTML and laying it out once at the width and in the font the runner shows it.
double layOutOnce(const QString& html, const QFont& font, int width)
{
    QElapsedTimer clock;
    clock.start();
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setTextWidth(width);
    document.setHtml(html);
    benchmark::DoNotOptimize(document.size());
    return double(clock.nsecsElapsed());
}

void tableQuestion(benchmark::State& state)
{
    OpenRunner runner;
    runner.show(kTableAt);
    PageBench::settle();
    const HtmlView* shown = runner.page->questionView()->question();
    const QString html = runner.session.questionList[kTableAt].question.value_or(QString());
    const QFont font = shown->font();
    const int width = shown->width();

    double showNs = 0;
    double layoutNs = 0;
    for (auto _ : state) {
        runner.show(kTableAt + 1);
        PageBench::settle();
        QElapsedTimer clock;
        clock.start();
        runner.show(kTableAt);
        PageBench::settle();
        const double ns = double(clock.nsecsElapsed());
        state.SetIterationTime(ns / 1e9);
        showNs += ns;
        layoutNs += layOutOnce(html, font, width);
    }
    state.counters["one_layout_ms"] = layoutNs / double(state.iterations()) / 1e6;
    state.counters["times_one_layout"] = showNs / layoutNs;
}
BENCHMARK(tableQuestion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void nextQuestion(benchmark::State& state)
{
    OpenRunner runner;
    int index = kTableAt + 1;
    for (auto _ : state) {
        index = index + 1 < kQuestions ? index + 1 : kTableAt + 1;
        runner.show(index);
    }
}
BENCHMARK(nextQuestion)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return PageBench::run(argc, argv);
}
