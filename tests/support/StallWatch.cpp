/*
 * Measures how long the test thread works without returning to its event loop, counted in the
 * thread's own processor time. stallBoundMs times a fixed text-layout workload once, scales it
 * into a limit and caches that limit for the rest of the process. Each StallWatch runs a 5 ms
 * timer whose runs record the largest processor-time gap between two runs. longestMs also counts
 * the gap still open since the last run.
 */
#include "support/StallWatch.h"

#include <QTextDocument>

#include <ctime>
#include <limits>

namespace {
constexpr qint64 kStallFloorMs = 1500;
constexpr int kStallFactor = 35;

qint64 referenceWorkMs()
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("<p>Paragraph %1 of the reference text, with <b>some</b> words "
                               "in it, laid out at a fixed width.</p>")
                    .arg(i);
    // Keeping the fastest of the three tries takes the one least slowed by other work.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const qint64 start = threadCpuMs();
        for (int width : {300, 500, 700}) {
            QTextDocument document;
            document.setHtml(text);
            document.setTextWidth(width);
            (void)document.size();
        }
        fastest = std::min(fastest, threadCpuMs() - start);
    }
    return fastest;
}
} // namespace

qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 stallBoundMs()
{
    static const qint64 bound = [] {
        const qint64 reference = referenceWorkMs();
        // With an 80 ms reference the bound is 80 × 35 = 2800 ms; a 30 ms reference gives 1050 ms,
        // raised to the 1500 ms floor.
        const qint64 chosen = std::max(kStallFloorMs, reference * kStallFactor);
        qInfo("stall bound %lld ms (reference work %lld ms)", chosen, reference);
        return chosen;
    }();
    return bound;
}

StallWatch::StallWatch()
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        const qint64 now = threadCpuMs();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    });
    m_last = threadCpuMs();
    m_timer.start();
}

qint64 StallWatch::longestMs() const
{
    // Also counts the stretch since the timer last ran, so a stall still going on when asked is
    // not missed.
    return std::max(m_longest, threadCpuMs() - m_last);
}
