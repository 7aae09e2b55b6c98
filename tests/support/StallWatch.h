#pragma once

#include <QTimer>

// The processor time this thread has used, in milliseconds.
qint64 threadCpuMs();

// The longest the client's thread may work without coming back to its event loop, on the
// thread's processor time: time spent waiting for a turn on a busy machine is not counted. A
// loaded machine still makes each step slower (shared caches and cores, a lower clock), so the
// bound is a multiple of a fixed piece of work measured the same way the first time it is asked
// for (the fastest of three tries), and never less than 1.5 s. Under the sanitizers, on a shared
// 8-core machine at loads of 7 to 20, the piece took 60 to 110 ms (a bound of 2.1 to 3.7 s).
qint64 stallBoundMs();

// The most time the thread spent working between two runs of a timer that asks every few
// milliseconds.
class StallWatch {
public:
    StallWatch();
    qint64 longestMs() const;

private:
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
