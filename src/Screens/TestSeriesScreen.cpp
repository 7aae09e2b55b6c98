/*
 * Builds the phone page that lists the sections of a test series: a white app bar over a scrolling
 * column of section rows. Tapping a row asks the test-list state to load that section's tests for
 * the current category, then pushes the all-test page titled with the section's name. The rows are
 * refreshed once at construction and again whenever the test-series state reports a change.
 * Resizing only rescales the app bar.
 */
#include "Screens/TestSeriesScreen.h"

#include "platform/JsonReader.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Catalogue/SectionRow.h"
#include "Screens/MobileAllTestScreen.h"
#include "Widgets/AppBar.h"
#include "Widgets/Navigator.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QScrollArea>
#include <QVBoxLayout>

TestSeriesScreen::TestSeriesScreen(const QString& titleText)
    : title(titleText), m_appBar(AppBar::white(titleText)),
      m_rows(new SectionList(5, 10, [](const Mocks& section) {
          const std::optional<int> id = section.id;
          const QString name = jsonText(section.sectionName);
          state<AllTestListProveder>().loadSectionTestList(sectionTestType(), name, id,
                                                           state<TestSeriesProveder>().categoryId);
          Navigator::current().push(new MobileAllTestScreen(name));
      }))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 10);
    // The row spacing subtracts both neighbouring cards' shadows, so the visible gap between card
    // edges stays close to the 10-pixel margins.
    m_rows->setSpacing(10 - 2 * ShadowCard::kShadow);
    column->addWidget(m_rows);
    column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(scrollBody(content, Theme::mobileBackground));

    connect(&state<TestSeriesProveder>(), &ChangeNotifier::changed, this,
            &TestSeriesScreen::refresh);
    refresh();
}

QList<SectionRow*> TestSeriesScreen::rows() const
{
    return m_rows->rows();
}

void TestSeriesScreen::refresh()
{
    m_rows->refresh();
}

void TestSeriesScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = WindowSize::width(this);
    // A width of 700 gives app-bar sizes 25 and 60, and a width of 400 gives 18 and 40.
    m_appBar->setSizes(w > 600 ? 25 : 18, w > 600 ? 60 : 40);
}
