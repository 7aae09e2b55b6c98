#pragma once

#include <QList>
#include <QWidget>

// A row of equally wide items that wraps onto further lines when they do not fit, the items of
// a line spread apart with equal space between and around them. The item width is set by the
// page from the window width; an item never grows wider than the row. An item whose content
// changes (a list opening under a heading) is placed again at its new height.
class WrapRow : public QWidget {
    Q_OBJECT
public:
    explicit WrapRow(int lineSpacing, QWidget* parent = nullptr);

    void setItems(const QList<QWidget*>& items);
    void setItemWidth(int width);
    int itemWidth() const { return m_itemWidth; }
    // Items per line at the row's present width.
    int perLine() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int perLine(int width) const;
    int shownWidth(int width) const;
    // The height an item takes at the item width, within its own minimum and maximum.
    static int itemHeight(const QWidget* item, int width);
    void place();

    QList<QWidget*> m_items;
    int m_itemWidth = 100;
    int m_lineSpacing;
};
