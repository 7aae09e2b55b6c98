#include "Widgets/SideSheet.h"

#include "Widgets/Navigator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {
constexpr int kSlideMs = 200;
}

SideSheet::SideSheet(int panelWidth, QWidget* content, QWidget* parent)
    : Page(parent), m_width(panelWidth), m_panel(new QWidget(this)),
      m_slide(new QVariantAnimation(this))
{
    m_panel->setObjectName(QStringLiteral("sideSheetPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(palette);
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

void SideSheet::close()
{
    if (m_closing)
        return;
    m_closing = true;
    m_slide->stop();
    m_slide->setStartValue(m_panel->x() - (width() - m_panel->width()));
    m_slide->setEndValue(m_panel->width());
    m_slide->start();
}

void SideSheet::place(int offset)
{
    const int w = qMin(m_width, width());
    m_panel->setGeometry(width() - w + offset, 0, w, height());
}

void SideSheet::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (m_slide->state() != QAbstractAnimation::Running)
        place(m_closing ? m_width : 0);
}

void SideSheet::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Slides in once; coming back from a page pushed over it shows it where it stands.
    if (m_closing || m_shown)
        return;
    m_shown = true;
    m_slide->setStartValue(qMin(m_width, width()));
    m_slide->setEndValue(0);
    m_slide->start();
}

void SideSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

void SideSheet::mousePressEvent(QMouseEvent* event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}
