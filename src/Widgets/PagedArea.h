#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QScroller>

class QEasingCurve;
class QVariantAnimation;

// Pages side by side, one in sight at a time and each as wide as the area: the pages under a tab
// bar, the banners of a carousel. A finger drags them sideways (the touch scroller takes a
// sideways drag here as on any area that scrolls that way) and a let-go settles on a page: the
// next or the previous one when the finger went far or fast enough, else the one it began on,
// never further than one page away. While the pages stand still only the page in sight is shown,
// as in a stack of pages, so that the keyboard and a screen reader meet its controls alone.
//
// The pages are widgets (addPage), or a subclass paints them on the viewport, page i standing
// i times the area's width from the start, less the horizontal scroll bar's value. The wheel is
// left to what lies around the area.
class PagedArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PagedArea(QWidget* parent = nullptr);

    void addPage(QWidget* page);
    QWidget* page(int index) const { return m_pages.value(index); }
    // How many pages a subclass paints; widget pages count themselves.
    void setPageCount(int count);
    int pageCount() const { return m_count; }

    // The page in sight; while the pages move, the one they move from.
    int currentPage() const { return m_current; }
    // Puts the page in sight at once.
    void showPage(int index);
    // Slides to the page in `ms` along `curve`; pageSettled() follows.
    void slideToPage(int index, int ms, const QEasingCurve& curve);
    // Whether the pages move: held, dragged or flicked by a finger, or sliding.
    bool isMoving() const;

Q_SIGNALS:
    // A finger has taken hold of the pages.
    void grabbed();
    // The pages came to rest with this page in sight, after a finger or a slide moved them.
    void pageSettled(int index);

protected:
    int pageWidth() const;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void followFinger(QScroller::State state);
    // Stops the pages where they are, without settling.
    void halt();
    void settle();
    void updateRange();
    void placePages();
    // Shows every page while they move, only the current one while they stand still.
    void showPages(bool all);

    QList<QWidget*> m_pages;
    int m_count = 0;
    int m_current = 0;
    QScroller* m_scroller;
    QVariantAnimation* m_slide;
    bool m_halting = false;
};
