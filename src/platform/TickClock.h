#pragma once

#include <functional>
#include <memory>

// Where periodic timers take their ticks from. The client runs on the event loop's clock; a test
// hands its timers a clock that it steps by hand, so that a minute and a half of 100 ms ticks
// passes in an instant.
class TickClock {
public:
    // One periodic timer of a clock, made stopped. Stopping it from inside its own tick is safe.
    class Timer {
    public:
        virtual ~Timer() = default;
        // (Re)starts it: the first tick falls one interval from now.
        virtual void start(int intervalMs) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
    };

    virtual ~TickClock() = default;
    virtual std::unique_ptr<Timer> makeTimer(std::function<void()> tick) = 0;

    // The event loop's clock.
    static TickClock& eventLoop();
};

// A periodic timer that calls one function, on the event loop's clock until given another.
class PeriodicTimer {
public:
    explicit PeriodicTimer(std::function<void()> tick);
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Moves the timer to `clock`, stopped.
    void setClock(TickClock& clock);
    void start(int intervalMs) { m_timer->start(intervalMs); }
    void stop() { m_timer->stop(); }
    bool isActive() const { return m_timer->isActive(); }

private:
    std::function<void()> m_tick;
    std::unique_ptr<TickClock::Timer> m_timer;
};
