#include "Widgets/BottomSheet.h"

BottomSheet::BottomSheet(QWidget* content, double maxHeightShare, QWidget* parent)
    : EdgeSheet(content, QStringLiteral("bottomSheetPanel"), parent), m_maxShare(maxHeightShare)
{
}

int BottomSheet::panelHeight() const
{
    const int wanted = content()->hasHeightForWidth()
                           ? content()->heightForWidth(qMin(kMaxWidth, width()))
                           : content()->sizeHint().height();
    return qMin(wanted, qRound(height() * m_maxShare));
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
