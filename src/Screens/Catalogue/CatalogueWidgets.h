#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class AppBar;
class LazyColumn;
class QPainter;
class QScrollArea;

// Pieces the test catalogue pages share.
namespace Catalogue {

// Sizes of the catalogue follow the whole window, side menu included.
int windowWidth(const QWidget* widget);
int windowHeight(const QWidget* widget);

// The white title bar of the phone pages: a back arrow and a bold black title.
AppBar* whiteAppBar(const QString& title, QWidget* parent = nullptr);
// Title size and back-arrow size by window width.
void sizeAppBar(AppBar* bar, int titlePixels, int arrowPixels);

// A page body that scrolls vertically as one, on the given background.
QScrollArea* scrollBody(QWidget* content, const QColor& background);

} // namespace Catalogue

// Paints a white card with rounded corners and a soft shadow in `card`, shaded while pressed. The
// shadow falls outside `card`, within ShadowCard::kShadow pixels.
void paintShadowCard(QPainter& painter, const QRectF& card, int radius, bool pressed);

// A white card with rounded corners and a soft shadow. A press shows a light ripple; `clicked`
// follows a release inside the card.
class ShadowCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShadow = 4;

    explicit ShadowCard(int radius, QWidget* parent = nullptr);

    // The card's own area, inside the room kept for the shadow.
    QRect cardRect() const;

    // A card that acts when tapped (a tile, an entry) is a control: the keyboard reaches it and
    // acts on it as on a tap, and assistive technology finds it under `name`. A card that only
    // shows something (a test card) stays out of the way.
    void makeAction(const QString& name);

Q_SIGNALS:
    void clicked();

protected:
    // What a tap does; the keyboard does the same.
    virtual void activate() { Q_EMIT clicked(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_radius;
    bool m_pressed = false;
};

// A grid whose cells keep a width-to-height ratio, filled row by row. Only the rows near the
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
    int cellHeight() const;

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
