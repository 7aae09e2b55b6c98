/*
 * A widget that paints a white rounded card inside margins kept for its shadow. It tracks a
 * left-button press to shade the card and calls activate on a release inside the widget. The top
 * margin is 2 pixels smaller and the bottom margin 2 larger, matching the shadow's 2-pixel drop.
 */
#include "Widgets/ShadowCard.h"

#include "Widgets/Tappable.h"

#include <QMouseEvent>
#include <QPainter>

ShadowCard::ShadowCard(int radius, QWidget* parent) : QWidget(parent), m_radius(radius)
{
    setContentsMargins(kShadow, kShadow - 2, kShadow, kShadow + 2);
    setAttribute(Qt::WA_Hover);
}

QRect ShadowCard::cardRect() const
{
    return rect().adjusted(kShadow, kShadow - 2, -kShadow, -(kShadow + 2));
}

void ShadowCard::makeAction(const QString& name)
{
    makeTappable(this, name, [this] { activate(); });
}

void paintShadowCard(QPainter& p, const QRectF& card, int radius, bool pressed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow: a few widening, fading outlines a little below the card.
    p.setPen(Qt::NoPen);
    // Every outline is filled at alpha 10 over the larger ones, so the rim just outside the card,
    // covered by all four, is darkest and the outermost ring faintest.
    for (int i = ShadowCard::kShadow; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), radius + i, radius + i);
    }
    p.setBrush(pressed ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white));
    p.drawRoundedRect(card, radius, radius);
    p.restore();
}

void ShadowCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintShadowCard(p, cardRect(), m_radius, m_pressed);
}

void ShadowCard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void ShadowCard::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    // The release counts only after a left press on this widget, and anywhere in its rect, shadow
    // margins included.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        activate();
}
