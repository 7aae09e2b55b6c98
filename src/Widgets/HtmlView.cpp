#include "Widgets/HtmlView.h"

#include "platform/Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// Pictures that could not be had are not asked for again in this run: the layout asks for its
// pictures each time it runs, and a failure is not retried by itself.
QSet<QUrl>& unavailable()
{
    static QSet<QUrl> urls;
    return urls;
}
} // namespace

SafeTextDocument::SafeTextDocument(QObject* parent) : QTextDocument(parent)
{
    setUndoRedoEnabled(false);
}

QVariant SafeTextDocument::loadResource(int type, const QUrl& name)
{
    if (type != ImageResource)
        return {};
    // A transparent stand-in for every picture that is not (yet) here: given nothing, the rich
    // text engine would read the name as a local file itself.
    QImage placeholder(1, 1, QImage::Format_ARGB32);
    placeholder.fill(Qt::transparent);
    if (!WebFetcher::isWebAddress(name))
        return placeholder;
    if (const auto cached = Platform::current().fetcher().cachedPicture(name))
        return *cached;
    if (!m_pending.contains(name) && !unavailable().contains(name))
        fetch(name);
    return placeholder;
}

void SafeTextDocument::fetch(const QUrl& url)
{
    m_pending.insert(url);
    Platform::current().fetcher().fetchPicture(url, this, [this, url](const QImage& image) {
        m_pending.remove(url);
        if (image.isNull()) {
            unavailable().insert(url);
            return;
        }
        addResource(ImageResource, url, image);
        markContentsDirty(0, characterCount());
        Q_EMIT imageLoaded();
    });
}

HtmlView::HtmlView(QWidget* parent) : QWidget(parent), m_document(new SafeTextDocument(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
    connect(m_document, &SafeTextDocument::imageLoaded, this, &HtmlView::relayout);
}

void HtmlView::setHtml(const QString& html)
{
    if (html == m_html && !m_document->isEmpty())
        return;
    m_html = html;
    m_document->setHtml(html);
    relayout();
}

QString HtmlView::plainText() const
{
    return m_document->toPlainText();
}

void HtmlView::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    m_document->setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(colour.name()));
    m_document->setHtml(m_html);
    relayout();
}

void HtmlView::setMaximumLines(int lines)
{
    if (lines == m_maxLines)
        return;
    m_maxLines = std::max(0, lines);
    relayout();
}

bool HtmlView::isElided() const
{
    return cutAtWidth().elided;
}

HtmlView::Cut HtmlView::cutOfLayout() const
{
    Cut cut;
    cut.height = int(std::ceil(m_document->size().height()));
    if (m_maxLines <= 0)
        return cut;
    int seen = 0;
    const QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines || !block.isVisible())
            continue;
        // Line positions are relative to their block; the block's box places them in the page.
        const QPointF origin =
            layout->blockBoundingRect(block).topLeft() - lines->boundingRect().topLeft();
        for (int i = 0; i < lines->lineCount(); ++i) {
            if (seen == m_maxLines) {
                cut.elided = true;
                return cut;
            }
            const QTextLine line = lines->lineAt(i);
            if (++seen == m_maxLines) {
                cut.lastLine = line.rect().translated(origin);
                cut.lastLineEnd = origin.x() + line.x() + line.naturalTextWidth();
                cut.baseline = origin.y() + line.y() + line.ascent();
                cut.height = std::min(cut.height, int(std::ceil(cut.lastLine.bottom())));
            }
        }
    }
    return cut;
}

const HtmlView::Cut& HtmlView::cutAtWidth() const
{
    if (m_cutWidth != width()) {
        m_cut = m_html.isEmpty() ? Cut() : cutOfLayout();
        m_cutWidth = width();
    }
    return m_cut;
}

int HtmlView::heightForWidth(int width) const
{
    if (m_html.isEmpty())
        return 0;
    if (width == m_measuredWidth)
        return m_measuredHeight;
    // Measure on a copy of the layout width, so that asking does not disturb what is drawn.
    const qreal current = m_document->textWidth();
    m_document->setTextWidth(width);
    const int h = cutOfLayout().height;
    m_document->setTextWidth(current);
    m_measuredWidth = width;
    m_measuredHeight = h;
    return h;
}

QSize HtmlView::sizeHint() const
{
    const int w = width() > 0 ? width() : 300;
    return {w, heightForWidth(w)};
}

QSize HtmlView::minimumSizeHint() const
{
    return {0, 0};
}

void HtmlView::relayout()
{
    m_measuredWidth = -1;
    m_cutWidth = -1;
    m_document->setTextWidth(width());
    updateGeometry();
    update();
}

void HtmlView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_document->setTextWidth(width());
    m_cutWidth = -1;
}

void HtmlView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        relayout();
    }
}

void HtmlView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    const Cut& cut = cutAtWidth();
    context.clip = QRectF(0, 0, width(), std::min(height(), cut.height));
    if (!cut.elided) {
        p.setClipRect(context.clip);
        m_document->documentLayout()->draw(&p, context);
        return;
    }
    // The last line shown gives up its end to the ellipsis.
    const QString dots = QStringLiteral("…");
    const QFontMetricsF metrics(font());
    const qreal dotsWidth = metrics.horizontalAdvance(dots);
    const qreal x = std::max(0.0, std::min(cut.lastLineEnd, width() - dotsWidth));
    QRegion shown(context.clip.toAlignedRect());
    shown -= QRectF(x, cut.lastLine.top(), width(), cut.lastLine.height()).toAlignedRect();
    p.setClipRegion(shown);
    m_document->documentLayout()->draw(&p, context);
    p.setClipping(false);
    p.setFont(font());
    p.setPen(m_textColor.isValid() ? m_textColor : palette().color(QPalette::WindowText));
    p.drawText(QPointF(x, cut.baseline), dots);
}
