#pragma once

#include "platform/TickClock.h"

#include <QList>

// A clock that moves only when the test moves it. Timers on it tick in time order, each at the
// moment it falls due, so that stepping 90 seconds runs 900 ticks of 100 ms at once.
class ManualClock : public TickClock {
public:
    ~ManualClock() override;
    std::unique_ptr<Timer> makeTimer(std::function<void()> tick) override;

    // Moves the clock on by `ms`, firing every tick that falls due on the way.
    void advance(qint64 ms);
    qint64 now() const { return m_now; }
    // Timers of this clock that run at the moment.
    int activeTimers() const;

private:
    class ManualTimer;
    friend class ManualTimer;

    QList<ManualTimer*> m_timers;
    qint64 m_now = 0;
};
