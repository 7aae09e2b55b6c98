/*
 * Paints the start pages' banners one page at a time and slides them round on a periodic timer.
 * setBanners turns stored paths into media addresses, sizes the page list with a copy of the last
 * banner before the first and a copy of the first after the last, and fetches each picture into
 * the slot of the same index. The timer's tick calls slideOn, a finished slide or drag lands in
 * settled, and startOrStop runs after each of these and on show, so the timer runs only while the
 * carousel is visible and holds two or more banners.
 */
#include "Screens/Start/BannerCarousel.h"

#include "platform/Platform.h"
#include "platform/WebFetcher.h"
#include "Session/Session.h"

#include <QEasingCurve>
#include <QPainter>
#include <QScrollBar>

namespace {
const QColor kPlaceholder(0xEE, 0xEE, 0xEE);

// Starts fast and settles slowly.
QEasingCurve fastOutSlowIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}
} // namespace

BannerCarousel::BannerCarousel(Fit fit, QWidget* parent)
    : PagedArea(parent), m_fit(fit), m_timer([this] { slideOn(); })
{
    setObjectName(QStringLiteral("bannerCarousel"));
    setAccessibleName(QStringLiteral("Banners"));
    // A banner dragged by hand stands its full time before the next slides in.
    connect(this, &PagedArea::grabbed, this, [this] { m_timer.stop(); });
    connect(this, &PagedArea::pageSettled, this, &BannerCarousel::settled);
}

void BannerCarousel::setBanners(const QList<std::optional<QString>>& storedPaths)
{
    QList<QUrl> addresses;
    for (const auto& path : storedPaths)
        addresses << QUrl(Session::mediaUrl(path.value_or(QStringLiteral("null"))));
    // An equal list returns at once, leaving the page in sight, the loaded pictures and the timer
    // as they were.
    if (addresses == m_addresses)
        return;
    m_addresses = addresses;
    // Every slot starts as a null image, which paints as the grey placeholder until its picture
    // arrives.
    m_images = QList<QImage>(addresses.size());
    // With 3 banners there are 5 pages: copy of banner 2, banners 0 to 2, copy of banner 0. One
    // banner gets 1 page and none gets 0.
    setPageCount(count() > 1 ? count() + 2 : count());
    showPage(pageOf(0));
    WebFetcher& fetcher = Platform::current().fetcher();
    for (int i = 0; i < addresses.size(); ++i) {
        const QUrl address = addresses.at(i);
        if (auto cached = fetcher.cachedPicture(address)) {
            m_images[i] = *cached;
            continue;
        }
        fetcher.fetchPicture(address, this, [this, i, address](const QImage& image) {
            // setBanners may have swapped the list before the reply comes, so a picture is kept
            // only if its slot still holds the address it was fetched for.
            if (i < m_addresses.size() && m_addresses.at(i) == address) {
                m_images[i] = image;
                viewport()->update();
            }
        });
    }
    startOrStop();
    viewport()->update();
}

int BannerCarousel::currentIndex() const
{
    return bannerOf(currentPage());
}

bool BannerCarousel::isSliding() const
{
    return isMoving();
}

int BannerCarousel::pageOf(int index) const
{
    return count() > 1 ? index + 1 : index;
}

int BannerCarousel::bannerOf(int page) const
{
    if (count() < 2)
        return page;
    // With 3 banners, page 0 gives (0 - 1 + 3) % 3 = 2, the copy of the last; page 4 gives 0, the
    // copy of the first; page 2 gives 1.
    return (page - 1 + count()) % count();
}

void BannerCarousel::setBannerHeight(int pixels)
{
    m_bannerHeight = pixels;
    viewport()->update();
}

void BannerCarousel::setClock(TickClock& clock)
{
    m_timer.setClock(clock);
    startOrStop();
}

void BannerCarousel::slideOn()
{
    // A window that is minimised may still count as visible to its widgets.
    if (count() < 2 || !isVisible() || window()->isMinimized() || isSliding())
        return;
    // The next page may be the copy at the end; settled then moves to the real banner.
    slideToPage(currentPage() + 1, kSlideMs, fastOutSlowIn());
}

void BannerCarousel::settled(int page)
{
    // Come to rest on a copy at either end, the banners stand on the banner itself, which looks
    // the same.
    const int banner = bannerOf(page);
    // With 3 banners a slide onto page 4 gives banner 0, whose own page is 1, so the view jumps to
    // page 1 without moving anything in sight.
    if (page != pageOf(banner))
        showPage(pageOf(banner));
    // This restarts the timer a drag stopped, with a full period before the next slide.
    startOrStop();
}

void BannerCarousel::startOrStop()
{
    if (isVisible() && count() > 1) {
        // A running timer is left alone so that a show or a settle does not push back its next
        // tick.
        if (!m_timer.isActive())
            m_timer.start(kSlideEveryMs);
    } else {
        m_timer.stop();
    }
}

void BannerCarousel::showEvent(QShowEvent* event)
{
    PagedArea::showEvent(event);
    startOrStop();
}

void BannerCarousel::hideEvent(QHideEvent* event)
{
    PagedArea::hideEvent(event);
    m_timer.stop();
}

void BannerCarousel::paintEvent(QPaintEvent*)
{
    if (m_addresses.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int width = pageWidth();
    const int height = viewport()->height();
    // A negative height means unset and takes the whole viewport; a set one is capped at the
    // viewport's height.
    const int bannerHeight = m_bannerHeight < 0 ? height : qMin(m_bannerHeight, height);
    const int shift = horizontalScrollBar()->value();
    // The one or two pages in sight.
    for (int page = shift / width; page <= (shift + width - 1) / width && page < pageCount();
         ++page)
        paintBanner(painter, bannerOf(page),
                    QRect(page * width - shift, (height - bannerHeight) / 2, width, bannerHeight));
}

void BannerCarousel::paintBanner(QPainter& painter, int index, const QRect& box) const
{
    const QImage& image = m_images.at(index);
    if (image.isNull()) {
        painter.fillRect(box, kPlaceholder);
        return;
    }
    if (m_fit == Fit::Stretch) {
        painter.drawImage(box, image);
        return;
    }
    // The part of the picture with the box's shape, as large as fits, from its middle.
    const QSizeF wanted = QSizeF(box.size()).scaled(image.size(), Qt::KeepAspectRatio);
    const QRectF source((image.width() - wanted.width()) / 2,
                        (image.height() - wanted.height()) / 2, wanted.width(), wanted.height());
    painter.drawImage(QRectF(box), image, source);
}
