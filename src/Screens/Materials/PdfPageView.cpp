#include "Screens/Materials/PdfPageView.h"

#include "platform/PdfFile.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr int kMargin = 6;
constexpr int kPageSpacing = 8;
constexpr double kZoomStep = 1.15;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 6.0;
// A revealed match stands this share of the view's height below its top edge.
constexpr double kRevealAt = 1.0 / 3;
} // namespace

PdfPageView::PdfPageView(PdfFile& file, QWidget* parent)
    : QPdfView(parent), m_file(file),
      m_screenResolution(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0)
{
    setObjectName(QStringLiteral("pdfPageView"));
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    setDocumentMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
    setPageSpacing(kPageSpacing);
    setFocusPolicy(Qt::StrongFocus);
    setDocument(file.document());
    connect(&file, &PdfFile::statusChanged, this, [this] {
        m_layoutPages = -1;
        m_current = -1;
        viewport()->update();
    });
}

PdfPageView::~PdfPageView()
{
    // The view renders its pages on a thread of its own, which its renderer stops when it goes
    // but never deletes: every view made would keep a thread object, its event loop's state and
    // its stack's bookkeeping for as long as the client runs, and a page holding a view is made
    // anew each time it is opened. Turning the renderer to the window's thread deletes that
    // thread.
    if (auto* renderer = findChild<QPdfPageRenderer*>(QString(), Qt::FindDirectChildrenOnly))
        renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
}

const std::vector<QRect>& PdfPageView::layout() const
{
    // The same arithmetic as the view's own layout, so that the highlights land on the text the
    // view has painted: each page is its size in points at the screen's resolution, scaled to the
    // view's width (or by the zoom factor), centred, one under the other.
    const int pages = m_file.pageCount();
    const QSize viewportSize = viewport()->size();
    const QMargins margins = documentMargins();
    if (m_layoutPages == pages && m_layoutViewport == viewportSize &&
        m_layoutZoom == zoomFactor() && m_layoutMode == int(zoomMode()) &&
        m_layoutMargins == margins)
        return m_layout;
    m_layoutPages = pages;
    m_layoutViewport = viewportSize;
    m_layoutZoom = zoomFactor();
    m_layoutMode = int(zoomMode());
    m_layoutMargins = margins;

    m_layout.assign(size_t(pages), QRect());
    int totalWidth = 0;
    for (int page = 0; page < pages; ++page) {
        const QSizeF points = m_file.pagePointSize(page);
        QSize size;
        if (zoomMode() == ZoomMode::FitToWidth) {
            size = QSizeF(points * m_screenResolution).toSize();
            const double scale = double(viewportSize.width() - margins.left() - margins.right()) /
                                 double(qMax(1, size.width()));
            size *= scale;
        } else {
            size = QSizeF(points * m_screenResolution * zoomFactor()).toSize();
        }
        totalWidth = qMax(totalWidth, size.width());
        m_layout[size_t(page)] = QRect(QPoint(0, 0), size);
    }
    totalWidth += margins.left() + margins.right();
    int y = margins.top();
    for (QRect& rect : m_layout) {
        rect.moveTopLeft(QPoint((qMax(totalWidth, viewportSize.width()) - rect.width()) / 2, y));
        y += rect.height() + pageSpacing();
    }
    return m_layout;
}

QRect PdfPageView::pageRect(int page) const
{
    const auto& pages = layout();
    if (page < 0 || page >= int(pages.size()))
        return {};
    return pages[size_t(page)].translated(-horizontalScrollBar()->value(),
                                          -verticalScrollBar()->value());
}

QRectF PdfPageView::toViewport(int page, const QRectF& points) const
{
    const QRect onScreen = pageRect(page);
    const QSizeF size = m_file.pagePointSize(page);
    if (size.isEmpty())
        return {};
    const double sx = onScreen.width() / size.width();
    const double sy = onScreen.height() / size.height();
    return QRectF(onScreen.left() + points.left() * sx, onScreen.top() + points.top() * sy,
                  points.width() * sx, points.height() * sy);
}

QList<QRectF> PdfPageView::matchRects(int index) const
{
    QList<QRectF> rects;
    const auto& matches = m_file.matches();
    if (index < 0 || index >= int(matches.size()))
        return rects;
    const PdfMatch& match = matches[index];
    for (const QRectF& r : match.rects)
        rects << toViewport(match.page, r);
    return rects;
}

void PdfPageView::setCurrentMatch(int index, bool revealIt)
{
    m_current = index;
    if (revealIt)
        reveal(index);
    viewport()->update();
}

void PdfPageView::reveal(int index)
{
    const QList<QRectF> rects = matchRects(index);
    if (rects.isEmpty())
        return;
    QRectF box;
    for (const QRectF& r : rects)
        box |= r;
    const QRect view = viewport()->rect();
    if (!view.contains(box.toAlignedRect())) {
        QScrollBar* v = verticalScrollBar();
        v->setValue(v->value() + int(box.top() - view.height() * kRevealAt));
        QScrollBar* h = horizontalScrollBar();
        if (box.left() < 0 || box.right() > view.width())
            h->setValue(h->value() + int(box.left() - view.width() * kRevealAt));
    }
}

void PdfPageView::paintEvent(QPaintEvent* event)
{
    QPdfView::paintEvent(event);
    const auto& matches = m_file.matches();
    if (matches.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(Qt::NoPen);
    const QRect view = viewport()->rect();
    const auto& pages = layout();
    for (int page = 0; page < int(pages.size()); ++page) {
        if (!pageRect(page).intersects(view))
            continue;
        const int first = m_file.firstMatchOnPage(page);
        const int count = m_file.matchCountOnPage(page);
        for (int i = first; i < first + count; ++i) {
            // One path per match, so that boxes that touch are not painted twice over.
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            for (const QRectF& r : matchRects(i))
                path.addRect(r);
            painter.fillPath(path, i == m_current ? kCurrentMatch : kOtherMatch);
        }
    }
}

void PdfPageView::zoomBy(double steps)
{
    // The factor that the width of the view gives is where zooming starts from.
    double factor = zoomFactor();
    if (zoomMode() == ZoomMode::FitToWidth && m_file.pageCount() > 0) {
        const QSizeF points = m_file.pagePointSize(0);
        factor = pageRect(0).width() / qMax(1.0, points.width() * m_screenResolution);
    }
    factor = std::clamp(factor * std::pow(kZoomStep, steps), kMinZoom, kMaxZoom);
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(factor);
}

void PdfPageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        zoomBy(event->angleDelta().y() / 120.0);
        event->accept();
        return;
    }
    QPdfView::wheelEvent(event);
}

void PdfPageView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            zoomBy(1);
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            zoomBy(-1);
            return;
        }
        if (event->key() == Qt::Key_0) {
            setZoomMode(ZoomMode::FitToWidth);
            return;
        }
    }
    QPdfView::keyPressEvent(event);
}
