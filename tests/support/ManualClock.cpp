/*
 * Gives tests a clock whose time moves only when advance is called. Each ManualTimer adds itself
 * to its clock's list when made and removes itself when destroyed; the clock's destructor cuts
 * that link from its side. advance fires due timers one at a time, earliest first, setting the
 * clock's time to each due moment before its tick.
 */
#include "support/ManualClock.h"

class ManualClock::ManualTimer : public TickClock::Timer {
public:
    ManualTimer(ManualClock& clock, std::function<void()> tick)
        : m_clock(&clock), m_tick(std::move(tick))
    {
        clock.m_timers.append(this);
    }
    ~ManualTimer() override
    {
        if (m_clock)
            m_clock->m_timers.removeOne(this);
    }
    void start(int intervalMs) override
    {
        // An interval of at least 1 ms means every tick moves the due time forward, so advance
        // always reaches its end; start(0) ticks every 1 ms.
        m_interval = std::max(1, intervalMs);
        m_due = (m_clock ? m_clock->m_now : 0) + m_interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    ManualClock* m_clock;
    std::function<void()> m_tick;
    qint64 m_interval = 0;
    qint64 m_due = 0;
    bool m_active = false;
};

ManualClock::~ManualClock()
{
    // Timers that outlive the clock then skip removing themselves from a list that no longer
    // exists.
    for (ManualTimer* t : std::as_const(m_timers))
        t->m_clock = nullptr;
}

std::unique_ptr<TickClock::Timer> ManualClock::makeTimer(std::function<void()> tick)
{
    return std::make_unique<ManualTimer>(*this, std::move(tick));
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        ManualTimer* next = nullptr;
        for (ManualTimer* t : std::as_const(m_timers)) {
            if (t->m_active && t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        m_now = next->m_due;
        // Rescheduling before the tick lets a tick that calls stop or start override it. Example:
        // at 100 ms, advance(250) ticks at 200 and 300.
        next->m_due += next->m_interval;
        next->m_tick();
    }
    m_now = target;
}

int ManualClock::activeTimers() const
{
    int n = 0;
    for (const ManualTimer* t : m_timers)
        n += t->m_active ? 1 : 0;
    return n;
}
