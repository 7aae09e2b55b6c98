#include "Widgets/HtmlView.h"

#include "platform/Platform.h"
#include "Widgets/HtmlBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

QString HtmlView::bounded(const QString& html)
{
    return HtmlBounds::boundedHtml(html);
}

namespace {
// Where a picture of the text comes from, read as Qt's own picture handler reads the name.
QUrl pictureAddress(const QTextImageFormat& format)
{
    QString name = format.name();
    if (name.startsWith(QLatin1String(":/")))
        name.prepend(QLatin1String("qrc"));
    return QUrl(name);
}

// The size a picture stored at `own` pixels shows at, in logical pixels: as the text gives it,
// and no wider than the page.
QSizeF shownPictureSize(const QTextImageFormat& format, const QSizeF& own, qreal pageWidth)
{
    const QSizeF shown = HtmlBounds::pictureSize(format, own);
    return pageWidth > 0 && shown.width() > pageWidth ? shown * (pageWidth / shown.width()) : shown;
}

QSize pixelsOf(const QSizeF& logical, qreal ratio)
{
    return {std::max(1, qRound(logical.width() * ratio)),
            std::max(1, qRound(logical.height() * ratio))};
}

qint64 pixelCount(const QImage& picture)
{
    return picture.isNull() ? 0 : qint64(picture.width()) * picture.height();
}
} // namespace

SafeTextDocument::SafeTextDocument(QObject* parent) : QTextDocument(parent)
{
    setUndoRedoEnabled(false);
    documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

void SafeTextDocument::read(const QString& html)
{
    delete m_text;
    m_text = new QObject(this);
    m_kept.clear();
    m_stored.clear();
    m_asked.clear();
    m_pending.clear();
    m_refused.clear();
    m_keptPixels = 0;
    m_reading = true;
    setHtml(html);
    m_reading = false;
}

void SafeTextDocument::setPictureRoom(qreal ratio, qint64 pixels)
{
    m_ratio = ratio > 0 ? ratio : 1.0;
    m_roomPixels = pixels;
}

QSizeF SafeTextDocument::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QTextImageFormat picture = format.toImageFormat();
    const QUrl address = pictureAddress(picture);
    auto shown = [&] {
        // Until it is here, a picture takes the room of one pixel in the shape the text gives.
        return shownPictureSize(picture, QSizeF(m_stored.value(address, QSize(1, 1))), textWidth());
    };
    if (m_reading || !WebFetcher::isWebAddress(address) || m_refused.contains(address) ||
        m_pending.contains(address))
        return shown();
    const auto kept = m_kept.constFind(address);
    if (kept == m_kept.cend()) {
        ask(address, picture);
        return shown();
    }
    // Shown larger than it is kept (a wider page, or another place in the text that gives it a
    // larger size): asked for again at that size, once.
    const QSize wanted = pixelsOf(shown(), m_ratio).boundedTo(m_stored.value(address));
    const QSize asked = m_asked.value(address);
    if ((wanted.width() > kept->width() + 1 || wanted.height() > kept->height() + 1) &&
        (wanted.width() > asked.width() || wanted.height() > asked.height())) {
        m_asked.insert(address, wanted.expandedTo(asked));
        ask(address, picture);
    }
    return shown();
}

void SafeTextDocument::ask(const QUrl& address, const QTextImageFormat& format)
{
    WebFetcher& fetcher = Platform::current().fetcher();
    // Runs on a decoding thread too: it holds copies only.
    const WebFetcher::PictureSize size = [format, page = textWidth(),
                                          ratio = m_ratio](const QSize& stored) {
        return pixelsOf(shownPictureSize(format, QSizeF(stored), page), ratio);
    };
    // A picture in memory is laid out by the layout that asks for it, as if it had always been
    // there: a text shown again shows its pictures at once.
    if (const auto cached = fetcher.cachedPicture(address, size)) {
        keep(address, *cached);
        return;
    }
    m_pending.insert(address);
    fetcher.fetchPicture(
        address, m_text,
        [this, address](const QImage& picture) {
            m_pending.remove(address);
            if (keep(address, picture))
                Q_EMIT pictureArrived();
        },
        size);
}

bool SafeTextDocument::keep(const QUrl& address, const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QImage kept = m_kept.value(address);
    if (kept.size() == picture.size())
        return false;
    const qint64 pixels = m_keptPixels - pixelCount(kept) + pixelCount(picture);
    if (pixels > m_roomPixels) {
        if (kept.isNull())
            m_refused.insert(address);
        return false;
    }
    m_kept.insert(address, picture);
    const QSize stored = Platform::current().fetcher().storedSize(address);
    m_stored.insert(address, stored.isValid() ? stored : picture.size());
    m_keptPixels = pixels;
    return true;
}

void SafeTextDocument::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                  const QTextFormat& format)
{
    const QImage picture = m_kept.value(pictureAddress(format.toImageFormat()));
    if (picture.isNull())
        return;
    // Kept at the size it shows at, but drawn smaller on a page made narrower since.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, picture, picture.rect());
    painter->restore();
}

QVariant SafeTextDocument::loadResource(int type, const QUrl&)
{
    if (type != ImageResource)
        return {};
    // The text's pictures are kept and drawn by this document; what else asks for a picture gets
    // a transparent stand-in: given nothing, the rich text engine would read the name as a local
    // file itself.
    QImage placeholder(1, 1, QImage::Format_ARGB32);
    placeholder.fill(Qt::transparent);
    return placeholder;
}

HtmlView::HtmlView(QWidget* parent)
    : QWidget(parent), m_document(new SafeTextDocument(this)),
      m_pictureLayout([this] { layOutPictures(); })
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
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
    const qreal ratio = devicePixelRatioF();
    const QSize screenPixels = screen() ? screen()->size() * ratio : QSize(1920, 1080);
    m_document->setPictureRoom(ratio, qint64(kPictureScreens) * screenPixels.width() *
                                          screenPixels.height());
    // A layout at a new width is a whole one, with every picture that has arrived.
    m_document->setTextWidth(width);
    m_laidOutWidth = width;
    m_picturesDue = false;
}

void HtmlView::pictureArrived()
{
    m_picturesDue = true;
    if (isVisible() && !m_pictureLayout.isActive())
        m_pictureLayout.start(m_pictureLayoutGapMs);
}

void HtmlView::layOutPictures()
{
    m_pictureLayout.stop();
    if (!m_picturesDue || !isVisible())
        return;
    m_picturesDue = false;
    QElapsedTimer clock;
    clock.start();
    // The document lays itself out again at once when told its contents changed.
    if (m_laidOutWidth >= 0)
        m_document->markContentsDirty(0, m_document->characterCount());
    layoutChanged();
    m_pictureLayoutGapMs =
        int(std::max<qint64>(kPictureLayoutGapMs, kPictureLayoutWait * clock.elapsed()));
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
