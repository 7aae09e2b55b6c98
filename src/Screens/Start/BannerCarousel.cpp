#include "Screens/Start/BannerCarousel.h"

#include "platform/Platform.h"
#include "platform/WebFetcher.h"
#include "Session/Session.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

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
    : QWidget(parent), m_fit(fit), m_timer([this] { slideOn(); }),
      m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("bannerCarousel"));
    setAccessibleName(QStringLiteral("Banners"));
    m_slide->setDuration(kSlideMs);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setEasingCurve(fastOutSlowIn());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        m_current = (m_current + 1) % qMax(1, count());
        m_progress = 0.0;
        update();
    });
}

void BannerCarousel::setBanners(const QList<std::optional<QString>>& storedPaths)
{
    QList<QUrl> addresses;
    for (const auto& path : storedPaths)
        addresses << QUrl(Session::mediaUrl(path.value_or(QStringLiteral("null"))));
    if (addresses == m_addresses)
        return;
    m_slide->stop();
    m_addresses = addresses;
    m_images = QList<QImage>(addresses.size());
    m_current = 0;
    m_progress = 0.0;
    WebFetcher& fetcher = Platform::current().fetcher();
    for (int i = 0; i < addresses.size(); ++i) {
        const QUrl address = addresses.at(i);
        if (auto cached = fetcher.cachedPicture(address)) {
            m_images[i] = *cached;
            continue;
        }
        fetcher.fetchPicture(address, this, [this, i, address](const QImage& image) {
            if (i < m_addresses.size() && m_addresses.at(i) == address) {
                m_images[i] = image;
                update();
            }
        });
    }
    startOrStop();
    update();
}

bool BannerCarousel::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

void BannerCarousel::setBannerHeight(int pixels)
{
    m_bannerHeight = pixels;
    update();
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
    m_slide->start();
}

void BannerCarousel::startOrStop()
{
    if (isVisible() && count() > 1) {
        if (!m_timer.isActive())
            m_timer.start(kSlideEveryMs);
    } else {
        m_timer.stop();
    }
}

void BannerCarousel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startOrStop();
}

void BannerCarousel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void BannerCarousel::paintEvent(QPaintEvent*)
{
    if (m_addresses.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int bannerHeight = m_bannerHeight < 0 ? height() : qMin(m_bannerHeight, height());
    const QRect box(0, (height() - bannerHeight) / 2, width(), bannerHeight);
    const int shift = qRound(m_progress * width());
    paintBanner(painter, m_current, box.translated(-shift, 0));
    if (shift > 0)
        paintBanner(painter, (m_current + 1) % count(), box.translated(width() - shift, 0));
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
