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

// What a drag does to a panel that leaves by one edge.
class TouchDragAway : public QObject {
public:
    TouchDragAway(QWidget* panel, Qt::Edge edge, std::function<void(int)> follow,
                  std::function<void()> letGo)
        : QObject(panel), edge(edge), follow(std::move(follow)), letGo(std::move(letGo))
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

QScrollBar* barAlong(const QAbstractScrollArea* area, QPointF by)
{
    return std::abs(by.x()) > std::abs(by.y()) ? area->horizontalScrollBar()
                                               : area->verticalScrollBar();
}

bool scrollsAlong(const QAbstractScrollArea* area, QPointF by)
{
    const QScrollBar* bar = barAlong(area, by);
    return bar->maximum() > bar->minimum();
}

// A finger moving up or to the left brings into sight what lies below or to the right.
bool canMove(const QAbstractScrollArea* area, QPointF by)
{
    const QScrollBar* bar = barAlong(area, by);
    const qreal along = std::abs(by.x()) > std::abs(by.y()) ? by.x() : by.y();
    if (along < 0)
        return bar->value() < bar->maximum();
    return along > 0 && bar->value() > bar->minimum();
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
    std::unique_ptr<QMouseEvent> doubleClick;
    QPointF from;
    qint64 pressTime = 0;
    bool pressSent = false;
    // The touch stopped a moving area: it is no tap.
    bool stoppedFlick = false;
    bool dragging = false;
    // What the drag moves, once it is one.
    std::optional<Mover> taker;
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

void TouchScroll::makeDragAway(QWidget* panel, Qt::Edge edge, std::function<void(int)> follow,
                               std::function<void()> letGo)
{
    new TouchDragAway(panel, edge, std::move(follow), std::move(letGo));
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
        if (area && canMove(area, by))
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
        if (!m_touch || m_touch->pressSent || widget != m_touch->target)
            return false;
        // Held back with the press it belongs to.
        m_touch->doubleClick.reset(static_cast<QMouseEvent*>(mouse->clone()));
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
    if (!m_touch->dragging) {
        const QPointF by = at - m_touch->from;
        const int distance = QApplication::startDragDistance();
        if (std::abs(by.x()) < distance && std::abs(by.y()) < distance)
            return;
        startDrag(at, qint64(event->timestamp()));
        return;
    }
    if (!m_touch->taker)
        return;
    if (const auto* area = std::get_if<QPointer<QAbstractScrollArea>>(&*m_touch->taker)) {
        if (*area)
            QScroller::scroller((*area)->viewport())
                ->handleInput(QScroller::InputMove, inWidget(*m_touch, (*area)->viewport(), at),
                              qint64(event->timestamp()));
    } else if (const auto* panel = std::get_if<QPointer<TouchDragAway>>(&*m_touch->taker)) {
        if (*panel)
            (*panel)->follow(std::max(0, (*panel)->offset(at - m_touch->from)));
    }
}

void TouchScroll::startDrag(QPointF at, qint64 time)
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
    const QPointF by = at - m_touch->from;

    // The innermost area that can move the way the finger goes, or a panel that the finger takes
    // toward its edge, whichever comes first; else the innermost area that scrolls that way at
    // all, although it is at its end.
    QPointer<QAbstractScrollArea> atItsEnd;
    for (const Touch::Mover& mover : std::as_const(m_touch->around)) {
        if (const auto* panel = std::get_if<QPointer<TouchDragAway>>(&mover)) {
            if (*panel && (*panel)->headsOut(by)) {
                m_touch->taker = mover;
                break;
            }
        } else if (const QPointer<QAbstractScrollArea>& area = std::get<0>(mover); area) {
            if (canMove(area, by)) {
                m_touch->taker = mover;
                break;
            }
            if (!atItsEnd && scrollsAlong(area, by))
                atItsEnd = area;
        }
    }
    if (!m_touch->taker && atItsEnd)
        m_touch->taker = atItsEnd;
    if (!m_touch->taker)
        return;

    if (const auto* panel = std::get_if<QPointer<TouchDragAway>>(&*m_touch->taker)) {
        (*panel)->follow(std::max(0, (*panel)->offset(by)));
        return;
    }
    QAbstractScrollArea* area = std::get<0>(*m_touch->taker);
    QScroller* scroller = QScroller::scroller(area->viewport());
    scroller->setScrollerProperties(m_properties);
    scroller->handleInput(QScroller::InputPress,
                          inWidget(*m_touch, area->viewport(), m_touch->from), m_touch->pressTime);
    scroller->handleInput(QScroller::InputMove, inWidget(*m_touch, area->viewport(), at), time);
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
    if (target && touch.doubleClick)
        QCoreApplication::sendEvent(target, touch.doubleClick.get());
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
