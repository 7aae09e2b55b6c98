#pragma once

#include "Widgets/ChipStrip.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>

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

// Whether `text`, written in `font` on a chip or button that lies at `chip` on the window, shows
// whole in `shown`, a grab of the window: the chip lies wholly in `visible`, the part of the
// window where its strip shows it, and the ink set off from the chip's own colour spans the
// text's width (a name cut short, or ending in "…", spans less).
inline bool showsWhole(const QImage& shown, const QRect& chip, const QRect& visible,
                       const QString& text, const QFont& font)
{
    if (!visible.contains(chip) || chip.width() < 8 || chip.height() < 8)
        return false;
    // Inside the outline and the rounded corners.
    const QRect inside = chip.adjusted(4, 3, -4, -3);
    const QColor fill = shown.pixelColor(inside.left(), chip.center().y());
    const auto differs = [&fill](const QColor& c) {
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                   std::abs(c.blue() - fill.blue()) >
               120;
    };
    int first = -1;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (differs(shown.pixelColor(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    const int wanted = QFontMetrics(font).horizontalAdvance(text);
    return first >= 0 && last - first + 1 >= wanted * 9 / 10;
}

// The names a student reads whole on a strip that scrolls sideways, as the window shows it now in
// `shown`: the chips of `chips`, and the `buttons` that stand among them. `strip` is the area
// that scrolls them into sight.
inline QStringList namesShownWhole(const QImage& shown, const QAbstractScrollArea* strip,
                                   const ChipStrip* chips,
                                   const QList<const QAbstractButton*>& buttons)
{
    const QWidget* window = strip->window();
    const QWidget* viewport = strip->viewport();
    const QRect visible =
        QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size()) & window->rect();
    QStringList names;
    for (int i = 0; i < chips->count(); ++i) {
        const QRect cell = chips->chipRect(i).adjusted(0, 0, -chips->look().gap, 0);
        const QRect chip(chips->viewport()->mapTo(window, cell.topLeft()), cell.size());
        if (showsWhole(shown, chip, visible, chips->name(i), chips->fontFor(chips->name(i))))
            names << chips->name(i);
    }
    for (const QAbstractButton* button : buttons) {
        const QRect chip(button->mapTo(window, QPoint(0, 0)), button->size());
        if (button->isVisible() && showsWhole(shown, chip, visible, button->text(), button->font()))
            names << button->text();
    }
    return names;
}
