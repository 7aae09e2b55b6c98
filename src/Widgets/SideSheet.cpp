/*
 * Places the panel flush with the right edge and no wider than the sheet, with offset moving it
 * right; travel is that same width.
 */
#include "Widgets/SideSheet.h"

SideSheet::SideSheet(int panelWidth, QWidget* content, QWidget* parent)
    : EdgeSheet(content, QStringLiteral("sideSheetPanel"), Qt::RightEdge, parent),
      m_width(panelWidth)
{
}

QRect SideSheet::panelGeometry(int offset) const
{
    const int w = qMin(m_width, width());
    return {width() - w + offset, 0, w, height()};
}

int SideSheet::travel() const
{
    return qMin(m_width, width());
}
