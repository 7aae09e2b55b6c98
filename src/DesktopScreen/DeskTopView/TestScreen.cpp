/*
 * Shows a heading and a scrolling column of section rows for the current test series. Clicking a
 * row tells the menu provider that the page is now the test list, then asks the all-tests provider
 * to load that section's tests under the series' category id. The page refreshes whenever the test
 * series provider changes. It rereads the side menu's sub-page name when the menu provider changes
 * while the frame would choose this page, and when the window size changes while the page is
 * visible.
 */
#include "DesktopScreen/DeskTopView/TestScreen.h"

#include "DesktopScreen/DeskTopView/FrameContent.h"
#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Catalogue/SectionRow.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Gap between the heading and the rows and between neighbouring rows, measured with the cards'
// shadows counted inside it.
constexpr int kRowGap = 15;
}

TestScreen::TestScreen()
    : m_heading(new QLabel), m_rows(new SectionList(10, 20, [](const Mocks& section) {
          const std::optional<int> id = section.id;
          const QString name = jsonText(section.sectionName);
          // The menu provider is switched to the test list before the load is asked for.
          state<MenueProveder>().testTypeData(PageName::TestList);
          state<AllTestListProveder>().loadSectionTestList(sectionTestType(), name, id,
                                                           state<TestSeriesProveder>().categoryId);
      }))
{
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setFont(Theme::font(25, QFont::DemiBold));
    Theme::setTextColour(m_heading, Theme::brandNavy);
    m_column->addWidget(m_heading);
    // One ShadowCard::kShadow comes off the gap under the heading and two come off the gap between
    // rows, one for each card on either side.
    m_column->addSpacing(kRowGap - ShadowCard::kShadow);
    m_rows->setSpacing(kRowGap - 2 * ShadowCard::kShadow);
    m_column->addWidget(m_rows);
    m_column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollBody(content, Qt::white));

    // Any change in the test series provider rebuilds the heading and the rows.
    connect(&state<TestSeriesProveder>(), &ChangeNotifier::changed, this, &TestScreen::refresh);
    // The side menu's state also brings the page up to date, for as long as the frame shows it.
    connect(&state<MenueProveder>(), &ChangeNotifier::changed, this, [this] {
        // FrameContent::choose is asked which page the menu's state calls for; only when its
        // answer is this class is the sub-page read again.
        if (FrameContent::choose(state<MenueProveder>()).type == typeid(TestScreen))
            readSubPage();
    });
    // Runs once at construction, so the heading and rows are filled before any provider changes.
    refresh();
}

QList<SectionRow*> TestScreen::rows() const
{
    return m_rows->rows();
}

void TestScreen::readSubPage()
{
    testSubPage = state<MenueProveder>().testScreenName;
    Console::write(QStringLiteral("courses: ") + testSubPage);
}

void TestScreen::refresh()
{
    readSubPage();
    const auto& series = state<TestSeriesProveder>();
    // A mockType of 1 gives "Area Tests"; any other value, 0 included, gives "Sectional Tests".
    m_heading->setText(series.mockType == 1 ? QStringLiteral("Area Tests")
                                            : QStringLiteral("Sectional Tests"));

    m_rows->refresh();
}

void TestScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Side margins follow the window: a width of 700 gives 10, a width of 701 gives 30.
    const int side = WindowSize::width(this) > 700 ? 30 : 10;
    m_column->setContentsMargins(side, 15, side, 15);
    // A new window size builds the frame's content again, and the page reads the sub-page anew
    // as at every build. Sizes while it is hidden, before it stands in its window, are no change.
    if (!isVisible())
        return;
    // The window's size is compared, not the page's, so a layout change inside the window alone
    // does not count.
    const QSize window = this->window()->size();
    if (window != m_windowSize)
        readSubPage();
    m_windowSize = window;
}

void TestScreen::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Sets the starting size on show, so a later resize to the same window size is not taken as a
    // change.
    m_windowSize = window()->size();
}
