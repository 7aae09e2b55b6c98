#pragma once

#include <QWidget>

#include <functional>

class LazyColumn;

// Cards of one width in lines, as many to a line as fit, the free space of a line spread between
// its cards; for lists that may be long. The lines are rows of a LazyColumn, so only the lines
// near the visible part of the enclosing scroll area exist, and their cards are rebound in place.
// A card wider than the grid is cut to the grid's width, one to a line.
class CardGrid : public QWidget {
    Q_OBJECT
public:
    using Make = std::function<QWidget*()>;
    using Bind = std::function<void(QWidget* card, int index)>;

    explicit CardGrid(QWidget* parent = nullptr);

    // Replaces the cards: `make` makes an empty card, `bind` shows card `index` in it.
    void setCards(int count, Make make, Bind bind);
    // The data behind the cards changed, their number did not.
    void refreshCards();
    void setCardWidth(int width);
    int cardWidth() const { return m_cardWidth; }
    void setLineSpacing(int pixels);

    int count() const { return m_count; }
    int perLine() const { return m_perLine; }
    // The card of `index` if it exists now, else null.
    QWidget* card(int index) const;
    // The cards that exist now, in index order.
    QList<QWidget*> madeCards() const;
    LazyColumn* column() const { return m_column; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fitPerLine(int width) const;
    void relayout();
    QWidget* makeLine();
    void bindLine(QWidget* line, int lineIndex);

    LazyColumn* m_column;
    int m_count = 0;
    int m_cardWidth = 300;
    int m_perLine = 1;
    Make m_make;
    Bind m_bind;
};
