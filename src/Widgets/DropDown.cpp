#include "Widgets/DropDown.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>

#include <algorithm>

DropDown::DropDown(const Look& look, QWidget* parent) : QComboBox(parent)
{
    setCursor(Qt::PointingHandCursor);
    // The open list's frame is a window of the box's own. Under a style sheet, Qt leaves a frame
    // with no sheet of its own unstyled, but still files what it looked up for it each time the
    // box's style changes, under the frame, and never lets that go when the frame goes: every
    // drop-down made would keep it as long as the client runs. A sheet of the frame's own, which
    // styles nothing, has Qt let it go with the frame.
    view()->window()->setStyleSheet(QStringLiteral("/* the open list's frame: no rules */"));
    setLook(look);
    // The hint and a choice may be drawn in colours of their own.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (m_look.hint.isValid())
            applyLook();
    });
}

void DropDown::setLook(const Look& look)
{
    m_look = look;
    applyLook();
}

void DropDown::applyLook()
{
    const Look& look = m_look;
    const QColor text = currentIndex() < 0 && look.hint.isValid() ? look.hint : look.text;
    const QString border =
        look.border.isValid()
            ? QStringLiteral("1px solid %1").arg(look.border.name(QColor::HexArgb))
            : QStringLiteral("none");
    // The arrow's room is given to a drop-down part that draws nothing: the style's own would
    // draw a frame of its own over the border and a small arrow in the palette's button text.
    setStyleSheet(
        QStringLiteral("QComboBox { background: %1; color: %2; border: %3; border-radius: %4px;"
                       " padding: %5px %6px; }"
                       "QComboBox::drop-down { subcontrol-origin: padding;"
                       " subcontrol-position: center right; width: %7px; border: none;"
                       " background: transparent; }"
                       "QComboBox::down-arrow { image: none; }")
            .arg(look.background.name(QColor::HexArgb), text.name(QColor::HexArgb), border)
            .arg(look.radius)
            .arg(look.paddingY)
            .arg(look.paddingX)
            .arg(look.arrowSize));
    updateGeometry();
    update();
}

QRect DropDown::arrowRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

int DropDown::wholeWidth() const
{
    const QFontMetrics metrics(font());
    int text = metrics.horizontalAdvance(placeholderText());
    for (int i = 0; i < count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(itemText(i)));
    // What the box takes beside its text (border, padding, the arrow's room) is the same at any
    // width: measured on a box wide enough for all of it.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, std::max(height(), metrics.height()));
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The entry is written a pixel in from each side of its field.
    return text + 2 + option.rect.width() - field.width();
}

void DropDown::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The arrow of a drop-down menu: a triangle pointing down, as wide as ten twenty-fourths of
    // its icon and half as high, in the middle of its room.
    const QRectF room = arrowRect();
    const qreal size = std::min<qreal>(m_look.arrowSize, room.height());
    const qreal half = size * 5 / 24;
    const QPointF centre = room.center() + QPointF(0, half / 2);
    QPainterPath arrow;
    arrow.moveTo(centre + QPointF(-half, -half));
    arrow.lineTo(centre + QPointF(half, -half));
    arrow.lineTo(centre + QPointF(0, 0));
    arrow.closeSubpath();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? m_look.arrow : m_look.arrow.lighter(160));
    p.drawPath(arrow);
}
