#include "Widgets/TouchScroll.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

// What a drag that begins on the widget holding this does to a panel that leaves by one edge.
class TouchDragAway : public QObject {
public:
    TouchDragAway(QWidget* from, Qt::Edge edge, std::function<void(int)> follow,
                  std::function<void()> letGo)
        : QObject(from), edge(edge), follow(std::move(follow)), letGo(std::move(letGo))
    {
        setObjectName(QStringLiteral("dragAway"));
    }

    // How far a finger that moved by `by` has taken the panel toward its edge.
    int offset(QPointF by) const
    {
        switch (edge) {
        case Qt::LeftEdge:
            return qRound(-by.x());
        case Qt::RightEdge:
            return qRound(by.x());
        case Qt::TopEdge:
            return qRound(-by.y());
        case Qt::BottomEdge:
            break;
        }
        return qRound(by.y());
    }

    // Whether a drag that began by `by` heads for the panel's edge.
    bool headsOut(QPointF by) const
    {
        const bool sideways = std::abs(by.x()) > std::abs(by.y());
        const bool alongEdge = edge == Qt::LeftEdge || edge == Qt::RightEdge;
        return sideways == alongEdge && offset(by) > 0;
    }

    const Qt::Edge edge;
    const std::function<void(int)> follow;
    const std::function<void()> letGo;
};

namespace {
TouchScroll* g_scroller = nullptr;
const char* const kKeepsOwnDrags = "keepsOwnDrags";

TouchDragAway* dragAwayOf(const QWidget* widget)
{
    return widget->findChild<TouchDragAway*>(QStringLiteral("dragAway"),
                                             Qt::FindDirectChildrenOnly);
}

bool isFromFinger(const QMouseEvent* event)
{
    return event->source() == Qt::MouseEventSynthesizedByQt ||
           event->source() == Qt::MouseEventSynthesizedBySystem;
}

// Widgets whose drags are their own: a press there never becomes a scroll.
bool keepsOwnDrags(const QWidget* widget)
{
    return qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QGraphicsView*>(widget) || widget->property(kKeepsOwnDrags).toBool();
}

// Widgets marked to keep their own drags, or inside one (the video), whose taps are their
// gestures too.
bool ownsItsTaps(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->property(kKeepsOwnDrags).toBool())
            return true;
    }
    return false;
}

QScrollBar* barOf(const QAbstractScrollArea* area, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
}

qreal along(QPointF by, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? by.x() : by.y();
}

// A finger moving up or to the left brings into sight what lies below or to the right.
bool canMoveAlong(const QAbstractScrollArea* area, Qt::Orientation orientation, qreal by)
{
    const QScrollBar* bar = barOf(area, orientation);
    if (by < 0)
        return bar->value() < bar->maximum();
    return by > 0 && bar->value() > bar->minimum();
}

// The way `area` takes a drag that has gone `by` so far, if it takes it now: a list once the
// finger has gone the drag distance up or down, a strip once it has gone that far sideways and
// more sideways than not; either only while its content can still move that way.
std::optional<Qt::Orientation> takesDrag(const QAbstractScrollArea* area, QPointF by)
{
    const qreal distance = QApplication::startDragDistance();
    if (std::abs(by.x()) >= distance && std::abs(by.x()) > std::abs(by.y()) &&
        canMoveAlong(area, Qt::Horizontal, by.x()))
        return Qt::Horizontal;
    if (std::abs(by.y()) >= distance && canMoveAlong(area, Qt::Vertical, by.y()))
        return Qt::Vertical;
    return std::nullopt;
}
} // namespace

// One finger on the window, from its press to its release.
struct TouchScroll::Touch {
    // What a drag may move: a scroll area or a panel that leaves by an edge.
    using Mover = std::variant<QPointer<QAbstractScrollArea>, QPointer<TouchDragAway>>;

