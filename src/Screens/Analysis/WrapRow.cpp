/*
 * Lays out child widgets in wrapped lines of equal-width items, setting each item's geometry by
 * hand. heightForWidth and place split the visible items into lines the same way, so the height
 * reported to the parent matches the lines actually placed. Resizing, a new item width, new items
 * and an item's layout request all call place again, and the parent is asked to measure the row
 * again.
 */
#include "Screens/Analysis/WrapRow.h"

#include <QEvent>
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
    // At least 1, so perLine never divides by zero.
    m_itemWidth = std::max(1, width);
    place();
    updateGeometry();
}

int WrapRow::shownWidth(int width) const
{
    // An item shrinks to the row's width when the row is narrower: item width 300 in a 250-wide
    // row shows it 250 wide, one per line.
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
    // Hidden items take no place and start no line, so a row with none shown is 0 high.
    if (shown.isEmpty())
        return 0;
    const int count = perLine(width);
    const int itemW = shownWidth(width);
    int height = 0;
    for (int start = 0; start < shown.size(); start += count) {
        int line = 0;
        for (int i = start; i < std::min(int(shown.size()), start + count); ++i)
            line = std::max(line, itemHeight(shown[i], itemW));
        height += line + (start > 0 ? m_lineSpacing : 0);
    }
    return height;
}

QSize WrapRow::sizeHint() const
{
    // Measured at no less than one item's width, so a row not yet laid out still asks for room for
    // its items at full width.
    return QSize(m_itemWidth, heightForWidth(std::max(width(), m_itemWidth)));
}

QSize WrapRow::minimumSizeHint() const
{
    return QSize(0, 0);
}

int WrapRow::itemHeight(const QWidget* item, int width)
{
    // A card of a fixed height keeps it, whatever its texts alone would ask.
    const int wanted =
        item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::clamp(wanted, item->minimumHeight(), item->maximumHeight());
}

bool WrapRow::event(QEvent* event)
{
    // An item asks for another size (its list opened or closed): the row has no layout to do it,
    // so it places its items again itself, whether or not its own height changes.
    if (event->type() == QEvent::LayoutRequest) {
        place();
        updateGeometry();
    }
    return QWidget::event(event);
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
        // The line's spare width is split into n + 1 equal gaps around and between its items: a
        // 700-wide row with two 300-wide items gets gaps of 33, with the items at x 33 and 366.
        const int gap = (w - n * itemW) / (n + 1);
        int line = 0;
        for (int i = start; i < end; ++i) {
            QWidget* item = shown[i];
            const int h = itemHeight(item, itemW);
            item->setGeometry(gap + (i - start) * (itemW + gap), y, itemW, h);
            line = std::max(line, h);
        }
        y += line + m_lineSpacing;
    }
    // The parent is asked to measure again only when the lines just placed no longer match the
    // row's present height.
    const int wanted = heightForWidth(w);
    if (height() != wanted)
        updateGeometry();
}
