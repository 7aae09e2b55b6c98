/*
 * Describes a picture by kind and logical size and renders it at whatever device pixel ratio it is
 * drawn at. File pictures are scaled once per pixel size and kept in Qt's pixmap cache. Covering
 * pictures are decoded straight at a size that fills the box and then cropped, and painted ones
 * call a callback. PictureKeeper, attached to a QLabel, redraws the label's pixmap when the
 * label's ratio changes. PaintedIconEngine turns a paint callback into a QIcon that keeps a few
 * drawn sizes.
 */
#include "Widgets/SharpPicture.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace {

// How many device pixels `logical` takes at `ratio`: never none, so that a picture laid out
// with no room is still a picture.
QSize devicePixels(const QSizeF& logical, qreal ratio)
{
    // Each side is rounded and then raised to at least 1: 0.4 by 10 logical pixels at ratio 1.5
    // gives 1 by 15.
    return {qMax(1, qRound(logical.width() * ratio)), qMax(1, qRound(logical.height() * ratio))};
}

QPixmap readFile(const QString& file, const QSize& pixels)
{
    // Straight from the stored pixels to the pixels shown, in one smooth step, as a pixmap: its
    // colours scale premultiplied, which keeps the edges of a transparent picture free of fringes.
    const QPixmap source(file);
    // A file that fails to load comes back null, and one already at the wanted size comes back
    // unscaled.
    if (source.isNull() || source.size() == pixels)
        return source;
    return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap readCovering(const QString& file, const QSize& pixels)
{
    QImageReader reader(file);
    const QSize stored = reader.size();
    if (stored.isEmpty())
        return {};
    // The stored size is scaled just enough to cover the target: a 400x200 file for 100x100
    // decodes at 200x100, and the copy keeps its top-left 100x100.
    reader.setScaledSize(stored.scaled(pixels, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image.copy(QRect(QPoint(0, 0), pixels)));
}

QPixmap paintedPixmap(const SharpPicture::Paint& paint, const QSizeF& logical, qreal ratio)
{
    // The pixmap has the device size and a device pixel ratio, so the painter works in logical
    // units and the callback gets the logical box.
    QPixmap pixmap(devicePixels(logical, ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()));
    return pixmap;
}

// Re-draws the picture of a label when the label paints at a device pixel ratio other than the
// one its picture was drawn for.
class PictureKeeper : public QObject {
public:
    explicit PictureKeeper(QLabel* label) : QObject(label), m_label(label)
    {
        label->installEventFilter(this);
    }

    void show(const SharpPicture& picture)
    {
        m_picture = picture;
        draw();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint or a screen change is when a new ratio shows. Redrawing here, before the label
        // handles the event, lets that paint use the new pixmap.
        if (watched == m_label &&
            (event->type() == QEvent::Paint || event->type() == QEvent::ScreenChangeInternal)) {
            const QPixmap shown = m_label->pixmap();
            // Only the picture put there here, not one set since or a cleared label.
            if (!shown.isNull() && shown.cacheKey() == m_shownKey &&
                !qFuzzyCompare(shown.devicePixelRatio(), m_label->devicePixelRatioF()))
                draw();
        }
        // The event is never consumed; the label still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    void draw()
    {
        // A null picture clears the label and zeroes the key, leaving the filter nothing of its
        // own to redraw.
        if (m_picture.isNull()) {
            m_label->clear();
            m_shownKey = 0;
            return;
        }
        m_label->setPixmap(m_picture.pixmap(m_label->devicePixelRatioF()));
        // The key is read back from the label, since the filter later compares against what the
        // label returns.
        m_shownKey = m_label->pixmap().cacheKey();
    }

    QLabel* m_label;
    SharpPicture m_picture;
    qint64 m_shownKey = 0;
};

class PaintedIconEngine : public QIconEngine {
public:
    PaintedIconEngine(SharpPicture::Paint paint, const QSize& largest)
        : m_paint(std::move(paint)), m_largest(largest)
    {
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(m_paint, m_largest); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The icon never grows past m_largest, and a smaller request keeps its proportions: 48x24
        // asked for at 20x20 gives 20x10.
        if (m_largest.width() <= size.width() && m_largest.height() <= size.height())
            return m_largest;
        return m_largest.scaled(size, Qt::KeepAspectRatio);
    }

    // Through a pixmap, as for any icon: a painting may clear what it does not fill.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 16x16 rect on a ratio-2 device is drawn from a 32x32 pixmap.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels: the logical size asked for times `scale`.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        if (scale <= 0)
            scale = 1.0;
        // The device size is turned back into a logical one and capped by actualSize. The key
        // joins that size, the ratio and the mode, so each size and look is painted once.
        const QSizeF logical = QSizeF(actualSize((QSizeF(size) / scale).toSize(), mode, state));
        const QString key = QStringLiteral("%1x%2@%3/%4")
                                .arg(logical.width())
                                .arg(logical.height())
                                .arg(scale)
                                .arg(int(mode));
        if (auto it = m_drawn.constFind(key); it != m_drawn.constEnd())
            return *it;
        QPixmap pixmap = paintedPixmap(m_paint, logical, scale);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const qreal ratio = pixmap.devicePixelRatio();
            // The style's generated pixmap for this mode takes the plain drawing as its base, and
            // the ratio is set on the result again so it draws at the same logical size.
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            pixmap.setDevicePixelRatio(ratio);
        }
        // A few sizes and ratios at most: a button's, its disabled look, another screen's.
        if (m_drawn.size() >= 8)
            m_drawn.clear();
        m_drawn.insert(key, pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_largest}; }

private:
    SharpPicture::Paint m_paint;
    QSize m_largest;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

SharpPicture SharpPicture::file(const QString& file, const QSize& size)
{
    SharpPicture picture;
    picture.m_kind = Kind::File;
    picture.m_file = file;
    picture.m_size = size;
    return picture;
}

SharpPicture SharpPicture::fitted(const QString& file, const QSize& box)
{
    // An unreadable file has an empty size, and then the box is used as it stands.
    const QSize stored = sourceSize(file);
    return SharpPicture::file(file,
                              stored.isEmpty() ? box : stored.scaled(box, Qt::KeepAspectRatio));
}

SharpPicture SharpPicture::toHeight(const QString& file, int height)
{
    const QSize stored = sourceSize(file);
    // The width follows the file's proportions: a 300x100 file at height 40 gets width 120, and an
    // unreadable file a square.
    const int width =
        stored.isEmpty() ? height : qRound(qreal(stored.width()) * height / stored.height());
    return SharpPicture::file(file, QSize(width, height));
}

SharpPicture SharpPicture::toWidth(const QString& file, int width)
{
    const QSize stored = sourceSize(file);
    const int height =
        stored.isEmpty() ? width : qRound(qreal(stored.height()) * width / stored.width());
    return SharpPicture::file(file, QSize(width, height));
}

SharpPicture SharpPicture::covering(const QString& file, const QSize& size)
{
    // A covering picture differs from a file picture only in kind, which sends pixmap() to
    // readCovering.
    SharpPicture picture = SharpPicture::file(file, size);
    picture.m_kind = Kind::Cover;
    return picture;
}

SharpPicture SharpPicture::painted(const QSize& size, Paint paint)
{
    SharpPicture picture;
    picture.m_kind = Kind::Painted;
    picture.m_size = size;
    picture.m_paint = std::move(paint);
    return picture;
}

SharpPicture SharpPicture::icon(const QIcon& icon, const QSize& size)
{
    // The icon is captured by value and painted into the logical box rounded outward to whole
    // pixels.
    return painted(size, [icon](QPainter& painter, const QRectF& box) {
        icon.paint(&painter, box.toAlignedRect());
    });
}

bool SharpPicture::isNull() const
{
    // A picture with no kind or an empty size is null, and every render path returns nothing for
    // it.
    return m_kind == Kind::None || m_size.isEmpty();
}

QPixmap SharpPicture::pixmap(qreal ratio) const
{
    if (isNull())
        return {};
    if (ratio <= 0)
        ratio = 1.0;
    const QSize pixels = devicePixels(m_size, ratio);
    QPixmap pixmap;
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Painted:
        // Painted pictures are drawn afresh on each call and never cached.
        return paintedPixmap(m_paint, m_size, ratio);
    case Kind::Cover:
        pixmap = readCovering(m_file, pixels);
        break;
    case Kind::File: {
        // The key names the file, the pixel size and the ratio, so one file shown at two sizes is
        // cached twice. The ratio is set before insertion, so a cache hit needs no fix-up.
        const QString key = QStringLiteral("sharp/%1/%2x%3@%4")
                                .arg(m_file)
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(ratio);
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = readFile(m_file, pixels);
        if (pixmap.isNull())
            return {};
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    }
    // Only covering pictures get here, and their pixmap may be null if the file could not be read.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void SharpPicture::paint(QPainter& painter, const QRectF& box) const
{
    if (isNull())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap drawn = pixmap(ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole pixmap is drawn into box, scaled when box differs from the picture's logical size.
    painter.drawPixmap(box, drawn, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
    painter.restore();
}

void SharpPicture::paintFromSource(QPainter& painter, const QRectF& box) const
{
    // Anything but a non-null file picture falls back to paint().
    if (m_kind != Kind::File || isNull())
        return paint(painter, box);
    // Read through the pixmap cache, which keeps one copy of the file for every place it shows.
    const QPixmap source(m_file);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // The full stored image is drawn into box, and the painter does the scaling at whatever ratio
    // it paints.
    painter.drawPixmap(box, source, QRectF(source.rect()));
    painter.restore();
}

QSize SharpPicture::sourceSize(const QString& file)
{
    // Sizes, empty ones for unreadable files included, stay for the life of the process, so each
    // file's header is read once.
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(file);
    if (it == sizes.constEnd())
        it = sizes.insert(file, QImageReader(file).size());
    return *it;
}

void showPicture(QLabel* label, const SharpPicture& picture)
{
    PictureKeeper* keeper = nullptr;
    // The keeper is looked up among the label's children, so repeated calls reuse one filter
    // instead of stacking them.
    for (QObject* child : label->children()) {
        if ((keeper = dynamic_cast<PictureKeeper*>(child)))
            break;
    }
    if (!keeper)
        keeper = new PictureKeeper(label);
    keeper->show(picture);
}

void showIcon(QLabel* label, const QIcon& icon, int size)
{
    showPicture(label, SharpPicture::icon(icon, QSize(size, size)));
}

QIcon paintedIcon(SharpPicture::Paint paint, const QSize& largest)
{
    return QIcon(new PaintedIconEngine(std::move(paint), largest));
}
