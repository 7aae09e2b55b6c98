#include "Screens/Analysis/WrapRow.h"

#include <QResizeEvent>

#include <algorithm>

WrapRow::WrapRow(int lineSpacing, QWidget* parent) : QWidget(parent), m_lineSpacing(lineSpacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapRow::setItems(const QList<QWidget*>& items)
{
    m_items = items;
    for (QWidget* item : items) {
        item->setParent(this);
        item->show();
    }
    place();
    updateGeometry();
}

void WrapRow::setItemWidth(int width)
{
    if (width == m_itemWidth)
        return;
    m_itemWidth = std::max(1, width);
    place();
    updateGeometry();
}

int WrapRow::shownWidth(int width) const
{
    return std::min(m_itemWidth, std::max(1, width));
}

int WrapRow::perLine(int width) const
{
    return std::max(1, width / shownWidth(width));
}

int WrapRow::perLine() const
{
    return perLine(width());
}

int WrapRow::heightForWidth(int width) const
{
    QList<QWidget*> shown;
    for (QWidget* item : m_items)
        if (!item->isHidden())
            shown << item;
    if (shown.isEmpty())
        return 0;
    const int count = perLine(width);
    const int itemW = shownWidth(width);
    int height = 0;
    for (int start = 0; start < shown.size(); start += count) {
        int line = 0;
        for (int i = start; i < std::min(int(shown.size()), start + count); ++i)
            line = std::max(line, shown[i]->hasHeightForWidth() ? shown[i]->heightForWidth(itemW)
                                                                : shown[i]->sizeHint().height());
        height += line + (start > 0 ? m_lineSpacing : 0);
    }
    return height;
}

QSize WrapRow::sizeHint() const
{
    return QSize(m_itemWidth, heightForWidth(std::max(width(), m_itemWidth)));
}

QSize WrapRow::minimumSizeHint() const
{
    return QSize(0, 0);
}

void WrapRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void WrapRow::place()
{
    QList<QWidget*> shown;
    for (QWidget* item : m_items)
        if (!item->isHidden())
            shown << item;
    const int w = width();
    const int count = perLine(w);
    const int itemW = shownWidth(w);
    int y = 0;
    for (int start = 0; start < shown.size(); start += count) {
        const int end = std::min(int(shown.size()), start + count);
        const int n = end - start;
        const int gap = (w - n * itemW) / (n + 1);
        int line = 0;
        for (int i = start; i < end; ++i) {
            QWidget* item = shown[i];
            const int h =
                item->hasHeightForWidth() ? item->heightForWidth(itemW) : item->sizeHint().height();
            item->setGeometry(gap + (i - start) * (itemW + gap), y, itemW, h);
            line = std::max(line, h);
        }
        y += line + m_lineSpacing;
    }
    const int wanted = heightForWidth(w);
    if (height() != wanted)
        updateGeometry();
}
