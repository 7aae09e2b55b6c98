#pragma once

#include "Widgets/Page.h"

#include <QList>

class CardGrid;
class ChipStrip;
class EmptyListView;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The desktop frame's "Blog" page: the heading, the category chips, the posts of the chosen
// category as cards in lines and "View More" for the next page; a tapped card opens the post in a
// side sheet. With neither categories nor posts, the empty-list view instead.
class BlogScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kSideMargin = 50;
    // Lines of category chips shown before their box scrolls: more than a blog's categories
    // fill, so that only a reply of hundreds of them scrolls there.
    static constexpr int kChipLines = 10;

    explicit BlogScreen(QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* heading() const { return m_heading; }
    EmptyListView* emptyView() const { return m_empty; }
    // The category chips; they flow into lines, and past kChipLines lines their box scrolls.
    ChipStrip* chips() const { return m_chips; }
    CardGrid* cards() const { return m_cards; }
    QPushButton* viewMoreButton() const { return m_viewMore; }
    // The gaps above and below the heading and the chips.
    int sectionGap() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void rebuildChips();
    void applySizes();
    void chooseCategory(int index);
    void openPost(int index);

    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QLabel* m_heading;
    EmptyListView* m_empty;
    ChipStrip* m_chips;
    CardGrid* m_cards;
    QPushButton* m_viewMore;
    QList<QWidget*> m_gaps;
    int m_pictureHeight = 0;
};
