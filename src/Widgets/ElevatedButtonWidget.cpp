/*
 * Paints a fixed-height rounded button itself in a fill chosen from its label. It darkens the fill
 * while pressed and lightens it on hover, and draws the label centred in white. It sizes itself to
 * the label's width.
 */
#include "Widgets/ElevatedButtonWidget.h"

#include "Widgets/Theme.h"

#include <QPainter>

namespace {
constexpr int kPadding = 16;
constexpr int kRadius = 4;
} // namespace

ElevatedButtonWidget::ElevatedButtonWidget(const QString& label, std::function<void()> onPressed,
                                           QWidget* parent)
    : QPushButton(parent)
{
    setLabel(label);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Without an action the button stays disabled, is painted grey and connects no click.
    setEnabled(bool(onPressed));
    if (onPressed)
        connect(this, &QPushButton::clicked, this,
                [onPressed = std::move(onPressed)] { onPressed(); });
}

void ElevatedButtonWidget::setLabel(const QString& label)
{
    // Only the exact label "Analyse" gets orange; any other text, even with other letter case,
    // gets navy.
    m_background = label == QLatin1String("Analyse") ? Theme::analyseOrange : Theme::brandNavy;
    setText(label);
    updateGeometry();
    update();
}

QSize ElevatedButtonWidget::sizeHint() const
{
    // The label's advance plus 16 pixels on each side: an 80-pixel label gives 112 by 30.
    return {fontMetrics().horizontalAdvance(text()) + 2 * kPadding, kHeight};
}

void ElevatedButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = isEnabled() ? m_background : Theme::grey400;
    // A pressed button darkens even while hovered, since the press is checked first.
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse())
        fill = fill.lighter(110);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
