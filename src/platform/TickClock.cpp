/*
 * Gives PeriodicTimer the event loop's QTimer-backed clock by default, and lets it move to another
 * clock, which makes a fresh, stopped timer.
 */
#include "platform/TickClock.h"

#include <QTimer>

namespace {
class EventLoopTimer : public TickClock::Timer {
public:
    explicit EventLoopTimer(std::function<void()> tick)
    {
        // The timer itself is the connection's context, so ticks stop when it is destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(tick));
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class EventLoopClock : public TickClock {
public:
    std::unique_ptr<Timer> makeTimer(std::function<void()> tick) override
    {
        return std::make_unique<EventLoopTimer>(std::move(tick));
    }
};
} // namespace

TickClock& TickClock::eventLoop()
{
    static EventLoopClock clock;
    return clock;
}

// m_tick is declared before m_timer, so it is already set when copied into the first timer.
PeriodicTimer::PeriodicTimer(std::function<void()> tick)
    : m_tick(std::move(tick)), m_timer(TickClock::eventLoop().makeTimer(m_tick))
{
}

void PeriodicTimer::setClock(TickClock& clock)
{
    // The old timer is destroyed here, so its ticks end.
    m_timer = clock.makeTimer(m_tick);
}
