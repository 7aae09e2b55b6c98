#pragma once

#include "Widgets/ChipStrip.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

// Taps chip `index` of a chip view the way a student does: scrolled into sight, then clicked.
inline void tapChip(ChipStrip* strip, int index)
{
    strip->scrollTo(strip->model()->index(index, 0));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->chipRect(index).center());
}

// Turns the mouse wheel one notch down (or up) with the pointer at the middle of `under`, delivered
// as a turn from the window system is: to `under`, then to each widget holding it in turn while
// none has taken it. (A turn sent by the program itself stops at its first receiver.)
inline void turnWheel(QWidget* under, bool down = true)
{
    const QPoint at = under->rect().center();
    const QPoint global = under->mapToGlobal(at);
    for (QWidget* w = under; w; w = w->parentWidget()) {
        QWheelEvent turn(w->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                         QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        if ((QApplication::sendEvent(w, &turn) && turn.isAccepted()) || w->isWindow() ||
            w->testAttribute(Qt::WA_NoMousePropagation))
            return;
    }
}
