#include "Widgets/FocusRing.h"

#include "Widgets/Page.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

FocusRing* g_ring = nullptr;
constexpr char kLeftOut[] = "focusRingLeftOut";
// How far the ring stands out of the control: the white gap and the navy line.
constexpr int kOutset = FocusRing::kGap + FocusRing::kWidth;

// The ring's frame, placed by the ring in the control's window rather than by
// QFocusFrame::setWidget, which puts the frame in the viewport of the nearest scroll area and so
// cuts the ring off around a control that fills the viewport's height (a button in a strip of
// chips). Standing in the window, the ring may pass the edge of the areas around the control; it
// is cut only where an area shows part of the control.
class RingFrame : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

    void surround(QWidget* control)
    {
        QWidget* window = control->window();
        if (parentWidget() != window)
            setParent(window);
        const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
        const QRect ring = box.adjusted(-kOutset, -kOutset, kOutset, kOutset);
        QRect shown = ring;
        for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget()) {
            const QRect area(p->mapTo(window, QPoint(0, 0)), p->size());
            if (box.left() < area.left())
                shown.setLeft(std::max(shown.left(), area.left()));
            if (box.top() < area.top())
                shown.setTop(std::max(shown.top(), area.top()));
            if (box.right() > area.right())
                shown.setRight(std::min(shown.right(), area.right()));
            if (box.bottom() > area.bottom())
                shown.setBottom(std::min(shown.bottom(), area.bottom()));
        }
        if (!shown.intersects(box)) {
            hide();
            return;
        }
        const QRect clip = shown.translated(-ring.topLeft());
        if (geometry() != ring || clip != m_clip) {
            m_clip = clip;
            setGeometry(ring);
            update();
        }
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Nothing of the ring falls on the control itself.
        const QRect control = rect().adjusted(kOutset, kOutset, -kOutset, -kOutset);
        p.setClipRegion(QRegion(m_clip).subtracted(QRegion(control)));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        const qreal half = FocusRing::kWidth / 2.0;
        const qreal radius = 4 + FocusRing::kGap;
        p.setPen(QPen(Theme::brandNavy, FocusRing::kWidth));
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
        const qreal gap = FocusRing::kWidth + FocusRing::kGap / 2.0;
        p.setPen(QPen(Qt::white, FocusRing::kGap));
        p.drawRoundedRect(QRectF(rect()).adjusted(gap, gap, -gap, -gap), 4, 4);
    }

private:
    QRect m_clip;
};

// A page or a window takes the focus only to hand it on; it is no control to mark. In a popup (a
// drop-down's open list) the keyboard's place is the highlighted entry.
bool isControl(const QWidget* widget)
{
    return widget && !widget->isWindow() && !qobject_cast<const Page*>(widget) &&
           widget->isVisible() && widget->window()->windowType() != Qt::Popup;
}

bool leftOut(const QWidget* widget)
{
    return widget->property(kLeftOut).toBool();
}

// A key the student pressed; one that only modifies the next (Shift before a click) is none.
bool isKeyUse(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        return true;
    }
}

} // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent) {}

void FocusRing::install(QApplication& app)
{
    if (g_ring)
        return;
    g_ring = new FocusRing(&app);
    app.installEventFilter(g_ring);
}

QWidget* FocusRing::ringed()
{
    if (!g_ring || !g_ring->m_frame || !g_ring->m_frame->isVisible() || !g_ring->m_marked ||
        leftOut(g_ring->m_marked))
        return nullptr;
    return g_ring->m_marked;
}

bool FocusRing::marks(const QWidget* widget)
{
    return widget && g_ring && g_ring->m_marked == widget;
}

void FocusRing::leaveOut(QWidget* control)
{
    control->setProperty(kLeftOut, true);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Every key reaches the focused object as a shortcut check first, before any filter can take
    // the press itself (Return on a button, a page's own shortcut).
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (isKeyUse(static_cast<QKeyEvent*>(event)))
            setKeyboard(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboard(false);
        break;
    case QEvent::FocusIn:
        // Qt marks the window when a Tab moves the focus, and the style then draws a focus
        // rectangle of its own inside the control (Fusion's tinted box). The ring is the one mark.
        if (auto* widget = qobject_cast<QWidget*>(watched))
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        schedulePlace();
        break;
    case QEvent::FocusOut:
        schedulePlace();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::Destroy:
        // The ring follows the control as it, or anything holding it, moves (a page sliding in,
        // a list scrolling), comes or goes.
        if (m_marked &&
            (watched == m_marked ||
             (watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(m_marked))))
            schedulePlace();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusRing::setKeyboard(bool keyboard)
{
    if (m_keyboard == keyboard)
        return;
    m_keyboard = keyboard;
    schedulePlace();
}

void FocusRing::schedulePlace()
{
    // The focus settles once the event has been handled.
    if (!m_placing) {
        m_placing = true;
        QTimer::singleShot(0, this, &FocusRing::place);
    }
}

void FocusRing::place()
{
    m_placing = false;
    QWidget* focused = QApplication::focusWidget();
    QWidget* marked = m_keyboard && isControl(focused) ? focused : nullptr;
    // A control that shows the focus on its face repaints as the mark comes and goes.
    if (m_marked != marked) {
        if (m_marked)
            m_marked->update();
        m_marked = marked;
        if (marked)
            marked->update();
    }
    if (!marked || leftOut(marked)) {
        if (m_frame)
            m_frame->hide();
        return;
    }
    if (!m_frame)
        m_frame = new RingFrame(marked->window());
    static_cast<RingFrame*>(m_frame.data())->surround(marked);
}
