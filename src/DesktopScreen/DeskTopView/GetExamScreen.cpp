/*
 * Shows the exam categories from AllTestListProveder as a grid of tappable tiles, in one of two
 * looks: the desktop frame look, with a heading in a white scroll body, or the phone look, under
 * an app bar. The grid is refilled whenever the provider changes, and tiles are made and rebound
 * by index through the grid's factory and binder. Sizes follow the window on each resize and show.
 * A tap reads the provider's chosen test type; the phone look starts a load and pushes a screen,
 * while the desktop look sets the menu's page and sub-page and then starts the load.
 */
#include "DesktopScreen/DeskTopView/GetExamScreen.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/TestSeriesScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kCellSpacing = 10;
constexpr double kPhoneAspect = 22.0 / 15.0;
constexpr double kDesktopAspect = 4.4;
constexpr int kTileGapBelow = 10;
constexpr int kPictureHeight = 40;

// The lines a category name takes on its tile; a longer name ends in "…".
constexpr int kNameLines = 2;

// The category picture is loaded scaled to a height of kPictureHeight pixels.
SharpPicture categoryPicture()
{
    return SharpPicture::toHeight(QStringLiteral(":/assets/images/ex2.jpg"), kPictureHeight);
}

// One category: the card fills its cell but for a gap below it. A tile that scrolls away shows
// another category.
class CategoryTile : public QWidget {
public:
    explicit CategoryTile(std::function<void(int index)> onTap)
        : m_card(new ShadowCard(5)), m_name(new ElidedLabel), m_onTap(std::move(onTap))
    {
        auto* cellLayout = new QVBoxLayout(this);
        // The gap below is a bottom margin on the tile's own layout, so the card itself keeps its
        // full shape.
        cellLayout->setContentsMargins(0, 0, 0, kTileGapBelow);
        auto* card = m_card;
        card->setCursor(Qt::PointingHandCursor);
        card->makeAction(QString());
        auto* layout = new QVBoxLayout(card);
        // The stretches space picture and name evenly; no fixed margins or spacing above,
        // between or below them, so that a short tile (a narrow window beside the side menu)
        // still has room for the whole picture.
        const QMargins sides = layout->contentsMargins();
        layout->setContentsMargins(sides.left(), 0, sides.right(), 0);
        layout->setSpacing(0);
        auto* picture = new QLabel;
        picture->setObjectName(QStringLiteral("categoryPicture"));
        showPicture(picture, categoryPicture());
        picture->setAlignment(Qt::AlignCenter);
        m_name->setObjectName(QStringLiteral("categoryName"));
        m_name->setAlignment(Qt::AlignCenter);
        m_name->setMaximumLines(kNameLines);
        layout->addStretch();
        layout->addWidget(picture);
        layout->addStretch();
        layout->addWidget(m_name);
        layout->addStretch();
        cellLayout->addWidget(card);
        // The handler reads m_index when the click happens, so a tile rebound to another category
        // reports the new index.
        QObject::connect(card, &ShadowCard::clicked, card, [this] { m_onTap(m_index); });
    }

    // Rebinding also updates the card's accessible name, so assistive tools follow the category on
    // show.
    void showCategory(int index, const QString& name, int textPixels)
    {
        m_index = index;
        m_name->setText(name);
        m_card->setAccessibleName(name);
        setTextPixels(textPixels);
    }

    // The font is replaced only on a change; m_textPixels starts at -1, so the first call always
    // sets it.
    void setTextPixels(int pixels)
    {
        if (pixels != m_textPixels) {
            m_textPixels = pixels;
            m_name->setFont(Theme::font(pixels, QFont::Medium));
        }
    }

private:
    ShadowCard* m_card;
    ElidedLabel* m_name;
    std::function<void(int)> m_onTap;
    // Stays -1 until the tile is first bound; openAt rejects that index.
    int m_index = -1;
    int m_textPixels = -1;
};
} // namespace

// The desktop look needs both the frame-content place and the session's desktop look; any other
// place uses the phone layout, even on a desktop.
GetExamScreen::GetExamScreen(Place place)
    : m_desktop(place == Place::FrameContent && Session::isDesktopLook())
{
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_grid = new AspectGrid(2, kCellSpacing, m_desktop ? kDesktopAspect : kPhoneAspect);
    m_grid->setObjectName(QStringLiteral("categoryGrid"));
    m_empty = m_desktop ? emptyContaner(800) : emptyContaner2(800);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Only the desktop branch makes m_heading, and only the phone branch makes m_appBar and
    // m_topGap. applyWidth uses just the members of its own branch, so m_desktop must not change
    // after construction.
    if (m_desktop) {
        m_column->addSpacing(10);
        m_heading = new QLabel(QStringLiteral("Select Exam Category"));
        m_heading->setObjectName(QStringLiteral("heading"));
        Theme::setTextColour(m_heading, Theme::brandNavy);
        m_column->addWidget(m_heading);
        m_column->addSpacing(50);
        outer->addWidget(scrollBody(content, Qt::white));
    } else {
        m_appBar = AppBar::white(QStringLiteral("Select Exam Category"));
        m_topGap = new QWidget;
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->addWidget(m_topGap);
        outer->addWidget(m_appBar);
        outer->addWidget(scrollBody(content, Theme::mobileBackground));
    }
    // The empty view sits above the grid, and refresh shows exactly one of them.
    m_column->addWidget(m_empty);
    m_column->addWidget(m_grid);
    m_column->addStretch();

    // The provider's change signal drives refresh, so the grid follows the category list without a
    // load from this page.
    connect(&state<AllTestListProveder>(), &ChangeNotifier::changed, this, &GetExamScreen::refresh);
    applyWidth();
    refresh();
}

