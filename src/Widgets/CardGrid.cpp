/*
 * Lays cards of one width into lines, each line one row of a LazyColumn, so only lines the column
 * has made hold real card widgets. setCards stores the count and the make/bind callbacks, derives
 * the cards per line from the current width and hands the column a line count with callbacks that
 * make a CardLine and bind it. bindLine rebuilds a line's cards only when the per-line count
 * differs from what the line holds, then sizes, binds or hides each card. resizeEvent recomputes
 * the per-line count, and m_perLine is shared by every method that maps a card index to a line and
 * slot.
 */
#include "Widgets/CardGrid.h"

#include "Widgets/LazyColumn.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// A line keeps its cards as children in order; those past the line's share are hidden.
class CardLine : public QWidget {
public:
    QList<QWidget*> cards;
    QHBoxLayout* row = new QHBoxLayout(this);

    CardLine()
    {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
    }
};
} // namespace

CardGrid::CardGrid(QWidget* parent) : QWidget(parent), m_column(new LazyColumn)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets an enclosing layout ask the height for a given width, which is passed through to the
    // column.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_column);
}

void CardGrid::setCards(int count, Make make, Bind bind)
{
    m_count = count;
    m_make = std::move(make);
    m_bind = std::move(bind);
    // The per-line count must be current before relayout, since the number of lines is derived
    // from it.
    m_perLine = fitPerLine(width());
    relayout();
}

void CardGrid::refreshCards()
{
    m_column->refreshRows();
}

void CardGrid::setCardWidth(int width)
{
    if (width == m_cardWidth)
        return;
    m_cardWidth = width;
    m_perLine = fitPerLine(this->width());
    relayout();
}

void CardGrid::setLineSpacing(int pixels)
{
    m_column->setSpacing(pixels);
}

int CardGrid::fitPerLine(int width) const
{
    // A grid 650 wide with 300-wide cards gets 2 to a line; at 250 wide, or with no card width
    // set, it gets 1, so m_perLine is never 0 and the divisions below are sound.
    if (m_cardWidth <= 0 || width <= m_cardWidth)
        return 1;
    return width / m_cardWidth;
}

void CardGrid::relayout()
{
    // Rounds up: 7 cards at 3 to a line give 3 lines. With no make callback there are no lines.
    const int lines = m_make ? (m_count + m_perLine - 1) / m_perLine : 0;
    m_column->setRows(
        lines,
        [this](int index) {
            QWidget* line = makeLine();
            bindLine(line, index);
            return line;
        },
        [this](QWidget* line, int index) { bindLine(line, index); });
}

QWidget* CardGrid::makeLine()
{
    return new CardLine;
}

void CardGrid::bindLine(QWidget* widget, int lineIndex)
{
    auto* line = static_cast<CardLine*>(widget);
    // The line is rebuilt only when the number of cards to a line changed since it was made.
    if (line->cards.size() != m_perLine) {
        // Deleting layout items does not delete their widgets, so the old cards are deleted
        // separately.
        while (QLayoutItem* item = line->row->takeAt(0))
            delete item;
        qDeleteAll(line->cards);
        line->cards.clear();
        for (int i = 0; i < m_perLine; ++i) {
            // A spacer before every card but the first spreads the line's free space between the
            // cards.
            if (i > 0)
                line->row->addStretch(1);
            QWidget* card = m_make();
            line->cards << card;
            line->row->addWidget(card, 0, Qt::AlignTop);
        }
        // A lone card gets a trailing spacer that takes the free space, keeping the card at the
        // left.
        if (m_perLine == 1)
            line->row->addStretch(0);
    }
    const int gridWidth = qMax(1, width());
    const int shown = qMin(m_perLine, m_count - lineIndex * m_perLine);
    // A card is never wider than the grid; with no card width set it takes the whole grid width.
    const int cardWidth = qMin(m_cardWidth > 0 ? m_cardWidth : gridWidth, gridWidth);
    for (int i = 0; i < line->cards.size(); ++i) {
        QWidget* card = line->cards[i];
        card->setFixedWidth(cardWidth);
        if (i < shown) {
            m_bind(card, lineIndex * m_perLine + i);
            card->show();
        } else {
            card->hide();
        }
    }
    // The free space of a short last line goes between its cards, as on the full lines.
    for (int i = 0; i < line->row->count(); ++i) {
        // Gives every spacer the same stretch, so a hidden card's slot shares the free space like
        // the others.
        if (QLayoutItem* item = line->row->itemAt(i); item->spacerItem())
            line->row->setStretch(i, 1);
    }
}

QWidget* CardGrid::card(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    // The column may not have made this line, in which case rowWidget is null.
    auto* line = static_cast<CardLine*>(m_column->rowWidget(index / m_perLine));
    if (!line || index % m_perLine >= line->cards.size())
        return nullptr;
    return line->cards[index % m_perLine];
}

QList<QWidget*> CardGrid::madeCards() const
{
    QList<QWidget*> cards;
    const QList<int> lines = m_column->madeIndexes();
    for (int lineIndex : lines) {
        // card() drops slots past the count, so a short last line yields only its real cards.
        for (int i = 0; i < m_perLine; ++i) {
            if (QWidget* c = card(lineIndex * m_perLine + i))
                cards << c;
        }
    }
    return cards;
}

int CardGrid::heightForWidth(int width) const
{
    return m_column->heightForWidth(width);
}

QSize CardGrid::sizeHint() const
{
    return m_column->sizeHint();
}

QSize CardGrid::minimumSizeHint() const
{
    return QSize(0, m_column->minimumSizeHint().height());
}

void CardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new per-line count changes the number of lines, so everything is laid out again.
    const int perLine = fitPerLine(event->size().width());
    if (perLine != m_perLine) {
        m_perLine = perLine;
        relayout();
    } else if (event->oldSize().width() != event->size().width()) {
        // The same cards to a line, cut to the new width where they are wider.
        m_column->refreshRows();
    }
}
