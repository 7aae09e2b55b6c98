/*
 * Shared widgets of the catalogue pages: a white app bar with a drop shadow and its sizing, a
 * scroll area for a page body, and a card painted with a soft shadow that activates on a full left
 * click. AspectGrid lays tiles out in rows of a fixed column count, with heights taken from a
 * width-to-height ratio. It puts each row in a LazyColumn as a TileRow. fillRow makes a row's
 * missing tiles through the make function and rebinds existing ones through the bind function.
 */
#include "Screens/Catalogue/CatalogueWidgets.h"

#include "Widgets/AppBar.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Tappable.h"
#include "Widgets/Theme.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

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
    // The back button gets 6 pixels of room around the arrow, and the bar is never lower than
    // AppBar::kHeight: a 40-pixel arrow makes a 52-pixel button and a bar at least 56 high.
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
    // The scroll area, its viewport and the content all get the background, so no strip of another
    // colour shows beside short or narrow content.
    for (QWidget* w : {static_cast<QWidget*>(scroll), scroll->viewport(), content})
        Theme::fillBackground(w, background);
    scroll->setWidget(content);
    return scroll;
}

} // namespace Catalogue

ShadowCard::ShadowCard(int radius, QWidget* parent) : QWidget(parent), m_radius(radius)
{
    // The margins leave room for the painted shadow: 2 pixels less above and 2 more below, since
    // the shadow falls 2 pixels down. cardRect subtracts the same amounts.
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
    // The painter's pen, brush and hints are restored on return, so callers can keep painting with
    // their own.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow: a few widening, fading outlines a little below the card.
    p.setPen(Qt::NoPen);
    // Each outline is drawn at the same faint alpha and the outlines overlap, so the shadow
    // darkens toward the card and fades outward; all of them sit 2 pixels lower than the card.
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
    // Any release clears the pressed look. Only a left release inside the widget, after a left
    // press, activates it, so dragging off the card cancels the click.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        activate();
}

namespace {
int cellHeightFor(int width, int columns, int spacing, double aspect)
{
    // Cell width is the width left after the gaps, shared equally; height is that width over the
    // ratio, rounded and at least 1. For example, width 800, 3 columns, spacing 16 and aspect 1.5
    // give cells 256 wide and 171 high.
    const double cellWidth = (width - spacing * (columns - 1)) / double(columns);
    return qMax(1, int(std::lround(cellWidth / aspect)));
}
} // namespace

// One row of an aspect grid: its tiles side by side, sharing the width equally whatever their
// content asks for, as high as the ratio makes them.
class TileRow : public QWidget {
public:
    explicit TileRow(const AspectGrid* grid) : m_grid(grid)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QList<QWidget*> tiles;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return cellHeightFor(width, m_grid->m_columns, m_grid->m_spacing, m_grid->m_aspect);
    }
    QSize sizeHint() const override { return {0, heightForWidth(width())}; }

    void place()
    {
        const int columns = m_grid->m_columns;
        const double cellWidth = (width() - m_grid->m_spacing * (columns - 1)) / double(columns);
        for (int c = 0; c < tiles.size(); ++c) {
            // Both edges are rounded from the exact position, so rounding errors do not add up
            // across the row: width 801, 2 columns and spacing 10 give tiles from 0 to 396 and
            // from 406 to 801.
            const int left = int(std::lround(c * (cellWidth + m_grid->m_spacing)));
            const int right = int(std::lround(c * (cellWidth + m_grid->m_spacing) + cellWidth));
            tiles[c]->setGeometry(left, 0, right - left, height());
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

private:
    const AspectGrid* m_grid;
};

AspectGrid::AspectGrid(int columns, int spacing, double aspect, QWidget* parent)
    : QWidget(parent), m_rows(new LazyColumn), m_columns(columns), m_spacing(spacing),
      m_aspect(aspect)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rows);
    m_rows->setSpacing(spacing);
    // Rows not yet made are estimated at the height a grid 800 wide would give.
    m_rows->setEstimatedRowHeight(cellHeightFor(800, columns, spacing, aspect));
}

void AspectGrid::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    setRows();
}

void AspectGrid::setTiles(int count, MakeTile make, BindTile bind)
{
    m_count = qMax(0, count);
    m_make = std::move(make);
    m_bind = std::move(bind);
    setRows();
}

void AspectGrid::setRows()
{
    // Rounded up, so a partial last row still counts: 7 tiles in 3 columns make 3 rows.
    const int rows = (m_count + m_columns - 1) / m_columns;
    auto makeRow = [this](int rowIndex) {
        auto* row = new TileRow(this);
        fillRow(row, rowIndex);
        return row;
    };
    LazyColumn::Bind bindRow;
    if (m_bind)
        bindRow = [this](QWidget* row, int rowIndex) { fillRow(row, rowIndex); };
    m_rows->setRows(rows, makeRow, bindRow);
}

void AspectGrid::fillRow(QWidget* rowWidget, int rowIndex)
{
    auto* row = static_cast<TileRow*>(rowWidget);
    for (int c = 0; c < m_columns; ++c) {
        const int index = rowIndex * m_columns + c;
        if (c < row->tiles.size()) {
            QWidget* tile = row->tiles[c];
            // A reused tile past the count is hidden, not deleted, so a later fill with more tiles
            // shows it again.
            tile->setVisible(index < m_count);
            if (index < m_count && m_bind)
                m_bind(tile, index);
            continue;
        }
        // New tiles are made only up to the count: in the last row of 7 tiles in 3 columns, only
        // tile 6 is made.
        if (index >= m_count)
            break;
        QWidget* tile = m_make(index);
        tile->setParent(row);
        tile->show();
        row->tiles << tile;
    }
    row->place();
}

QList<QWidget*> AspectGrid::tiles() const
{
    QList<QWidget*> out;
    const QList<int> rows = m_rows->madeIndexes();
    for (int rowIndex : rows) {
        const auto* row = static_cast<const TileRow*>(m_rows->rowWidget(rowIndex));
        for (int c = 0; c < row->tiles.size(); ++c) {
            if (rowIndex * m_columns + c < m_count)
                out << row->tiles[c];
        }
    }
    return out;
}

QWidget* AspectGrid::scrollToTile(int index)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    auto* row = static_cast<TileRow*>(m_rows->scrollToRow(index / m_columns));
    return row ? row->tiles.value(index % m_columns) : nullptr;
}

int AspectGrid::cellHeight() const
{
    return cellHeightFor(width(), m_columns, m_spacing, m_aspect);
}
