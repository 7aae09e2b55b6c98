#include "Widgets/LinkPicture.h"

#include "platform/Platform.h"
#include "Widgets/Theme.h"

#include <QPainter>

namespace {
const QColor kSocialBlue = Theme::argb(0xFF1E6FD9);
constexpr int kPad = 3;
} // namespace

LinkPicture::LinkPicture(const QPixmap& picture, QString address, const QString& name,
                         QWidget* parent)
    : QAbstractButton(parent), m_picture(picture), m_address(std::move(address))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    setToolTip(name);
    connect(this, &QAbstractButton::clicked, this,
            [this] { Platform::current().links().launch(m_address, LinkOpener::Source::Setting); });
}

QSize LinkPicture::sizeHint() const
{
    const QSize picture = m_picture.deviceIndependentSize().toSize();
    return picture + QSize(2 * kPad, 2 * kPad);
}

void LinkPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize picture = m_picture.deviceIndependentSize().toSize();
    const QRect box(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2),
                    picture);
    p.drawPixmap(box, m_picture);
}

QPixmap socialProfileSymbol(int size)
{
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kSocialBlue);
    p.drawEllipse(QRectF(0, 0, size, size));
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(8, 12), QPointF(16, 7.5));
    p.drawLine(QPointF(8, 12), QPointF(16, 16.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF& dot : {QPointF(8, 12), QPointF(16, 7.5), QPointF(16, 16.5)})
        p.drawEllipse(dot, 2.4, 2.4);
    return pixmap;
}
