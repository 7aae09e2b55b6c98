/*
 * Lays tiles out in rows of m_columns inside a LazyColumn. setTiles and setColumns recount the
 * rows and hand the column a row maker and, when a tile binder is set, a row binder; both go
 * through fillRow, which reuses a row's tiles, hiding those past the count, and makes missing
 * ones. Each TileRow derives its height from its width and places its tiles by hand on resize,
 * reading the grid's columns, spacing and aspect through friend access.
 */
#include "Widgets/AspectGrid.h"

#include "Widgets/LazyColumn.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Width 800, 3 columns, spacing 8, aspect 1.5: cells of 261.33 pixels, so lround(174.2) gives 174;
// never below 1.
int cellHeightFor(int width, int columns, int spacing, double aspect)
{
    const double cellWidth = (width - spacing * (columns - 1)) / double(columns);
    return qMax(1, int(std::lround(cellWidth / aspect)));
}
} // namespace

// One row of an aspect grid: its tiles side by side, sharing the width equally whatever their
// content asks for, as high as the ratio makes them, or as the tallest tile needs when a long
// text on it takes more lines than that height holds.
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
    // The ratio's height, raised to what the tallest visible tile with height-for-width needs at
    // the cell width; hidden tiles past the count do not count.
    int heightForWidth(int width) const override
    {
        const int columns = m_grid->m_columns;
        int height = cellHeightFor(width, columns, m_grid->m_spacing, m_grid->m_aspect);
        // Truncated and kept at least 1, so no tile is asked about a zero or negative width.
        const int cellWidth =
            std::max(1, int((width - m_grid->m_spacing * (columns - 1)) / double(columns)));
        for (const QWidget* tile : tiles) {
            if (!tile->isHidden() && tile->hasHeightForWidth())
                height = std::max(height, tile->heightForWidth(cellWidth));
        }
        return height;
    }
    QSize sizeHint() const override { return {0, heightForWidth(width())}; }

    void place()
    {
        const int columns = m_grid->m_columns;
        const double cellWidth = (width() - m_grid->m_spacing * (columns - 1)) / double(columns);
        for (int c = 0; c < tiles.size(); ++c) {
            // Both edges are rounded from exact fractional positions, so errors never add up and
            // the last tile ends at the row's edge: width 800, 3 columns, spacing 8 place tile 1
            // at 269 to 531 and tile 2 at 539 to 800.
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

    bool event(QEvent* event) override
    {
        // A tile's text changed and with it the height it needs: the column measures the row
        // again.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QWidget::event(event);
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
    // Estimated from an 800-pixel width rather than the grid's own, which is not laid out yet
    // here.
    m_rows->setEstimatedRowHeight(cellHeightFor(800, columns, spacing, aspect));
}

void AspectGrid::setColumns(int columns)
{
    // The same count keeps every row as it is.
    if (columns == m_columns)
        return;
    m_columns = columns;
    setRows();
}

void AspectGrid::setTiles(int count, MakeTile make, BindTile bind)
{
    // A negative count is taken as zero.
    m_count = qMax(0, count);
    m_make = std::move(make);
    m_bind = std::move(bind);
    setRows();
}

void AspectGrid::setRows()
{
    // Rounds up: 7 tiles in 3 columns make 3 rows.
    const int rows = (m_count + m_columns - 1) / m_columns;
    auto makeRow = [this](int rowIndex) {
        auto* row = new TileRow(this);
        fillRow(row, rowIndex);
        return row;
    };
    LazyColumn::Bind bindRow;
    // Rows are rebound only when tiles can be; otherwise the column receives an empty row binder.
    if (m_bind)
        bindRow = [this](QWidget* row, int rowIndex) { fillRow(row, rowIndex); };
    m_rows->setRows(rows, makeRow, bindRow);
}

void AspectGrid::fillRow(QWidget* rowWidget, int rowIndex)
{
    auto* row = static_cast<TileRow*>(rowWidget);
    for (int c = 0; c < m_columns; ++c) {
        const int index = rowIndex * m_columns + c;
        // A reused row keeps its tiles: those whose index falls past the count are hidden, the
        // rest shown and rebound.
        if (c < row->tiles.size()) {
            QWidget* tile = row->tiles[c];
            tile->setVisible(index < m_count);
            if (index < m_count && m_bind)
                m_bind(tile, index);
            continue;
        }
        // Tiles are made only up to the count, so the last row may hold fewer tiles than columns.
        if (index >= m_count)
            break;
        QWidget* tile = m_make(index);
        tile->setParent(row);
        // A child added to a widget already shown stays hidden until shown.
        tile->show();
        row->tiles << tile;
    }
    // Placed now so new tiles get their geometry without waiting for a resize.
    row->place();
}

QList<QWidget*> AspectGrid::tiles() const
{
    QList<QWidget*> out;
    const QList<int> rows = m_rows->madeIndexes();
    for (int rowIndex : rows) {
        const auto* row = static_cast<const TileRow*>(m_rows->rowWidget(rowIndex));
        for (int c = 0; c < row->tiles.size(); ++c) {
            // Tiles hidden past the count are left out, matching only indexes below it.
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
    // Tile 7 with 3 columns is tile 1 of row 2; value gives null when the row holds fewer tiles.
    return row ? row->tiles.value(index % m_columns) : nullptr;
}
