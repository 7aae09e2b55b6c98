#include "DesktopScreen/DeskTopView/GetExamScreen.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Catalogue/CatalogueWidgets.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/TestSeriesScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kCellSpacing = 10;
constexpr double kPhoneAspect = 22.0 / 15.0;
constexpr double kDesktopAspect = 4.4;
constexpr int kTileGapBelow = 10;
constexpr int kPictureHeight = 40;

// One category: the card fills its cell but for a gap below it.
QWidget* categoryTile(const QString& name, int textPixels, std::function<void()> onTap)
{
    auto* cell = new QWidget;
    auto* cellLayout = new QVBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, kTileGapBelow);
    auto* card = new ShadowCard(5);
    card->setCursor(Qt::PointingHandCursor);
    card->makeAction(name);
    auto* layout = new QVBoxLayout(card);
    // The stretches space picture and name evenly; no fixed margins or spacing above, between
    // or below them, so that a short tile (a narrow window beside the side menu) still has room
    // for the whole picture.
    const QMargins sides = layout->contentsMargins();
    layout->setContentsMargins(sides.left(), 0, sides.right(), 0);
    layout->setSpacing(0);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("categoryPicture"));
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/images/ex2.png"))
                           .scaledToHeight(kPictureHeight, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    auto* label = new QLabel(name);
    label->setObjectName(QStringLiteral("categoryName"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(Theme::font(textPixels, QFont::Medium));
    layout->addStretch();
    layout->addWidget(picture);
    layout->addStretch();
    layout->addWidget(label);
    layout->addStretch();
    cellLayout->addWidget(card);
    QObject::connect(card, &ShadowCard::clicked, card, std::move(onTap));
    return cell;
}
} // namespace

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
    if (m_desktop) {
        m_column->addSpacing(10);
        m_heading = new QLabel(QStringLiteral("Select Exam Category"));
        m_heading->setObjectName(QStringLiteral("heading"));
        QPalette palette = m_heading->palette();
        palette.setColor(QPalette::WindowText, Theme::brandNavy);
        m_heading->setPalette(palette);
        m_column->addWidget(m_heading);
        m_column->addSpacing(50);
        outer->addWidget(Catalogue::scrollBody(content, Qt::white));
    } else {
        m_appBar = Catalogue::whiteAppBar(QStringLiteral("Select Exam Category"));
        m_topGap = new QWidget;
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->addWidget(m_topGap);
        outer->addWidget(m_appBar);
        outer->addWidget(Catalogue::scrollBody(content, Theme::mobileBackground));
    }
    m_column->addWidget(m_empty);
    m_column->addWidget(m_grid);
    m_column->addStretch();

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

    const int w = Catalogue::windowWidth(this);
    const int textPixels = m_desktop ? (w > 1100 ? 25 : 18) : (w > 1100 ? 30 : 20);
    QList<QWidget*> tiles;
    for (int i = 0; i < provider.examCategories.size(); ++i) {
        const GetExamModelData& category = provider.examCategories[i];
        Console::write(QString::number(i + 1));
        const std::optional<int> id = category.id;
        tiles << categoryTile(jsonText(category.examCategoryName), textPixels,
                              [this, id] { open(id); });
    }
    m_grid->setTiles(tiles);
}

void GetExamScreen::applyWidth()
{
    const int w = Catalogue::windowWidth(this);
    const int h = Catalogue::windowHeight(this);
    m_empty->setAvailableHeight(h);
    if (m_desktop) {
        const int side = w > 700 ? 30 : 10;
        m_column->setContentsMargins(side, 15, side, 15);
        m_heading->setFont(Theme::font(w > 1100 ? 25 : 18, QFont::Medium));
        m_grid->setColumns(w > 1000 ? 2 : 1);
    } else {
        Catalogue::sizeAppBar(m_appBar, w > 600 ? 25 : 18, 40);
        m_topGap->setFixedHeight(h / 100);
    }
    const int textPixels = m_desktop ? (w > 1100 ? 25 : 18) : (w > 1100 ? 30 : 20);
    for (QWidget* tile : m_grid->tiles()) {
        if (auto* name = tile->findChild<QLabel*>(QStringLiteral("categoryName")))
            name->setFont(Theme::font(textPixels, QFont::Medium));
    }
}

void GetExamScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    applyWidth();
}

void GetExamScreen::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    applyWidth();
}

void GetExamScreen::open(std::optional<int> categoryId)
{
    const std::optional<int> type = state<AllTestListProveder>().chosenTestType;
    if (!type)
        return;
    if (!m_desktop) {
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
        menu.testTypeData(*type == 1 ? QStringLiteral("Area Test") : QStringLiteral("Sectional"));
        menu.testTypeData(QStringLiteral("all_test_screen1"));
        state<TestSeriesProveder>().loadMockSectionsList(*type, categoryId);
        break;
    case 4:
    case 5: {
        const QString title =
            *type == 4 ? QStringLiteral("Mini Mock") : QStringLiteral("Full Mock");
        menu.testTypeData(title);
        menu.testTypeData(QStringLiteral("all_test_screen"));
        state<AllTestListProveder>().loadSectionTestList(*type, title, 0, categoryId);
        break;
    }
    default:
        break;
    }
}
