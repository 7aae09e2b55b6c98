#include "Widgets/HtmlView.h"

#include "platform/Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QSet>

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
    m_document->setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(colour.name()));
    m_document->setHtml(m_html);
    relayout();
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
    const int h = int(std::ceil(m_document->size().height()));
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
    m_document->setTextWidth(width());
    updateGeometry();
    update();
}

void HtmlView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_document->setTextWidth(width());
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
    context.clip = rect();
    m_document->documentLayout()->draw(&p, context);
}