    QPointer<QWidget> target;
    // The top widget the target is in, whose coordinates every position is kept in: they hold
    // still while the content moves under the finger.
    QPointer<QWidget> top;
    // What lies around the target, innermost first.
    QList<Mover> around;
    std::unique_ptr<QMouseEvent> press;
    QPointF from;
    qint64 pressTime = 0;
    // Where the finger was at its last move, and when.
    QPointF last;
    qint64 lastTime = 0;
    bool pressSent = false;
    // The touch stopped a moving area: it is no tap.
    bool stoppedFlick = false;
    // The finger has gone past the drag distance: whatever it moves, it is no tap.
    bool dragging = false;
    // What the drag moves, once something has taken it; for an area the way it moves it, and
    // where its content stands once the scroller has caught up with the finger (it moves the
    // content at its own frames), by which its end is known as the finger reaches it.
    std::optional<Mover> taker;
    Qt::Orientation takenAlong = Qt::Vertical;
    qreal contentAt = 0;
};

TouchScroll::TouchScroll(std::function<bool()> active, QObject* parent)
    : QObject(parent), m_active(std::move(active))
{
    // The drag has begun before a scroller hears of it: it follows the finger from the first
    // move on, and a drag into an end stops there.
    m_properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.0001);
    m_properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                                 QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    m_properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                                 QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    g_scroller = this;
    qApp->installEventFilter(this);
}

TouchScroll::~TouchScroll()
{
    if (g_scroller == this)
        g_scroller = nullptr;
}

bool TouchScroll::takes(const QMouseEvent* event)
{
    return g_scroller && g_scroller->m_active() && isFromFinger(event);
}

void TouchScroll::makeDragAway(QWidget* from, Qt::Edge edge, std::function<void(int)> follow,
                               std::function<void()> letGo)
{
    new TouchDragAway(from, edge, std::move(follow), std::move(letGo));
}

void TouchScroll::keepOwnDrags(QWidget* widget)
{
    widget->setProperty(kKeepsOwnDrags, true);
}

bool TouchScroll::leftToItsControl(const QWidget* widget, const QWidget* outer)
{
    for (const QWidget* w = widget; w && w != outer; w = w->parentWidget()) {
        if (keepsOwnDrags(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

QAbstractScrollArea* TouchScroll::areaMovedBy(const QWidget* widget, const QWidget* outer,
                                              QPointF by)
{
    for (const QWidget* w = widget; w && w != outer; w = w->parentWidget()) {
        if (keepsOwnDrags(w))
            return nullptr;
        auto* area = qobject_cast<QAbstractScrollArea*>(const_cast<QWidget*>(w));
        if (area && takesDrag(area, by))
            return area;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool TouchScroll::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (m_replaying || !isFromFinger(mouse))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        // The window hears of a new finger before any widget does.
        if (type == QEvent::MouseButtonPress && watched->isWindowType()) {
            end();
            m_newPress = true;
            m_tapsOwned = false;
            m_focusBefore = QApplication::focusWidget();
        }
        return false;
    }
    // A finger on a graphics view reaches the widgets shown in it through its scene, after the
    // view: what the view hears goes on to them.
    if (type != QEvent::MouseButtonPress && m_touch && widget->window() != m_touch->top)
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (!m_newPress || mouse->button() != Qt::LeftButton || !m_active())
            return false;
        return pressed(widget, mouse);
    case QEvent::MouseButtonDblClick:
        if (!m_active())
            return false;
        // The video has its double clicks, also those that the view showing its controls turned
        // hands on to them through its scene.
        if (m_tapsOwned || ownsItsTaps(widget)) {
            m_tapsOwned = true;
            return false;
        }
        // Qt takes a touch for the second of a double click by its point id alone, which a
        // touch screen may give every touch, and hands the widget the double click in place of
        // the touch's press. It is a touch like any other: its press goes where any press goes,
        // and a tap acts once, as the one before it did.
        if (m_newPress) {
            QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->scenePosition(),
                              mouse->globalPosition(), mouse->button(), mouse->buttons(),
                              mouse->modifiers(), mouse->source(), mouse->pointingDevice());
            press.setTimestamp(mouse->timestamp());
            QCoreApplication::sendEvent(widget, &press);
        }
        return true;
    case QEvent::MouseMove:
        if (!m_touch || !(mouse->buttons() & Qt::LeftButton))
            return false;
        moved(mouse);
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_touch || mouse->button() != Qt::LeftButton)
            return false;
        return released(mouse);
    default:
        break;
    }
    return false;
}

bool TouchScroll::pressed(QWidget* widget, const QMouseEvent* event)
{
    auto touch = std::make_unique<Touch>();
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (keepsOwnDrags(w)) {
            // A graphics view hands the press on to the widget shown under the finger, which
            // decides then.
            m_newPress = qobject_cast<QGraphicsView*>(w) != nullptr;
            return false;
        }
        if (TouchDragAway* panel = dragAwayOf(w))
            touch->around << QPointer<TouchDragAway>(panel);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            touch->around << QPointer<QAbstractScrollArea>(area);
            // A touch on an area that is still moving stops it, and is no tap.
            QWidget* viewport = area->viewport();
            if (QScroller::hasScroller(viewport) &&
                QScroller::scroller(viewport)->state() == QScroller::Scrolling) {
                QScroller::scroller(viewport)->stop();
                touch->stoppedFlick = true;
            }
        }
        if (w->isWindow())
            break;
    }
    m_newPress = false;
    if (touch->around.isEmpty())
        return false;

    touch->target = widget;
    touch->top = widget->window();
    touch->press.reset(static_cast<QMouseEvent*>(event->clone()));
    touch->from = event->scenePosition();
    touch->pressTime = qint64(event->timestamp());
    touch->last = touch->from;
    touch->lastTime = touch->pressTime;
    m_touch = std::move(touch);
    if (!m_touch->stoppedFlick) {
        const double delay =
            m_properties.scrollMetric(QScrollerProperties::MousePressEventDelay).toDouble();
        m_pressDelay.start(int(delay * 1000), this);
    }
    return true;
}

