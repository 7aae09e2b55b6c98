#include "Widgets/BottomSheet.h"

#include "Widgets/Navigator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {
constexpr int kSlideMs = 200;
}

BottomSheet::BottomSheet(QWidget* content, double maxHeightShare, QWidget* parent)
    : Page(parent), m_content(content), m_panel(new QWidget(this)), m_maxShare(maxHeightShare),
      m_slide(new QVariantAnimation(this))
{
    m_panel->setObjectName(QStringLiteral("bottomSheetPanel"));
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

void BottomSheet::close()
{
    if (m_closing)
        return;
    m_closing = true;
    m_slide->stop();
    m_slide->setStartValue(m_panel->y() - (height() - m_panel->height()));
    m_slide->setEndValue(m_panel->height());
    m_slide->start();
}

int BottomSheet::panelHeight() const
{
    const int wanted = m_content->hasHeightForWidth()
                           ? m_content->heightForWidth(qMin(kMaxWidth, width()))
                           : m_content->sizeHint().height();
    return qMin(wanted, qRound(height() * m_maxShare));
}

void BottomSheet::place(int offset)
{
    const int w = qMin(kMaxWidth, width());
    const int h = panelHeight();
    m_panel->setGeometry((width() - w) / 2, height() - h + offset, w, h);
}

void BottomSheet::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (m_slide->state() != QAbstractAnimation::Running)
        place(m_closing ? panelHeight() : 0);
}

void BottomSheet::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Slides in once; coming back from a sheet pushed over it shows it where it stands.
    if (m_closing || m_shown)
        return;
    m_shown = true;
    m_slide->setStartValue(panelHeight());
    m_slide->setEndValue(0);
    m_slide->start();
    m_content->setFocus();
}

void BottomSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

void BottomSheet::mousePressEvent(QMouseEvent* event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}
