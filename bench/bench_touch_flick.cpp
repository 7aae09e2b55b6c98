// What a flick by finger costs on the phone look's longest areas: the table of 10,000 tests of
// the overall analysis, and the palette of a 200-question test in the runner's drawer. The flick
// is one quick stroke up the middle of the area, made of touches as a touch screen reports them;
// it then runs on its own until it stands still. Each iteration's time is that run. A frame is a
// repaint of the window meanwhile: "fps" counts them per second of the run (the flick keeps pace
// at 60), "worst_gap_ms" is the longest wait between two while the content still moves a pixel or
// more a frame (a frame of 60 a second is 16.7 ms; the last creeping pixels of a flick come
// slower than that by nature),
// "cpu_ms_per_frame" the processor time the client spent per frame (which a busy machine does
// not lengthen as it does the gaps), and "moved_px" how far the content went.
#include "AnalysisFixture.h"
#include "ExamFixture.h"
#include "PageBench.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/TestQuestions.h"
#include "Widgets/Navigator.h"
#include "Widgets/SideSheet.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {
double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Counts the repaints of a window and the longest wait between two.
class FrameCounter : public QObject {
public:
    FrameCounter(QWidget* watched, QScrollBar* bar) : m_watched(watched), m_bar(bar)
    {
        watched->installEventFilter(this);
        clock.start();
    }
    ~FrameCounter() override { m_watched->removeEventFilter(this); }

    QElapsedTimer clock;
    qint64 lastNs = -1;
    qint64 worstGapNs = 0;
    int frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            const qint64 now = clock.nsecsElapsed();
            const int value = m_bar->value();
            const qint64 gap = now - lastNs;
            const bool moving = std::abs(value - m_lastValue) * kFrameNs >= gap;
            if (lastNs >= 0 && moving)
                worstGapNs = std::max(worstGapNs, gap);
            lastNs = now;
            m_lastValue = value;
            ++frames;
        }
        return false;
    }

private:
    // A frame at 60 a second.
    static constexpr qint64 kFrameNs = 1'000'000'000 / 60;
    QWidget* m_watched;
    QScrollBar* m_bar;
    int m_lastValue = 0;
};

QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// One quick stroke of 200 px up the middle of `area`, each touch reaching the window hard on the
// one before.
void strokeUp(QAbstractScrollArea* area)
{
    QWindow* window = area->window()->windowHandle();
    const QPoint from = area->viewport()->mapTo(area->window(), area->viewport()->rect().center());
    QTest::touchEvent(window, touchScreen()).press(0, from, window);
    for (int i = 1; i <= 8; ++i)
        QTest::touchEvent(window, touchScreen(), false)
            .move(0, from - QPoint(0, 25 * i), window)
            .commit(false);
    QTest::touchEvent(window, touchScreen()).release(0, from - QPoint(0, 200), window);
}

void flick(benchmark::State& state, QAbstractScrollArea* area)
{
    QScrollBar* bar = area->verticalScrollBar();
    int frames = 0;
    double seconds = 0;
    qint64 worstGapNs = 0;
    qint64 moved = 0;
    double cpu = 0;
    for (auto _ : state) {
        bar->setValue(bar->minimum());
        PageBench::settle();
        const double cpuBefore = processSeconds();
        strokeUp(area);
        FrameCounter counter(area->window(), bar);
        QScroller* scroller = QScroller::scroller(area->viewport());
        while (scroller->state() != QScroller::Inactive)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double run = double(counter.clock.nsecsElapsed()) / 1e9;
        cpu += processSeconds() - cpuBefore;
        state.SetIterationTime(run);
        frames += counter.frames;
        seconds += run;
        worstGapNs = std::max(worstGapNs, counter.worstGapNs);
        moved += bar->value() - bar->minimum();
    }
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0;
    state.counters["worst_gap_ms"] = double(worstGapNs) / 1e6;
    state.counters["cpu_ms_per_frame"] = frames > 0 ? cpu * 1000 / frames : 0;
    state.counters["moved_px"] = double(moved) / double(state.iterations());
}

// The phone window that the pages are shown in.
Navigator& window()
{
    static Navigator* navigator = [] {
        auto* n = new Navigator;
        n->resize(412, 900);
        n->show();
        PageBench::settle();
        return n;
    }();
    return *navigator;
}

// Until nothing on the navigation stack slides any more.
void waitForRest()
{
    QElapsedTimer waited;
    waited.start();
    while (!window().isSettled() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    PageBench::settle();
}

QAbstractScrollArea* areaAround(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    }
    return nullptr;
}

void overallTable(benchmark::State& state)
{
    AnalysisFixture::fill(int(state.range(0)));
    auto* page = new AnalyzeScreen;
    window().push(page);
    waitForRest();
    flick(state, page->view()->body());
    window().pop();
}
BENCHMARK(overallTable)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void palette(benchmark::State& state)
{
    StartTestProveder& session = ::state<StartTestProveder>();
    session.setTickInterval(3600 * 1000);
    ExamFixture::fillRunningTest(session, int(state.range(0)));
    auto* runner = new QuestionsPage;
    window().push(runner);
    waitForRest();
    runner->openDrawer();
    waitForRest();
    flick(state, areaAround(runner->drawer()->palette()));
    window().pop();
    window().pop();
}
BENCHMARK(palette)->Arg(200)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return PageBench::run(argc, argv, QStringLiteral("Android"));
}
