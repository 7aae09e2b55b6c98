/*
 * Draws a three-quarter arc whose start angle a looping animation turns from 0 to 360 degrees
 * every 1200 ms, repainting at each step. The animation runs only between showEvent and hideEvent,
 * so a hidden circle costs no repaints.
 */
#include "Widgets/ProgressCircle.h"

#include "Widgets/Theme.h"

#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

ProgressCircle::ProgressCircle(QWidget* parent, int diameter)
    : QWidget(parent), m_diameter(diameter), m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("progressCircle"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_spin->setStartValue(0);
    m_spin->setEndValue(360);
    m_spin->setDuration(1200);
    // A loop count of -1 repeats without end; only hideEvent stops it.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toInt();
        update();
    });
}

QSize ProgressCircle::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 6;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(Theme::brandNavy, 4, Qt::SolidLine, Qt::RoundCap));
    // The start angle is negated, so as m_angle grows the arc's start moves clockwise, because Qt
    // counts angles counter-clockwise.
    p.drawArc(box, -m_angle * 16, 270 * 16);
}

void ProgressCircle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_spin->start();
}

void ProgressCircle::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_spin->stop();
}

QWidget* ProgressCircle::centred(ProgressCircle* circle)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->addWidget(circle, 0, Qt::AlignCenter);
    return area;
}
