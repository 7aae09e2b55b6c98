/*
 * Lays widget pages side by side on the viewport, placed by the horizontal scroll bar's value:
 * page i sits at i times the width, less that value. The value is moved by the viewport's
 * QScroller, by the m_slide animation, or at once by showPage. A finger's let-go and a finished
 * slide both end in settle, which lands on the nearest page, sets m_current and emits pageSettled.
 * halt stops both movers without settling; m_halting makes followFinger ignore an Inactive state
 * reported during that stop.
 */
#include "Widgets/PagedArea.h"

#include <QEasingCurve>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace {
// A finger that stops the pages between two lets them come to the nearer one this fast.
constexpr int kSettleMs = 250;
} // namespace

PagedArea::PagedArea(QWidget* parent)
    : QAbstractScrollArea(parent), m_scroller(QScroller::scroller(viewport())),
      m_slide(new QVariantAnimation(this))
{
    setFrameShape(QFrame::NoFrame);
    // The pages' controls take the keyboard, not the area.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { horizontalScrollBar()->setValue(value.toInt()); });
    connect(m_slide, &QVariantAnimation::finished, this, &PagedArea::settle);
    connect(m_scroller, &QScroller::stateChanged, this, &PagedArea::followFinger);
}

void PagedArea::addPage(QWidget* page)
{
    page->setParent(viewport());
    m_pages << page;
    m_count = int(m_pages.size());
    updateRange();
    showPages(isMoving());
}

void PagedArea::setPageCount(int count)
{
    m_count = qMax(0, count);
    // When the count shrinks, clamping keeps m_current valid: 5 pages at current 4, cut to 3,
    // leave 2. A count of 0 leaves 0.
    m_current = qBound(0, m_current, qMax(0, m_count - 1));
    updateRange();
}

int PagedArea::pageWidth() const
{
    // At least 1, so settle's division and the snap positions stay defined on a viewport of zero
    // width.
    return qMax(1, viewport()->width());
}

void PagedArea::showPage(int index)
{
    halt();
    m_current = qBound(0, index, qMax(0, m_count - 1));
    horizontalScrollBar()->setValue(m_current * pageWidth());
    showPages(false);
}

void PagedArea::halt()
{
    m_halting = true;
    m_scroller->stop();
    m_slide->stop();
    m_halting = false;
}

void PagedArea::slideToPage(int index, int ms, const QEasingCurve& curve)
{
    index = qBound(0, index, qMax(0, m_count - 1));
    m_slide->stop();
    showPages(true);
    m_slide->setDuration(ms);
    m_slide->setEasingCurve(curve);
    m_slide->setStartValue(horizontalScrollBar()->value());
    m_slide->setEndValue(index * pageWidth());
    m_slide->start();
}

bool PagedArea::isMoving() const
{
    return m_slide->state() == QAbstractAnimation::Running ||
           m_scroller->state() != QScroller::Inactive;
}

void PagedArea::followFinger(QScroller::State state)
{
    if (state == QScroller::Pressed) {
        // The finger takes the pages where they are, and a let-go goes one page at most from the
        // page they were on.
        m_slide->stop();
        const int width = pageWidth();
        QList<qreal> snaps;
        // Snap points exist only for the current page and its neighbours. On page 3 at 400 px
        // wide, the finger can rest at 800, 1200 or 1600.
        for (int page = qMax(0, m_current - 1); page <= qMin(m_count - 1, m_current + 1); ++page)
            snaps << qreal(page * width);
        m_scroller->setSnapPositionsX(snaps);
        showPages(true);
        Q_EMIT grabbed();
    } else if (state == QScroller::Inactive && !m_halting) {
        settle();
    }
}

void PagedArea::settle()
{
    const int width = pageWidth();
    const int value = horizontalScrollBar()->value();
    // Width 400, value 620: 1.55 rounds to page 2, which lies 180 px off, more than 1, so settle
    // slides there. When the slide's finished signal calls settle again, it reaches the emit
    // below.
    const int nearest = qBound(0, qRound(double(value) / width), qMax(0, m_count - 1));
    // A flick stopped by a touch halfway ends between two pages.
    if (qAbs(value - nearest * width) > 1) {
        slideToPage(nearest, kSettleMs, QEasingCurve::OutCubic);
        return;
    }
    horizontalScrollBar()->setValue(nearest * width);
    m_current = nearest;
    showPages(false);
    Q_EMIT pageSettled(nearest);
}

void PagedArea::updateRange()
{
    const int width = pageWidth();
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, qMax(0, m_count - 1) * width);
    bar->setPageStep(width);
    bar->setSingleStep(width);
    // While moving, the value is left to the finger or the slide; setting it here would make them
    // jump.
    if (!isMoving())
        bar->setValue(m_current * width);
    placePages();
}

void PagedArea::placePages()
{
    const int width = pageWidth();
    const int value = horizontalScrollBar()->value();
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setGeometry(i * width - value, 0, width, viewport()->height());
}

void PagedArea::showPages(bool all)
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(all || i == m_current);
}

void PagedArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width keeps the page in sight, and pages that were moving come to rest on it, as
    // after any move.
    const bool moving = isMoving();
    halt();
    updateRange();
    showPages(false);
    if (moving)
        Q_EMIT pageSettled(m_current);
}

void PagedArea::scrollContentsBy(int dx, int dy)
{
    // Without widget pages, a subclass paints on the viewport, so its pixels are scrolled; widget
    // pages are moved to their new places instead.
    if (m_pages.isEmpty())
        viewport()->scroll(dx, dy);
    else
        placePages();
}

void PagedArea::wheelEvent(QWheelEvent* event)
{
    // Ignored, so the wheel event goes on to the parent widget.
    event->ignore();
}
