#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QPoint>
#include <QPointingDevice>
#include <QScroller>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A finger on a window's touch screen: its touches reach the window as a touch screen's do,
// through the window system, and Qt hands what no widget takes for a touch on as mouse events.
class Finger {
public:
    explicit Finger(QWidget* window) : m_window(window->window()->windowHandle()) {}

    static QPointingDevice* touchScreen()
    {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    void down(QPoint at) { QTest::touchEvent(m_window, touchScreen()).press(0, at, m_window); }
    void to(QPoint at) { QTest::touchEvent(m_window, touchScreen()).move(0, at, m_window); }
    void up(QPoint at) { QTest::touchEvent(m_window, touchScreen()).release(0, at, m_window); }
    void tap(QPoint at)
    {
        down(at);
        up(at);
    }
    // Down at `from`, along `by` in `steps` moves, up at the end. A slow drag waits `pauseMs`
    // before each move and rests as long before the finger lifts; the waits only pace the finger,
    // and what the test checks it waits for itself. A flick (no pause) reaches the window as a
    // touch screen reports one, each touch hard on the one before: the window hears of them all
    // before it goes on with what they caused.
    void drag(QPoint from, QPoint by, int pauseMs = 0, int steps = 10)
    {
        stroke({from, from + by}, pauseMs, steps);
    }
    // A drag that bends, as a thumb's arc does: down at the first point, on to each next one in
    // `steps` moves, up at the last.
    void stroke(const QList<QPoint>& points, int pauseMs = 0, int steps = 10)
    {
        down(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            slide(points[i - 1], points[i] - points[i - 1], pauseMs, steps);
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
        up(points.last());
    }
    // Moves the finger, which is down at `from`, along `by` in `steps` moves, paced as drag()
    // paces them.
    void slide(QPoint from, QPoint by, int pauseMs = 0, int steps = 10)
    {
        const bool flick = pauseMs <= 0;
        for (int i = 1; i <= steps; ++i) {
            if (!flick)
                QTest::qWait(pauseMs);
            QTest::touchEvent(m_window, touchScreen(), false)
                .move(0, from + by * i / steps, m_window)
                .commit(!flick);
        }
    }

private:
    QWindow* m_window;
};

// The scroll area around `widget`, which a finger on it moves.
inline QAbstractScrollArea* areaAround(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    }
    return nullptr;
}

// Whether `area` stands still: no finger drags it and no flick moves it on.
inline bool isStill(QAbstractScrollArea* area)
{
    return !QScroller::hasScroller(area->viewport()) ||
           QScroller::scroller(area->viewport())->state() == QScroller::Inactive;
}
