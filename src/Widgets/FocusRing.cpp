#include "Widgets/FocusRing.h"

#include "Widgets/Page.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QTimer>

namespace {

FocusRing* g_ring = nullptr;

// The frame lies above the control, on the window or the scroll area's viewport, not beside it
// in the control's own parent: a parent no larger than the control (a button in a stack) would
// cut the ring off.
class AboveWidgetStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FocusRing::kGap + FocusRing::kWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Paints the ring itself instead of the style's focus frame, which a style sheet hides.
class RingFrame : public QFocusFrame {
public:
    explicit RingFrame(QWidget* parent) : QFocusFrame(parent)
    {
        auto* style = new AboveWidgetStyle(QStringLiteral("Fusion"));
        style->setParent(this);
        setStyle(style);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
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
};

// A page or a window takes the focus only to hand it on; it is no control to mark.
bool showsRing(const QWidget* widget)
{
    return widget && !widget->isWindow() && !qobject_cast<const Page*>(widget) &&
           widget->isVisible();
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

QFocusFrame* FocusRing::shown()
{
    if (!g_ring || !g_ring->m_frame || !g_ring->m_frame->widget() || !g_ring->m_frame->isVisible())
        return nullptr;
    return g_ring->m_frame;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys that only modify others, or that type into a field, leave the ring as it is.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab) {
            m_keyboard = true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_keyboard = false;
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            m_keyboard = true;
        else if (reason == Qt::MouseFocusReason)
            m_keyboard = false;
        break;
    }
    case QEvent::FocusOut:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // The focus settles once the event has been handled.
    if (!m_placing) {
        m_placing = true;
        QTimer::singleShot(0, this, &FocusRing::place);
    }
    return QObject::eventFilter(watched, event);
}

bool FocusRing::marks(const QWidget* widget)
{
    return widget && g_ring && g_ring->m_marked == widget;
}

void FocusRing::place()
{
    m_placing = false;
    QWidget* focused = QApplication::focusWidget();
    const bool ring = m_keyboard && showsRing(focused);
    // A control that shows the focus on its face too repaints as the ring comes and goes.
    QWidget* marked = ring ? focused : nullptr;
    if (m_marked != marked) {
        if (m_marked)
            m_marked->update();
        m_marked = marked;
        if (marked)
            marked->update();
    }
    if (!ring) {
        if (m_frame)
            m_frame->setWidget(nullptr);
        return;
    }
    if (!m_frame)
        m_frame = new RingFrame(focused->parentWidget());
    if (m_frame->widget() != focused)
        m_frame->setWidget(focused);
    m_frame->show();
}
