/*
 * Shows one picture from the media store, found by its address. A cached copy shows at once;
 * otherwise the widget paints a grey placeholder until the fetch answers. In full-width mode the
 * height follows the picture's aspect, so a new image of another size triggers a new layout.
 */
#include "Screens/Courses/CoursePicture.h"

#include "platform/Platform.h"
#include "Session/Session.h"

#include <QPainter>

namespace {
const QColor kPlaceholder(0xEE, 0xEE, 0xEE);
// The shape a full-width picture takes before it has arrived.
constexpr double kPlaceholderAspect = 16.0 / 9.0;
} // namespace

CoursePicture::CoursePicture(Fit fit, QWidget* parent) : QWidget(parent), m_fit(fit)
{
    if (m_fit == Fit::FullWidth) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
}

void CoursePicture::setStoredPath(const std::optional<QString>& path)
{
    const QUrl address = path && !path->isEmpty() ? QUrl(Session::mediaUrl(*path)) : QUrl();
    // Setting the same address again does nothing, unless the picture has not arrived yet; in that
    // case it is asked for again.
    if (address == m_address && (hasPicture() || address.isEmpty()))
        return;
    m_address = address;
    WebFetcher& fetcher = Platform::current().fetcher();
    // A row shown again for another course must not keep the last one's picture in the meantime.
    showImage(address.isEmpty() ? QImage() : fetcher.cachedPicture(address).value_or(QImage()));
    if (address.isEmpty() || hasPicture())
        return;
    fetcher.fetchPicture(address, this, [this, address](const QImage& image) {
        // A reply is dropped if the widget has been given another path in the meantime, for
        // example after its row was rebound.
        if (address == m_address)
            showImage(image);
    });
}

void CoursePicture::showImage(const QImage& image)
{
    const bool reshaped = m_fit == Fit::FullWidth && image.size() != m_image.size();
    m_image = image;
    if (reshaped)
        updateGeometry();
    update();
}

int CoursePicture::heightForWidth(int width) const
{
    if (m_fit != Fit::FullWidth)
        return QWidget::heightForWidth(width);
    // For example, an 800×400 picture gives an aspect of 2, so a width of 320 asks for a height of
    // 160. With no picture yet, the 16:9 shape gives 180.
    const double aspect = m_image.isNull() || m_image.height() == 0
                              ? kPlaceholderAspect
                              : double(m_image.width()) / m_image.height();
    return qRound(width / aspect);
}

QSize CoursePicture::sizeHint() const
{
    if (m_fit != Fit::FullWidth)
        return QWidget::sizeHint();
    const int w = width() > 0 ? width() : 320;
    return {w, heightForWidth(w)};
}

void CoursePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_image.isNull()) {
        p.fillRect(rect(), kPlaceholder);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_image);
}
