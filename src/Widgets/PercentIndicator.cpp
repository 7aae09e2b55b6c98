/*
 * Draws a fixed-size ring with a line of text in its centre. An arc on the ring, starting at
 * twelve o'clock and running clockwise, covers a share between 0 and 1. Each setter stores its
 * value and schedules a repaint, and paintEvent reads all of them, so the setters can be called in
 * any order.
 */
#include "Widgets/PercentIndicator.h"

#include "Widgets/Theme.h"

#include <QPainter>

#include <algorithm>

PercentIndicator::PercentIndicator(int diameter, int lineWidth, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_lineWidth(lineWidth), m_progress(Theme::brandNavy),
      m_background(Theme::grey300), m_font(Theme::font(diameter / 4, QFont::Bold))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PercentIndicator::setPercent(double share)
{
    // Out-of-range shares are pinned, so 1.7 draws a full ring. The equality check then skips a
    // repaint when clamping yields the stored value again.
    share = std::clamp(share, 0.0, 1.0);
    if (share == m_share)
        return;
    m_share = share;
    update();
}

void PercentIndicator::setCenterText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void PercentIndicator::setColors(const QColor& progress, const QColor& background)
{
    m_progress = progress;
    m_background = background;
    update();
}

QSize PercentIndicator::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void PercentIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The ring's box is inset by the pen width so the stroke, centred on the outline, stays inside
    // the widget: 80 pixels wide with an 8-pixel pen gives a 72-pixel box offset by 4.
    const double side = std::min(width(), height()) - m_lineWidth;
    const QRectF ring((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(m_background, m_lineWidth));
    p.drawEllipse(ring);
    // At 0.25 the span is -1440 sixteenths, a quarter turn clockwise from the top.
    if (m_share > 0) {
        p.setPen(QPen(m_progress, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
        // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
        p.drawArc(ring, 90 * 16, -qRound(m_share * 360 * 16));
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(m_font);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}
