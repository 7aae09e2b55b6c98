#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class AppBar;
class QGridLayout;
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

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_radius;
    bool m_pressed = false;
};

// A grid whose cells keep a width-to-height ratio, filled row by row.
class AspectGrid : public QWidget {
    Q_OBJECT
public:
    AspectGrid(int columns, int spacing, double aspect, QWidget* parent = nullptr);

    void setColumns(int columns);
    int columns() const { return m_columns; }
    void setTiles(const QList<QWidget*>& tiles);
    QList<QWidget*> tiles() const { return m_tiles; }
    int cellHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void sizeTiles();

    QGridLayout* m_grid;
    QList<QWidget*> m_tiles;
    int m_columns;
    int m_spacing;
    double m_aspect;
};
