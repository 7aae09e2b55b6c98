#pragma once

// What the start-up probes tell bench_startup on their standard output, one line each:
// "frame" once the first frame of the window is on screen, with "cpu_us <n>" (the processor time
// the process took up to then, which a busy machine stretches far less than the time on the
// clock), then "rss_kib <n>" and "pss_kib <n>" when asked for memory.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

namespace ProbeReport {

// A value in KiB of /proc/self/status ("VmRSS:") or /proc/self/smaps_rollup ("Pss:").
inline long long kib(const char* file, const QByteArray& key)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

inline void line(const QByteArray& text)
{
    std::fputs(text.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The processor time of this process so far, in microseconds, the loading of its libraries
// included.
inline long long cpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

inline void memory()
{
    line("rss_kib " + QByteArray::number(kib("/proc/self/status", "VmRSS:")));
    line("pss_kib " + QByteArray::number(kib("/proc/self/smaps_rollup", "Pss:")));
}

// Calls `then` once the first paint of any widget has been flushed to the screen: the flush
// follows the paint events of one update at once, so the next turn of the event loop sees it
// done.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> then) : m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                line("frame");
                line("cpu_us " + QByteArray::number(cpuMicroseconds()));
                if (m_then)
                    m_then();
            });
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// Time given to a page to finish its transitions and first loads before memory is read.
constexpr int kSettleMs = 1500;

} // namespace ProbeReport
