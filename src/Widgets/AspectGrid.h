#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class LazyColumn;

// A grid whose cells keep a width-to-height ratio, filled row by row; a row grows taller only
// when a tile's text needs more lines than the ratio leaves room for. Only the rows near the
// visible part of the page's scroll area exist: tiles are made by index, and with a binder a
// tile that scrolled away shows another index, so a grid of thousands costs what is in sight.
class AspectGrid : public QWidget {
    Q_OBJECT
public:
    using MakeTile = std::function<QWidget*(int index)>;
    using BindTile = std::function<void(QWidget* tile, int index)>;

    AspectGrid(int columns, int spacing, double aspect, QWidget* parent = nullptr);

    void setColumns(int columns);
    int columns() const { return m_columns; }
    // Replaces every tile. Without `bind`, tiles that leave the visible band are deleted.
    void setTiles(int count, MakeTile make, BindTile bind = {});
    int count() const { return m_count; }
    // The tiles that exist now, in index order.
    QList<QWidget*> tiles() const;
    // Scrolls tile `index` into sight and returns it.
    QWidget* scrollToTile(int index);

private:
    friend class TileRow;

    void setRows();
    void fillRow(QWidget* row, int rowIndex);

    LazyColumn* m_rows;
    int m_count = 0;
    MakeTile m_make;
    BindTile m_bind;
    int m_columns;
    int m_spacing;
    double m_aspect;
};
