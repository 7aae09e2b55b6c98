#include "Screens/Lectures/QuarterTurn.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace {
// The pad under the turned widgets. It takes every press on it, so that the drag or tap that
// follows keeps coming to it, as it does to a widget that is not turned; it paints nothing.
class TurnedPad : public QWidget {
public:
    TurnedPad() { setObjectName(QStringLiteral("turnedPad")); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};
} // namespace

QuarterTurn::QuarterTurn(QWidget* parent) : QGraphicsView(parent), m_pad(new TurnedPad)
{
    setObjectName(QStringLiteral("quarterTurn"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The keyboard stays with the widgets that are not turned.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    setBackgroundBrush(Qt::NoBrush);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    setScene(new QGraphicsScene(this));
    add(m_pad);
}

void QuarterTurn::add(QWidget* widget)
{
    for (auto it = m_turned.begin(); it != m_turned.end();)
        it = it.value() ? std::next(it) : m_turned.erase(it);
    // An embedded widget paints its window's background unless told not to.
    widget->setAttribute(Qt::WA_NoSystemBackground);
    QGraphicsProxyWidget* proxy = scene()->addWidget(widget);
    proxy->setZValue(m_nextZ++);
    m_turned.insert(widget, proxy);
    place(proxy);
}

void QuarterTurn::giveBack(QWidget* widget)
{
    QGraphicsProxyWidget* proxy = m_turned.take(widget);
    if (!proxy)
        return;
    proxy->setWidget(nullptr);
    // A tap on the widget may be what gives it back, and is still on its way through the proxy.
    proxy->hide();
    proxy->deleteLater();
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
}

void QuarterTurn::setOpacity(QWidget* widget, double opacity)
{
    // The scene lets taps pass through an item drawn fully transparent: a widget in sight takes
    // them from the first moment it fades in, as it does when it is not turned.
    constexpr double kFaintest = 0.01;
    if (QGraphicsProxyWidget* proxy = m_turned.value(widget))
        proxy->setOpacity(std::max(opacity, kFaintest));
}

QPoint QuarterTurn::mapFromTurned(const QWidget* widget, QPoint point) const
{
    const QWidget* top = widget->window();
    QGraphicsProxyWidget* proxy = m_turned.value(top);
    if (!proxy)
        return point;
    const QPointF onTop = widget == top ? QPointF(point) : QPointF(widget->mapTo(top, point));
    return viewport()->mapTo(this, mapFromScene(proxy->mapToScene(onTop)));
}

void QuarterTurn::place(QGraphicsProxyWidget* proxy) const
{
    const int w = width();
    const int h = height();
    proxy->widget()->resize(h, w);
    // Turned clockwise about its top left corner, then moved right by the area's width: the
    // widget's top left corner lands on the area's top right one.
    QTransform turn;
    turn.translate(w, 0);
    turn.rotate(90);
    proxy->setTransform(turn);
}

void QuarterTurn::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    for (QGraphicsProxyWidget* proxy : std::as_const(m_turned)) {
        if (proxy)
            place(proxy);
    }
    scene()->setSceneRect(0, 0, width(), height());
    setSceneRect(0, 0, width(), height());
}