void GetExamScreen::refresh()
{
    const auto& provider = state<AllTestListProveder>();
    const bool empty = provider.examCategories.isEmpty();
    m_empty->setVisible(empty);
    m_grid->setVisible(!empty);
    // bind fetches the list again on each call instead of capturing it, so a later rebind sees the
    // current categories; an index past the end leaves the tile as it was.
    auto bind = [this](QWidget* tile, int index) {
        const auto& categories = state<AllTestListProveder>().examCategories;
        if (index >= categories.size())
            return;
        // Writes the one-based index to the console on every binding.
        Console::write(QString::number(index + 1));
        static_cast<CategoryTile*>(tile)->showCategory(
            index, jsonText(categories[index].examCategoryName), textPixels());
    };
    // The grid gets the count, a factory for new tiles and bind for reused tiles; each new tile
    // calls openAt with the index it holds when tapped.
    m_grid->setTiles(
        int(provider.examCategories.size()),
        [this, bind](int index) {
            auto* tile = new CategoryTile([this](int tapped) { openAt(tapped); });
            bind(tile, index);
            return tile;
        },
        bind);
}

// On desktop the text is 25 pixels above a width of 1100, otherwise 18; on the phone look it is 30
// or 20. A width of exactly 1100 gives 18 on desktop.
int GetExamScreen::textPixels() const
{
    const int w = WindowSize::width(this);
    return m_desktop ? (w > 1100 ? 25 : 18) : (w > 1100 ? 30 : 20);
}

void GetExamScreen::openAt(int index)
{
    // The bounds check covers a tile not yet bound (index -1) and a list that shrank after
    // binding.
    const auto& categories = state<AllTestListProveder>().examCategories;
    if (index >= 0 && index < categories.size())
        open(categories[index].id);
}

void GetExamScreen::applyWidth()
{
    const int w = WindowSize::width(this);
    const int h = WindowSize::height(this);
    // The empty view is given the window's full height.
    m_empty->setAvailableHeight(h);
    if (m_desktop) {
        // Side margins are 30 above a width of 700, else 10; a width of exactly 1000 still gives
        // one column, since the test is strictly greater.
        const int side = w > 700 ? 30 : 10;
        m_column->setContentsMargins(side, 15, side, 15);
        m_heading->setFont(Theme::font(w > 1100 ? 25 : 18, QFont::Medium));
        m_grid->setColumns(w > 1000 ? 2 : 1);
    } else {
        m_appBar->setSizes(w > 600 ? 25 : 18, 40);
        // The top gap is a hundredth of the window's height: 800 pixels gives 8.
        m_topGap->setFixedHeight(h / 100);
    }
    // Existing tiles take the new text size; setTextPixels skips tiles whose size is already
    // right.
    for (QWidget* tile : m_grid->tiles())
        static_cast<CategoryTile*>(tile)->setTextPixels(textPixels());
}

void GetExamScreen::resizeEvent(QResizeEvent* event)
{
    // The sizes come from the window rather than from the event's size, so the base handler runs
    // first and the widths are then re-read.
    Page::resizeEvent(event);
    applyWidth();
}

void GetExamScreen::showEvent(QShowEvent* event)
{
    // Applied on show as well, so that a page shown after a window change starts with the current
    // sizes.
    Page::showEvent(event);
    applyWidth();
}

// Does nothing until a test type is chosen. Types without a case are ignored in both looks.
void GetExamScreen::open(std::optional<int> categoryId)
{
    const std::optional<int> type = state<AllTestListProveder>().chosenTestType;
    if (!type)
        return;
    if (!m_desktop) {
        // Each case starts its load before pushing its screen, with the screen's title given in
        // the code.
        switch (*type) {
        case 1:
            state<TestSeriesProveder>().loadMockSectionsList(1, categoryId);
            Navigator::current().push(new TestSeriesScreen(QStringLiteral("Area Mocks")));
            break;
        case 2:
            state<TestSeriesProveder>().loadMockSectionsList(2, categoryId);
            Navigator::current().push(new TestSeriesScreen(QStringLiteral("Sectional Mocks")));
            break;
        case 4:
            state<AllTestListProveder>().loadSectionTestList(4, QStringLiteral("Mini Mocks"), 0,
                                                             categoryId);
            Navigator::current().push(new MobileAllTestScreen(QStringLiteral("Mini Mocks")));
            break;
        case 5:
            state<AllTestListProveder>().loadSectionTestList(5, QStringLiteral("Full Mocks"), 0,
                                                             categoryId);
            Navigator::current().push(new MobileAllTestScreen(QStringLiteral("Full Mocks")));
            break;
        default:
            break;
        }
        return;
    }
    auto& menu = state<MenueProveder>();
    switch (*type) {
    case 1:
    case 2:
        // The menu is set twice, first to the type's label and then to the sub-page name. For type
        // 4 the steps are: the label from testTypeLabel(4), then TestList, then a list load for
        // page 0 with the category.
        menu.testTypeData(testTypeLabel(*type));
        menu.testTypeData(PageName::SectionList);
        state<TestSeriesProveder>().loadMockSectionsList(*type, categoryId);
        break;
    case 4:
    case 5: {
        const QString title = testTypeLabel(*type);
        menu.testTypeData(title);
        menu.testTypeData(PageName::TestList);
        state<AllTestListProveder>().loadSectionTestList(*type, title, 0, categoryId);
        break;
    }
    default:
        break;
    }
}
