#include "Screens/Catalogue/CatalogueWidgets.h"

#include "Widgets/AppBar.h"
#include "Widgets/Theme.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>

#include <cmath>

namespace Catalogue {

namespace {
// The bar's shadow falls on the page body below it, which its page adds after the bar and so
// paints over it; the bar goes on top of its siblings each time it is shown.
class RaiseOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->raise();
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int windowWidth(const QWidget* widget)
{
    return widget->window()->width();
}

int windowHeight(const QWidget* widget)
{
    return widget->window()->height();
}

AppBar* whiteAppBar(const QString& title, QWidget* parent)
{
    auto* bar = new AppBar(title, true, parent);
    bar->setColors(Qt::white, Qt::black);
    auto* shadow = new QGraphicsDropShadowEffect(bar);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    bar->setGraphicsEffect(shadow);
    bar->installEventFilter(new RaiseOnShow(bar));
    return bar;
}

void sizeAppBar(AppBar* bar, int titlePixels, int arrowPixels)
{
    bar->titleLabel()->setFont(Theme::font(titlePixels, QFont::Bold));
    bar->backButton()->setFont(Theme::font(arrowPixels));
    bar->backButton()->setFixedSize(arrowPixels + 12, arrowPixels + 12);
    bar->setFixedHeight(qMax(AppBar::kHeight, arrowPixels + 16));
}

QScrollArea* scrollBody(QWidget* content, const QColor& background)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Content wider than the window (a test card beside the side menu of a narrow window)
    // scrolls sideways rather than being cut off.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = scroll->palette();
    palette.setColor(QPalette::Window, background);
    scroll->setPalette(palette);
    scroll->setAutoFillBackground(true);
    scroll->viewport()->setPalette(palette);
    scroll->viewport()->setAutoFillBackground(true);
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    scroll->setWidget(content);
    return scroll;
}

} // namespace Catalogue

ShadowCard::ShadowCard(int radius, QWidget* parent) : QWidget(parent), m_radius(radius)
{
    setContentsMargins(kShadow, kShadow - 2, kShadow, kShadow + 2);
    setAttribute(Qt::WA_Hover);
}

QRect ShadowCard::cardRect() const
{
    return rect().adjusted(kShadow, kShadow - 2, -kShadow, -(kShadow + 2));
}

void paintShadowCard(QPainter& p, const QRectF& card, int radius, bool pressed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow: a few widening, fading outlines a little below the card.
    p.setPen(Qt::NoPen);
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
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

AspectGrid::AspectGrid(int columns, int spacing, double aspect, QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout(this)), m_columns(columns), m_spacing(spacing),
      m_aspect(aspect)
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(spacing);
}

void AspectGrid::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    place();
}

void AspectGrid::setTiles(const QList<QWidget*>& tiles)
{
    for (QWidget* old : std::as_const(m_tiles)) {
        m_grid->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    m_tiles = tiles;
    place();
}

int AspectGrid::cellHeight() const
{
    const double cellWidth = (width() - m_spacing * (m_columns - 1)) / double(m_columns);
    return qMax(1, int(std::lround(cellWidth / m_aspect)));
}

void AspectGrid::place()
{
    for (QWidget* tile : std::as_const(m_tiles))
        m_grid->removeWidget(tile);
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnStretch(c, c < m_columns ? 1 : 0);
    for (int i = 0; i < m_tiles.size(); ++i) {
        // Cells share the width equally, whatever their content asks for.
        m_tiles[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_grid->addWidget(m_tiles[i], i / m_columns, i % m_columns);
    }
    sizeTiles();
}

void AspectGrid::sizeTiles()
{
    const int h = cellHeight();
    for (QWidget* tile : std::as_const(m_tiles))
        tile->setFixedHeight(h);
}

void AspectGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeTiles();
}
