#include "Widgets/EdgeSheet.h"

#include "Widgets/EdgeSlide.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"
#include "Widgets/TouchScroll.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace {
const QColor kDim(0, 0, 0, 0x8A);
} // namespace

EdgeSheet::EdgeSheet(QWidget* content, const QString& panelName, Qt::Edge edge, QWidget* parent)
    : Page(parent), m_content(content), m_panel(new QWidget(this)),
      m_slide(new EdgeSlide([this](int offset) { m_panel->setGeometry(panelGeometry(offset)); },
                            [this] { return travel(); }, this))
{
    m_panel->setObjectName(panelName);
    Theme::fillBackground(m_panel, Qt::white);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    connect(m_slide, &EdgeSlide::closed, this, [this] { Navigator::current().popIfTop(this); });
    // A sheet at a side is a drawer to a finger: a drag toward its edge that begins on the dimmed
    // page beside it moves it too. One from the bottom follows drags that begin on it.
    const bool atSide = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    TouchScroll::makeDragAway(
        atSide ? static_cast<QWidget*>(this) : m_panel, edge,
        [this](int offset) { dragTo(offset); }, [this] { endDrag(); });
}

void EdgeSheet::close()
{
    m_slide->slideOut();
}

bool EdgeSheet::isClosing() const
{
    return m_slide->isClosing();
}

void EdgeSheet::dragTo(int offset)
{
    m_slide->dragTo(offset);
}

void EdgeSheet::endDrag()
{
    m_slide->endDrag();
}

bool EdgeSheet::isSliding() const
{
    return m_slide->isSliding();
}

void EdgeSheet::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    m_slide->settle();
}

void EdgeSheet::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Slides in once; coming back from a page pushed over it shows it where it stands.
    if (isClosing() || m_shown)
        return;
    m_shown = true;
    m_slide->slideIn();
}

void EdgeSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kDim);
}

void EdgeSheet::mousePressEvent(QMouseEvent* event)
{
    m_pressedBeside = !m_panel->geometry().contains(event->position().toPoint());
}

void EdgeSheet::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap beside the panel closes it when it ends, so that a finger that rests on the dim layer
    // before it drags the panel away moves it rather than closing it at once; the press a drag
    // lets go is let go far off the sheet.
    const QPoint at = event->position().toPoint();
    if (std::exchange(m_pressedBeside, false) && rect().contains(at) &&
        !m_panel->geometry().contains(at))
        close();
}
