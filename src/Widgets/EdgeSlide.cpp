/*
 * Moves a panel's offset by animation or by drag and hands each offset to the placing callback. It
 * keeps the last offset in m_offset. Once slideOut starts, m_closing blocks every later move, and
 * the animation's end emits closed.
 */
#include "Widgets/EdgeSlide.h"

#include <QVariantAnimation>

#include <algorithm>

EdgeSlide::EdgeSlide(std::function<void(int)> placePanel, std::function<int()> travel,
                     QObject* parent)
    : QObject(parent), m_place(std::move(placePanel)), m_travel(std::move(travel)),
      m_slide(new QVariantAnimation(this))
{
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { place(v.toInt()); });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        if (m_closing)
            Q_EMIT closed();
    });
}

void EdgeSlide::slideIn()
{
    if (m_closing)
        return;
    // Places the panel out of sight first, so the slide starts from there rather than from its old
    // offset.
    place(m_travel());
    slideTo(0);
}

void EdgeSlide::slideOut()
{
    if (m_closing)
        return;
    m_closing = true;
    slideTo(m_travel());
}

void EdgeSlide::dragTo(int offset)
{
    if (m_closing)
        return;
    m_slide->stop();
    place(std::clamp(offset, 0, m_travel()));
}

void EdgeSlide::endDrag()
{
    if (m_closing)
        return;
    // With a travel of 300, an offset of 101 gives 303 > 300 and slides out, while 100 gives
    // exactly 300 and slides back in.
    if (m_offset * 3 > m_travel())
        slideOut();
    else
        slideTo(0);
}

void EdgeSlide::settle()
{
    if (!isSliding())
        place(m_closing ? m_travel() : std::min(m_offset, m_travel()));
}

bool EdgeSlide::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

void EdgeSlide::slideTo(int offset)
{
    m_slide->stop();
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(offset);
    m_slide->start();
}

void EdgeSlide::place(int offset)
{
    m_offset = offset;
    m_place(offset);
}
