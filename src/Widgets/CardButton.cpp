#include "Widgets/CardButton.h"

#include "Widgets/Theme.h"

#include <QLayout>
#include <QPainter>

namespace {
} // namespace

CardButton::CardButton(QWidget* parent) : QAbstractButton(parent), m_border(Theme::grey300)
{
    // The labels laid out on the card take their colours from it. A button's own are the push
    // buttons' white text on navy, which would leave them white on the card's white face.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CardButton::setFill(const QColor& fill)
{
    m_fill = fill;
    update();
}

void CardButton::setBorder(const QColor& border)
{
    m_border = border;
    update();
}

QSize CardButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QSize(100, 40);
}

QSize CardButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(0, 0);
}

void CardButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(m_border.isValid() ? QPen(m_border, 1) : QPen(Qt::NoPen));
    p.setBrush(isDown() ? m_fill.darker(105) : m_fill);
    p.drawRoundedRect(box, kRadius, kRadius);
}
