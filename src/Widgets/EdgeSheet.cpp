#include "Widgets/EdgeSheet.h"

#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kSlideMs = 200;
const QColor kDim(0, 0, 0, 0x8A);
} // namespace

EdgeSheet::EdgeSheet(QWidget* content, const QString& panelName, QWidget* parent)
    : Page(parent), m_content(content), m_panel(new QWidget(this)),
      m_slide(new QVariantAnimation(this))
{
    m_panel->setObjectName(panelName);
    Theme::fillBackground(m_panel, Qt::white);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { place(v.toInt()); });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        if (m_closing)
            Navigator::current().popIfTop(this);
    });
}

void EdgeSheet::close()
{
    if (m_closing)
        return;
    m_closing = true;
    m_slide->stop();
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(travel());
    m_slide->start();
}

void EdgeSheet::dragTo(int offset)
{
    if (m_closing)
        return;
    m_slide->stop();
    place(std::clamp(offset, 0, travel()));
}

void EdgeSheet::endDrag()
{
    if (m_closing)
        return;
    if (m_offset * 3 > travel()) {
        close();
        return;
    }
    m_slide->stop();
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(0);
    m_slide->start();
}

bool EdgeSheet::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

void EdgeSheet::place(int offset)
{
    m_offset = offset;
    m_panel->setGeometry(panelGeometry(offset));
}

void EdgeSheet::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (m_slide->state() != QAbstractAnimation::Running)
        place(m_closing ? travel() : 0);
}

void EdgeSheet::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Slides in once; coming back from a page pushed over it shows it where it stands.
    if (m_closing || m_shown)
        return;
    m_shown = true;
    m_slide->setStartValue(travel());
    m_slide->setEndValue(0);
    m_slide->start();
}

void EdgeSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kDim);
}

void EdgeSheet::mousePressEvent(QMouseEvent* event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}
