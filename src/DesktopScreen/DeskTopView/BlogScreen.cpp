/*
 * Builds the blog page as one scrolling column: the empty view, the heading, the category chips,
 * the card grid and a "View More" row. Everything is read from BlogListProvider, and its change
 * signal reruns refresh(). refresh() sets what is visible, rebuilds the chips, applies the
 * window-based sizes and then rebinds the cards. Choosing a chip stores the category id on the
 * provider and asks it to load. Tapping a card opens the post at that index in the blog sheet.
 */
#include "DesktopScreen/DeskTopView/BlogScreen.h"

#include "Provider/BlogListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Blogs/BlogSheet.h"
#include "Screens/Blogs/BlogWidgets.h"
#include "Widgets/CardGrid.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Section gaps appear only in windows at least this wide, and each is this share of the window's
// height.
constexpr int kGapWindow = 600;
constexpr double kGapShare = 0.03;
// A card picture's height as a share of the window's height.
constexpr double kPictureShare = 0.3;
constexpr int kLineGap = 16;
} // namespace

BlogScreen::BlogScreen(QWidget* parent)
    : Page(parent), m_scroll(new QScrollArea), m_column(nullptr),
      m_heading(new QLabel(QStringLiteral("Blog"))), m_empty(emptyContaner(0)),
      m_chips(new ChipStrip), m_cards(new CardGrid),
      m_viewMore(new QPushButton(QStringLiteral("View More")))
{
    setObjectName(QStringLiteral("BlogScreen"));
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(kSideMargin, 0, kSideMargin, kLineGap);
    m_column->setSpacing(0);
    // Each gap starts at height zero and is recorded in m_gaps. The gaps sit below the empty view,
    // the heading and the chips, and applySizes() and refresh() later size them and show or hide
    // them together.
    auto gap = [this] {
        auto* g = new QWidget;
        g->setFixedHeight(0);
        m_gaps << g;
        return g;
    };
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setFont(Theme::font(28, QFont::Bold));
    m_heading->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::brandNavy.name()));
    m_column->addWidget(m_empty);
    m_column->addWidget(gap());
    m_column->addWidget(m_heading);
    m_column->addWidget(gap());
    m_chips->setObjectName(QStringLiteral("categoryChips"));
    m_chips->setAccessibleName(QStringLiteral("Blog categories"));
    m_chips->setWrapped(kChipLines);
    connect(m_chips, &ChipStrip::chipChosen, this, &BlogScreen::chooseCategory);
    m_column->addWidget(m_chips);
    m_column->addWidget(gap());
    m_column->addWidget(m_cards);
    // The grid lays out cards of BlogCard::kWidth in lines that are kLineGap apart.
    m_cards->setCardWidth(BlogCard::kWidth);
    m_cards->setLineSpacing(kLineGap);

    m_viewMore->setObjectName(QStringLiteral("viewMore"));
    m_viewMore->setCursor(Qt::PointingHandCursor);
    m_viewMore->setFont(Theme::font(15, QFont::Bold));
    m_viewMore->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: "
                                             "none; border-radius: 4px; padding: 10px 20px; }")
                                  .arg(Theme::brandNavy.name()));
    auto* moreRow = new QHBoxLayout;
    moreRow->setContentsMargins(0, kLineGap, 0, 0);
    moreRow->addStretch();
    moreRow->addWidget(m_viewMore);
    m_column->addLayout(moreRow);
    m_column->addStretch();

    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_scroll);

    auto& blogs = state<BlogListProvider>();
    connect(&blogs, &ChangeNotifier::changed, this, &BlogScreen::refresh);
    // This only asks the provider for the next page. The grid grows when refresh() runs on the
    // provider's change signal.
    connect(m_viewMore, &QPushButton::clicked, this,
            [] { state<BlogListProvider>().loadNextBlogPage(); });
    refresh();
}

int BlogScreen::sectionGap() const
{
    // For example, a window 1000 wide and 800 high gives qRound(24.0) = 24 pixels. Any window
    // narrower than 600 gives 0.
    return window()->width() >= kGapWindow ? qRound(window()->height() * kGapShare) : 0;
}

void BlogScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    applySizes();
}

void BlogScreen::applySizes()
{
    const int gapHeight = sectionGap();
    for (QWidget* g : std::as_const(m_gaps))
        g->setFixedHeight(gapHeight);
    m_empty->setAvailableHeight(window()->height());
    // For example, a window 900 high gives pictures 270 pixels high.
    const int pictureHeight = qRound(window()->height() * kPictureShare);
    // The cards are refreshed only when the picture height changes, so a resize that keeps the
    // window's height does not touch them.
    if (pictureHeight != m_pictureHeight) {
        m_pictureHeight = pictureHeight;
        m_cards->refreshCards();
    }
}

void BlogScreen::refresh()
{
    const auto& blogs = state<BlogListProvider>();
    // The empty view stands in only when there are neither categories nor posts. The cards and
    // "View More" need at least one post.
    const bool anything = !blogs.categoryList.isEmpty() || !blogs.blogList.isEmpty();
    m_empty->setVisible(!anything);
    m_heading->setVisible(anything);
    for (QWidget* g : std::as_const(m_gaps))
        g->setVisible(anything);
    m_chips->setVisible(anything);
    m_cards->setVisible(!blogs.blogList.isEmpty());
    m_viewMore->setVisible(!blogs.blogList.isEmpty());
    rebuildChips();
    // This comes before setCards so that m_pictureHeight already matches the window when each card
    // is bound below.
    applySizes();

    m_cards->setCards(
        int(blogs.blogList.size()),
        [this] {
            auto* card = new BlogCard;
            connect(card, &BlogCard::opened, this, &BlogScreen::openPost);
            return card;
        },
        [this](QWidget* widget, int index) {
            auto* card = static_cast<BlogCard*>(widget);
            card->setPictureHeight(m_pictureHeight);
            // The post is read from the provider at bind time, by index, rather than captured when
            // the cards were set.
            card->setPost(index, state<BlogListProvider>().blogList[index]);
        });
}

void BlogScreen::rebuildChips()
{
    const auto& blogs = state<BlogListProvider>();
    QStringList names;
    names.reserve(blogs.categoryList.size());
    int chosen = -1;
    for (int i = 0; i < blogs.categoryList.size(); ++i) {
        const auto& category = blogs.categoryList[i];
        names << blogText(category.category_name);
        // The chosen chip is the first category whose id equals the provider's categoryId. A
        // category without an id never matches, and when none match, -1 is passed on.
        if (chosen < 0 && category.id && *category.id == blogs.categoryId)
            chosen = i;
    }
    // The chips are made again only when the categories changed; a change of the posts only
    // moves the selection.
    m_chips->setNames(names);
    m_chips->setChosen(chosen);
}

void BlogScreen::chooseCategory(int index)
{
    auto& blogs = state<BlogListProvider>();
    // An index outside the list or a category without an id changes nothing.
    if (index < 0 || index >= blogs.categoryList.size())
        return;
    const auto& id = blogs.categoryList[index].id;
    if (!id)
        return;
    blogs.categoryId = *id;
    // The chips are rebuilt before loading, so the new choice is marked at once, before the
    // provider's reply.
    rebuildChips();
    blogs.loadBlogDetails(1, true);
}

void BlogScreen::openPost(int index)
{
    const auto& posts = state<BlogListProvider>().blogList;
    // Indexes outside the current posts are ignored, so a tap can't index past a list that has
    // since shrunk.
    if (index >= 0 && index < posts.size())
        openBlogSheet(posts[index]);
}
