/*
 * A button that shows a picture and, when clicked, asks the platform's link opener to launch its
 * stored address. It also defines a painted symbol: a blue disc with three white dots joined by
 * two lines. The button's size hint is the picture plus a pad on each side, and it paints the
 * picture centred.
 */
#include "Widgets/LinkPicture.h"

#include "platform/Platform.h"
#include "Widgets/Theme.h"

#include <QPainter>

namespace {
const QColor kSocialBlue = Theme::argb(0xFF1E6FD9);
constexpr int kPad = 3;
} // namespace

LinkPicture::LinkPicture(SharpPicture picture, QString address, const QString& name,
                         QWidget* parent)
    : QAbstractButton(parent), m_picture(std::move(picture)), m_address(std::move(address))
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
    // With kPad at 3, a 24 by 24 picture asks for 30 by 30.
    return m_picture.size() + QSize(2 * kPad, 2 * kPad);
}

void LinkPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QSize picture = m_picture.size();
    // Integer halves: at width 30 and a 24-wide picture, the picture starts at x = 3.
    const QRect box(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2),
                    picture);
    m_picture.paint(p, box);
}

SharpPicture socialProfileSymbol(int size)
{
    return SharpPicture::painted(QSize(size, size), [](QPainter& p, const QRectF& box) {
        p.translate(box.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(kSocialBlue);
        p.drawEllipse(QRectF(QPointF(0, 0), box.size()));
        // The rest is drawn on a 24-unit grid. At size 48 each unit is 2 pixels, and the 1.6 pen
        // widens with it.
        p.scale(box.width() / 24.0, box.height() / 24.0);
        p.setPen(QPen(Qt::white, 1.6));
        p.drawLine(QPointF(8, 12), QPointF(16, 7.5));
        p.drawLine(QPointF(8, 12), QPointF(16, 16.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The dots sit on the line ends, covering where the lines meet.
        for (const QPointF& dot : {QPointF(8, 12), QPointF(16, 7.5), QPointF(16, 16.5)})
            p.drawEllipse(dot, 2.4, 2.4);
    });
}