QPointF TouchScroll::inWidget(const Touch& touch, const QWidget* widget, QPointF at)
{
    if (!touch.top || widget == touch.top)
        return at;
    return widget->mapFrom(touch.top.data(), at);
}

void TouchScroll::moved(const QMouseEvent* event)
{
    const QPointF at = event->scenePosition();
    const auto time = qint64(event->timestamp());
    if (!m_touch->dragging) {
        const QPointF by = at - m_touch->from;
        const int distance = QApplication::startDragDistance();
        if (std::abs(by.x()) < distance && std::abs(by.y()) < distance)
            return;
        startDrag();
    }
    if (m_touch->taker)
        followDrag(m_touch->last, at, time);
    else
        offerDrag(at, time);
    m_touch->last = at;
    m_touch->lastTime = time;
}

void TouchScroll::startDrag()
{
    m_pressDelay.stop();
    m_touch->dragging = true;
    if (m_touch->pressSent)
        cancelSentPress(*m_touch);
    // Nor does a drag keep the focus its press gave: a text field it began on does not call
    // up the keyboard.
    QWidget* focused = QApplication::focusWidget();
    if (focused != m_focusBefore && focused && m_touch->target &&
        (focused == m_touch->target || focused->isAncestorOf(m_touch->target))) {
        if (m_focusBefore)
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        else
            focused->clearFocus();
    }
}

void TouchScroll::offerDrag(QPointF at, qint64 time)
{
    const QPointF by = at - m_touch->from;
    for (const Touch::Mover& mover : std::as_const(m_touch->around)) {
        if (const auto* panel = std::get_if<QPointer<TouchDragAway>>(&mover)) {
            if (*panel && (*panel)->headsOut(by)) {
                m_touch->taker = mover;
                (*panel)->follow(std::max(0, (*panel)->offset(by)));
                return;
            }
        } else if (const QPointer<QAbstractScrollArea>& area = std::get<0>(mover); area) {
            if (const std::optional<Qt::Orientation> way = takesDrag(area, by)) {
                m_touch->takenAlong = *way;
                // From where the finger came down, and along the area's way only: a scroller
                // gives up a drag whose first move goes mostly where it cannot scroll.
                QPointF from = at;
                (*way == Qt::Horizontal ? from.rx() : from.ry()) = along(m_touch->from, *way);
                dragArea(area, from, m_touch->pressTime, at, time);
                return;
            }
        }
    }
}

