#pragma once

#include "Screens/Catalogue/ChipStrip.h"

#include <QTest>

// Taps chip `index` of a chip view the way a student does: scrolled into sight, then clicked.
inline void tapChip(ChipStrip* strip, int index)
{
    strip->scrollTo(strip->model()->index(index, 0));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->chipRect(index).center());
}
