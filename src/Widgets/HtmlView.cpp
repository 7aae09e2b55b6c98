#include "Widgets/HtmlView.h"

#include "platform/Platform.h"
#include "Widgets/HtmlBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

QString HtmlView::bounded(const QString& html)
{
    return HtmlBounds::boundedHtml(html);
}

SafeTextDocument::SafeTextDocument(QObject* parent) : QTextDocument(parent)
{
    setUndoRedoEnabled(false);
    documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

void SafeTextDocument::read(const QString& html)
{
    m_reading = true;
    setHtml(html);
    m_reading = false;
}

QImage SafeTextDocument::picture(const QTextFormat& format)
{
    QString name = format.toImageFormat().name();
    // As Qt's own picture handler reads the name.
    if (name.startsWith(QLatin1String(":/")))
        name.prepend(QLatin1String("qrc"));
    return resource(ImageResource, QUrl(name)).value<QImage>();
}

QSizeF SafeTextDocument::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    return HtmlBounds::pictureSize(format.toImageFormat(), picture(format).deviceIndependentSize());
}

void SafeTextDocument::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                  const QTextFormat& format)
{
    const QImage image = picture(format);
    painter->drawImage(rect, image, image.rect());
}

QVariant SafeTextDocument::loadResource(int type, const QUrl& name)
{
    if (type != ImageResource)
        return {};
    // A transparent stand-in for every picture that is not (yet) here: given nothing, the rich
    // text engine would read the name as a local file itself.
    QImage placeholder(1, 1, QImage::Format_ARGB32);
    placeholder.fill(Qt::transparent);
    if (m_reading || !WebFetcher::isWebAddress(name))
        return placeholder;
    if (const auto cached = Platform::current().fetcher().cachedPicture(name))
        return *cached;
    // The layout asks for its pictures each time it runs; the fetcher answers a picture that
    // failed a moment ago without asking again.
    if (!m_pending.contains(name))
        fetch(name);
    return placeholder;
}

void SafeTextDocument::fetch(const QUrl& url)
{
    m_pending.insert(url);
    Platform::current().fetcher().fetchPicture(url, this, [this, url](const QImage& image) {
        m_pending.remove(url);
        if (image.isNull())
            return;
        addResource(ImageResource, url, image);
        Q_EMIT pictureArrived();
    });
}

HtmlView::HtmlView(QWidget* parent) : QWidget(parent), m_document(new SafeTextDocument(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
    m_pictureLayout.setSingleShot(true);
    m_pictureLayout.setInterval(kPictureLayoutGapMs);
    connect(&m_pictureLayout, &QTimer::timeout, this, &HtmlView::layOutPictures);
    connect(m_document, &SafeTextDocument::pictureArrived, this, &HtmlView::pictureArrived);
}

void HtmlView::setHtml(const QString& html)
{
    if (html == m_html)
        return;
    m_html = html;
    loadText();
}

void HtmlView::loadText()
{
    // Read without laying out (a document with a null page size waits for one): the first
    // measure or paint lays the text out, once, at the width it is shown at.
    m_document->setPageSize(QSizeF(0, 0));
    m_laidOutWidth = -1;
    m_picturesDue = false;
    m_document->read(bounded(m_html));
    HtmlBounds::boundDocument(*m_document);
    layoutChanged();
}

QString HtmlView::plainText() const
{
    return m_document->toPlainText();
}

void HtmlView::layOutAt(int width) const
{
    if (width == m_laidOutWidth)
        return;
    // A layout at a new width is a whole one, with every picture that has arrived.
    m_document->setTextWidth(width);
    m_laidOutWidth = width;
    m_picturesDue = false;
}

void HtmlView::pictureArrived()
{
    m_picturesDue = true;
    if (isVisible() && !m_pictureLayout.isActive())
        m_pictureLayout.start();
}

void HtmlView::layOutPictures()
{
    if (!m_picturesDue || !isVisible())
        return;
    m_picturesDue = false;
    QElapsedTimer clock;
    clock.start();
    // The document lays itself out again at once when told its contents changed.
    if (m_laidOutWidth >= 0)
        m_document->markContentsDirty(0, m_document->characterCount());
    layoutChanged();
    m_pictureLayout.setInterval(
        int(std::max<qint64>(kPictureLayoutGapMs, kPictureLayoutWait * clock.elapsed())));
}

void HtmlView::setMaximumLines(int lines)
{
    if (lines == m_maxLines)
        return;
    m_maxLines = std::max(0, lines);
    layoutChanged();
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
        layOutAt(width());
        m_cut = m_html.isEmpty() ? Cut() : cutOfLayout();
        m_cutWidth = width();
    }
    return m_cut;
}

int HtmlView::heightForWidth(int width) const
{
    if (m_html.isEmpty())
        return 0;
    for (const auto& [measured, height] : m_heights) {
        if (measured == width)
            return height;
    }
    // The document stays laid out at the width last asked for: a layout measures the width it
    // is about to give, so that is the width the text is drawn at next.
    layOutAt(width);
    const int height = cutOfLayout().height;
    if (m_heights.size() >= kRememberedWidths)
        m_heights.removeFirst();
    m_heights.append({width, height});
    return height;
}

QSize HtmlView::sizeHint() const
{
    // A hint never lays the text out: the layouts take the height from heightForWidth at the
    // width they give, and a hint asked before that would lay it out at a width never shown.
    const int w = width() > 0 ? width() : 300;
    if (m_html.isEmpty())
        return {w, 0};
    int height = fontMetrics().height();
    for (const auto& [measured, measuredHeight] : m_heights) {
        height = measuredHeight;
        if (measured == w)
            break;
    }
    return {w, height};
}

QSize HtmlView::minimumSizeHint() const
{
    return {0, 0};
}

void HtmlView::layoutChanged()
{
    m_heights.clear();
    m_cutWidth = -1;
    updateGeometry();
    update();
}

void HtmlView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Pictures that arrived while the text was hidden are laid out before it is painted.
    if (m_picturesDue && !m_pictureLayout.isActive())
        layOutPictures();
}

void HtmlView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        layoutChanged();
    }
}

void HtmlView::paintEvent(QPaintEvent* event)
{
    if (m_html.isEmpty())
        return;
    layOutAt(width());
    QPainter p(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    // Only what shows: a long text in a scroll area is drawn a screenful at a time, and no
    // further down than the lines it may show.
    const Cut& cut = cutAtWidth();
    context.clip = QRectF(event->rect()).intersected(QRectF(0, 0, width(), cut.height));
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
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPointF(x, cut.baseline), dots);
}