void TouchScroll::followDrag(QPointF from, QPointF at, qint64 time)
{
    if (const auto* panel = std::get_if<QPointer<TouchDragAway>>(&*m_touch->taker)) {
        if (*panel)
            (*panel)->follow(std::max(0, (*panel)->offset(at - m_touch->from)));
        return;
    }
    QAbstractScrollArea* area = std::get<0>(*m_touch->taker);
    if (!area)
        return;
    QScroller* scroller = QScroller::scroller(area->viewport());
    scroller->handleInput(QScroller::InputMove, inWidget(*m_touch, area->viewport(), at), time);

    // The content follows the finger up to its end; what the finger goes past it moves the next
    // area around that can go on the same way, from where the end was reached.
    const Qt::Orientation orientation = m_touch->takenAlong;
    const qreal moved = along(at - from, orientation);
    QScrollBar* bar = barOf(area, orientation);
    const qreal wanted = m_touch->contentAt - moved;
    m_touch->contentAt = std::clamp<qreal>(wanted, bar->minimum(), bar->maximum());
    const qreal rest = std::abs(wanted - m_touch->contentAt);
    if (rest <= 0)
        return;
    bool outside = false;
    for (const Touch::Mover& mover : std::as_const(m_touch->around)) {
        const auto* outer = std::get_if<QPointer<QAbstractScrollArea>>(&mover);
        if (!outside) {
            outside = outer && *outer == area;
            continue;
        }
        if (!outer || !*outer || !canMoveAlong(*outer, orientation, moved))
            continue;
        // Where the scroller has not caught up yet, the content is put at its end.
        scroller->stop();
        bar->setValue(qRound(m_touch->contentAt));
        QPointF endReached = at;
        (orientation == Qt::Horizontal ? endReached.rx() : endReached.ry()) -=
            std::copysign(rest, moved);
        dragArea(*outer, endReached, m_touch->lastTime, at, time);
        return;
    }
}

void TouchScroll::dragArea(QAbstractScrollArea* area, QPointF from, qint64 fromTime, QPointF at,
                           qint64 time)
{
    m_touch->taker = QPointer(area);
    m_touch->contentAt = barOf(area, m_touch->takenAlong)->value();
    QScroller* scroller = QScroller::scroller(area->viewport());
    scroller->setScrollerProperties(m_properties);
    scroller->handleInput(QScroller::InputPress, inWidget(*m_touch, area->viewport(), from),
                          fromTime);
    followDrag(from, at, time);
}

bool TouchScroll::released(const QMouseEvent* event)
{
    m_pressDelay.stop();
    const std::unique_ptr<Touch> touch = std::move(m_touch);
    if (touch->dragging) {
        const QPointF at = event->scenePosition();
        if (!touch->taker)
            return true;
        if (const auto* area = std::get_if<QPointer<QAbstractScrollArea>>(&*touch->taker)) {
            if (*area)
                QScroller::scroller((*area)->viewport())
                    ->handleInput(QScroller::InputRelease,
                                  inWidget(*touch, (*area)->viewport(), at),
                                  qint64(event->timestamp()));
        } else if (const auto* panel = std::get_if<QPointer<TouchDragAway>>(&*touch->taker)) {
            if (*panel)
                (*panel)->letGo();
        }
        return true;
    }
    if (touch->stoppedFlick || !touch->target)
        return true;
    // A tap: the press reaches its widget now, and the release after it.
    if (!touch->pressSent)
        sendHeldPress(*touch);
    return false;
}

void TouchScroll::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_pressDelay.timerId())
        return QObject::timerEvent(event);
    m_pressDelay.stop();
    // A finger that rests on a control presses it, as a mouse button does; a drag that follows
    // lets it go again without acting.
    if (m_touch && !m_touch->dragging && !m_touch->pressSent)
        sendHeldPress(*m_touch);
}

void TouchScroll::sendHeldPress(Touch& touch)
{
    touch.pressSent = true;
    const QPointer<QWidget> target = touch.target;
    if (!target)
        return;
    m_replaying = true;
    QCoreApplication::sendEvent(target, touch.press.get());
    m_replaying = false;
}

void TouchScroll::cancelSentPress(Touch& touch)
{
    if (!touch.target)
        return;
    // Let go far away from the control, which then lets go without acting, as it does when a
    // pointer slides off it before the button comes up.
    const QPointF away(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
    QMouseEvent release(QEvent::MouseButtonRelease, away, away, away, Qt::LeftButton, Qt::NoButton,
                        touch.press->modifiers(), touch.press->source(),
                        touch.press->pointingDevice());
    m_replaying = true;
    QCoreApplication::sendEvent(touch.target, &release);
    m_replaying = false;
}

void TouchScroll::end()
{
    m_pressDelay.stop();
    m_touch.reset();
}
