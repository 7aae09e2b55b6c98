#include "Widgets/BottomSheet.h"

#include <algorithm>

BottomSheet::BottomSheet(QWidget* content, double maxHeightShare, QWidget* parent)
    : EdgeSheet(content, QStringLiteral("bottomSheetPanel"), parent), m_maxShare(maxHeightShare)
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
}
