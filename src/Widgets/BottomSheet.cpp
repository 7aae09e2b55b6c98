#include "Widgets/BottomSheet.h"

#include "Widgets/TouchScroll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

BottomSheet::BottomSheet(QWidget* content, double maxHeightShare, QWidget* parent)
    : EdgeSheet(content, QStringLiteral("bottomSheetPanel"), Qt::BottomEdge, parent),
      m_maxShare(maxHeightShare)
{
}

int BottomSheet::panelHeight() const
{
    const QWidget* shown = content();
    const int wanted = shown->hasHeightForWidth() ? shown->heightForWidth(qMin(kMaxWidth, width()))
                                                  : shown->sizeHint().height();
    // Content of a fixed height (a line of its own height) keeps it, whatever its text asks.
    const int bounded = std::clamp(wanted, shown->minimumHeight(), shown->maximumHeight());
    return qMin(bounded, qRound(height() * m_maxShare));
}

QRect BottomSheet::panelGeometry(int offset) const
{
    const int w = qMin(kMaxWidth, width());
    const int h = panelHeight();
    return {(width() - w) / 2, height() - h + offset, w, h};
}

int BottomSheet::travel() const
{
    return panelHeight();
}

void BottomSheet::showEvent(QShowEvent* event)
{
    EdgeSheet::showEvent(event);
    // The choices of a sheet opened from the keyboard are the next thing Tab reaches.
    if (!isClosing())
        content()->setFocus();
    // A drag may start on any of the content's rows, which take the presses themselves.
    qApp->installEventFilter(this);
}

void BottomSheet::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    m_pressAt.reset();
    m_pressedOn = nullptr;
    m_dragging = false;
    EdgeSheet::hideEvent(event);
}

bool BottomSheet::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return EdgeSheet::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || isClosing() || (widget != panel() && !panel()->isAncestorOf(widget)))
        return EdgeSheet::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (TouchScroll::takes(mouse))
        return EdgeSheet::eventFilter(watched, event);
    // In the sheet's coordinates, which hold still while the panel moves under the pointer.
    const QPointF at = widget->mapTo(this, mouse->position());
    switch (type) {
    case QEvent::MouseButtonPress:
        // The same press handed on to the widgets around the one that ignored it.
        if (m_pressAt && m_pressedOn && widget->isAncestorOf(m_pressedOn))
            break;
        m_dragging = false;
        m_pressedOn = widget;
        // A scroll bar follows its own drags.
        if (mouse->button() == Qt::LeftButton && !TouchScroll::leftToItsControl(widget, panel()))
            m_pressAt = at;
        else
            m_pressAt.reset();
        break;
    case QEvent::MouseMove: {
        if (!m_pressAt || !(mouse->buttons() & Qt::LeftButton))
            break;
        const QPointF moved = at - *m_pressAt;
        if (!m_dragging) {
            // Only a move mostly downwards, past the distance a shaking hand covers, is a drag.
            if (moved.y() < QApplication::startDragDistance() || std::abs(moved.x()) > moved.y())
                break;
            // Content that can still scroll up is not at its top: the sheet stays.
            if (TouchScroll::areaMovedBy(m_pressedOn, panel(), moved)) {
                m_pressAt.reset();
                break;
            }
            m_dragging = true;
            // The press began a drag, not a tap: the row it landed on lets go without acting.
            for (QAbstractButton* button : panel()->findChildren<QAbstractButton*>())
                button->setDown(false);
        }
        dragTo(qRound(moved.y()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool dragged = m_dragging;
        m_pressAt.reset();
        m_dragging = false;
        if (dragged) {
            endDrag();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return EdgeSheet::eventFilter(watched, event);
}
