/*
 * Qt Test suite that drives the exam category pages on phone and desktop settings: the category
 * grid, the "Choose Test" list, the phone and desktop section lists, and the desktop frame. Each
 * test builds a fresh TestApp and sets the static Session::deviceType. It scripts backend replies
 * per endpoint, starts a load through a provider reached with state<T>(), pushes a page, then taps
 * widgets. It then checks the requests sent, the navigator stack and provider fields. Replies are
 * scripted before the load or tap that needs them, and some are delayed so the page's loading
 * state can be checked first.
 */
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/TestScreen.h"
#include "MyApp.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Catalogue/SectionRow.h"
#include "Screens/Home.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/TestSeriesScreen.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/ShadowCard.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
// Collects the text of each tile's QLabel named "categoryName", in grid order; findChild returns
// null when a tile lacks that label, so every tile must have one.
QStringList tileNames(const GetExamScreen* page)
{
    QStringList names;
    for (QWidget* tile : page->grid()->tiles())
        names << tile->findChild<QLabel*>("categoryName")->text();
    return names;
}

// Clicks the centre of the ShadowCard inside the tile at index, which must be within the grid's
// tile list.
void tapTile(const GetExamScreen* page, int index)
{
    auto* card = page->grid()->tiles().at(index)->findChild<ShadowCard*>();
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
}

// Taps a section row through its name label, the widget the rows react to.
void tapLine(SectionRow* row)
{
    QTest::mouseClick(row->nameLabel(), Qt::LeftButton, {}, row->nameLabel()->rect().center());
}
} // namespace

class TestExamCategoryPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs the load check once with a phone device type and once with a desktop one.
    void categoriesShowOnceLoaded_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("phone") << "Android";
        QTest::newRow("desktop") << "Windows";
    }

    // The /getExam reply waits 200 ms, so the first two checks see the page before any category
    // has arrived. QTRY_VERIFY then polls until the grid shows.
    void categoriesShowOnceLoaded()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        app.backend().on("/getExam", ScriptedReply::json(testData("getExam.json")).after(200));
        state<AllTestListProveder>().loadGetExamData(4);
        auto* page = new GetExamScreen;
        app.navigator().push(page);
        // While the categories load the page shows only its title and the empty view.
        QVERIFY(page->emptyView()->isVisible());
        QVERIFY(!page->grid()->isVisible());
        QTRY_VERIFY(page->grid()->isVisible());
        QVERIFY(!page->emptyView()->isVisible());
        // Pins the fixture's order and the literal text "null" that the third tile shows.
        QCOMPARE(tileNames(page), QStringList({"Banking", "Railways", "null"}));
        // Only the Android row gets an app bar; the desktop page has none.
        QCOMPARE(page->appBar() != nullptr, device == "Android");
        // Each tile carries the category picture.
        for (QWidget* tile : page->grid()->tiles())
            QVERIFY(!tile->findChild<QLabel*>("categoryPicture")->pixmap().isNull());

        // A failed reload empties the page again.
        app.backend().on("/getExam", ScriptedReply::dropped());
        // A dropped reply is checked with no wait: the empty view must be visible again as soon as
        // this call returns.
        state<AllTestListProveder>().loadGetExamData(4);
        QVERIFY(page->emptyView()->isVisible());
    }

    // Breakpoints traced by the rows: desktop has one column at 1000 px and two from 1001. Its
    // label size stays 18 up to 1100 and is 25 at 1101. Phones keep two columns here, with text 20
    // at 700 and 30 at 1101.
    void gridColumnsFollowTheWindow_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("textSize");
        QTest::newRow("desktop 1000") << "Windows" << 1000 << 1 << 18;
        QTest::newRow("desktop 1001") << "MacOS" << 1001 << 2 << 18;
        QTest::newRow("desktop 1101") << "Windows" << 1101 << 2 << 25;
        QTest::newRow("phone 700") << "iOS" << 700 << 2 << 20;
        QTest::newRow("phone 1101") << "Android" << 1101 << 2 << 30;
    }

    void gridColumnsFollowTheWindow()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, textSize);
        TestApp app;
        Session::deviceType = device;
        app.backend().onJson("/getExam", testData("getExam.json"));
        state<AllTestListProveder>().loadGetExamData(1);
        auto* page = new GetExamScreen;
        app.navigator().push(page);
        // The resize happens after the push, so the page must lay out again for the new width.
        app.root().resize(width, 800);
        QTRY_COMPARE(page->grid()->tiles().size(), 3);
        // Waits for the window to take the width, since columns and fonts are read from the
        // resized layout.
        QTRY_COMPARE(page->window()->width(), width);
        QCOMPARE(page->grid()->columns(), columns);
        QCOMPARE(page->grid()->tiles()[0]->findChild<QLabel*>("categoryName")->font().pixelSize(),
                 textSize);
        // Only pages that have a heading check it: 25 px above 1100 wide, else 18.
        if (page->heading())
            QCOMPARE(page->heading()->font().pixelSize(), width > 1100 ? 25 : 18);
    }

    // Types 1 and 2 go through /mock-section; types 4 and 5 go through /section-tests. Each row
    // carries the title of the page that should open.
    void phoneTileOpensByTestType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("title");
        QTest::newRow("area") << 1 << "/mock-section"
                              << "Area Mocks";
        QTest::newRow("sectional") << 2 << "/mock-section"
                                   << "Sectional Mocks";
        QTest::newRow("mini") << 4 << "/section-tests"
                              << "Mini Mocks";
        QTest::newRow("full") << 5 << "/section-tests"
                              << "Full Mocks";
    }

    // Both endpoints are scripted, so whichever one the tap calls gets an empty reply and the next
    // page can open.
    void phoneTileOpensByTestType()
    {
        QFETCH(int, type);
        QFETCH(QString, endpoint);
        QFETCH(QString, title);
        TestApp app;
        Session::deviceType = "Android";
        app.backend().onJson("/getExam", testData("getExam.json"));
        app.backend().onJson("/mock-section", R"({"mocks":[]})");
        app.backend().onJson("/section-tests", R"({"mocks":[],"subsections":[]})");
        state<AllTestListProveder>().loadGetExamData(type);
        auto* page = new GetExamScreen;
        app.navigator().push(page);
        QTRY_COMPARE(page->grid()->tiles().size(), 3);
        // Tile 1 is the fixture's second category, which the request must name as category_id 12.
        tapTile(page, 1);
        QVERIFY(app.backend().waitFor(endpoint));
        const auto request = app.backend().last(endpoint);
        QCOMPARE(request.field("category_id"), QString("12"));
        // Types 1 and 2 send mock_type and push a TestSeriesScreen. Types 4 and 5 set the
        // provider's listTitle and push a MobileAllTestScreen carrying the same title.
        if (type <= 2) {
            QCOMPARE(request.field("mock_type"), QString::number(type));
            QCOMPARE(app.navigator().topAs<TestSeriesScreen>()->title, title);
        } else {
            QCOMPARE(state<AllTestListProveder>().listTitle, title);
            QCOMPARE(app.navigator().topAs<MobileAllTestScreen>()->title, title);
        }
    }

    // Each row lists the sub-page names the frame passes through, in order. The sub-page shown
    // first depends on the type, then types 1 and 2 end on "all_test_screen1" and types 4 and 5 on
    // "all_test_screen".
    void desktopTileSwitchesTheSubPageThenLoads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("subPages");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("area") << 1 << QStringList{"Area Test", "all_test_screen1"}
                              << "/mock-section";
        QTest::newRow("sectional")
            << 2 << QStringList{"Sectional", "all_test_screen1"} << "/mock-section";
        QTest::newRow("mini") << 4 << QStringList{"Mini Mock", "all_test_screen"}
                              << "/section-tests";
        QTest::newRow("full") << 5 << QStringList{"Full Mock", "all_test_screen"}
                              << "/section-tests";
    }

    // No device type is assigned here. The checks below expect the desktop path: the tap names
    // frame sub-pages and pushes nothing.
    void desktopTileSwitchesTheSubPageThenLoads()
    {
        QFETCH(int, type);
        QFETCH(QStringList, subPages);
        QFETCH(QString, endpoint);
        TestApp app;
        app.backend().onJson("/getExam", testData("getExam.json"));
        app.backend().onJson("/mock-section", R"({"mocks":[]})");
        app.backend().onJson("/section-tests", R"({"mocks":[],"subsections":[]})");
        state<AllTestListProveder>().loadGetExamData(type);
        auto* page = new GetExamScreen;
        app.navigator().push(page);
        QTRY_COMPARE(page->grid()->tiles().size(), 3);

        QStringList seen;
        auto& menu = state<MenueProveder>();
        // Records each change of testScreenName. Repeated notifications with the same name count
        // once, so `seen` holds only distinct consecutive sub-pages.
        connect(&menu, &ChangeNotifier::changed, this, [&] {
            if (seen.isEmpty() || seen.last() != menu.testScreenName)
                seen << menu.testScreenName;
        });
        tapTile(page, 0);
        QVERIFY(app.backend().waitFor(endpoint));
        QCOMPARE(seen, subPages);
        // Tile 0 is the fixture's first category, sent as category_id 11.
        QCOMPARE(app.backend().last(endpoint).field("category_id"), QString("11"));
        // For mini and full mocks the list title equals the first sub-page name, for example "Mini
        // Mock".
        if (type > 2)
            QCOMPARE(state<AllTestListProveder>().listTitle, subPages.first());
        QCOMPARE(app.navigator().depth(), 1); // the frame shows the next page, nothing is pushed
    }

    // Type 3 is not one of 1, 2, 4 or 5. A tap with type 3 and a tap with no chosen type must both
    // push nothing and send no section request.
    void tapWithoutAKnownTestTypeDoesNothing()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.backend().onJson("/getExam", testData("getExam.json"));
        auto* page = new GetExamScreen;
        app.navigator().push(page);
        auto& list = state<AllTestListProveder>();
        list.loadGetExamData(3);
        QTRY_COMPARE(page->grid()->tiles().size(), 3);
        tapTile(page, 0);
        // Clearing the optional checks the second case, where no type has been chosen at all.
        list.chosenTestType.reset();
        tapTile(page, 0);
        // Lets pending events run so any late push or request would be counted.
        QVERIFY(app.settle());
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(app.backend().count("/mock-section") + app.backend().count("/section-tests"), 0);
    }

    // Maps the list position on "Choose Test" to the test type it stores: 0→1, 1→2, 2→4, 3→5.
    void chooseTestLoadsTheTypeAndOpensCategories_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("type");
        QTest::newRow("Area Mocks") << 0 << 1;
        QTest::newRow("Sectional Mocks") << 1 << 2;
        QTest::newRow("Mini Mocks") << 2 << 4;
        QTest::newRow("Full Mocks") << 3 << 5;
    }

    // The tap must set chosenTestType and push the category grid before this method checks them.
    // The grid then requests /getExam on its own.
    void chooseTestLoadsTheTypeAndOpensCategories()
    {
        QFETCH(int, entry);
        QFETCH(int, type);
        TestApp app;
        Session::deviceType = "Android";
        app.backend().onJson("/getExam", testData("getExam.json"));
        auto* page = new TextCategoryScreen(0);
        app.navigator().push(page);
        QCOMPARE(page->appBar()->title(), QString("Choose Test"));
        auto* card = qobject_cast<ShadowCard*>(page->entries()->tiles().at(entry));
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        QCOMPARE(state<AllTestListProveder>().chosenTestType, std::optional<int>(type));
        QVERIFY(app.navigator().topAs<GetExamScreen>());
        QVERIFY(app.backend().waitFor("/getExam"));
    }

    // On macOS a paused test leads to the phones' "Choose Test" page; the categories it opens are
    // the phone page too, with its back arrow and its own way on, since no frame is there.
    void categoriesOpenedFromChooseTestOnMacOSHaveAWayBack()
    {
        // Entry 2 sets type 4, so tile 1 on the category grid calls /section-tests and pushes the
        // tests page instead of switching a frame.
        TestApp app;
        Session::deviceType = "MacOS";
        app.backend().onJson("/getExam", testData("getExam.json"));
        app.backend().onJson("/section-tests", R"({"mocks":[],"subsections":[]})");
        auto* choose = new TextCategoryScreen(1);
        app.navigator().push(choose);
        auto* card = qobject_cast<ShadowCard*>(choose->entries()->tiles().at(2));
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        auto* page = app.navigator().topAs<GetExamScreen>();
        QVERIFY(page);
        QVERIFY(page->appBar());
        QVERIFY(page->appBar()->backButton()->isVisible());
        QTRY_COMPARE(page->grid()->tiles().size(), 3);
        tapTile(page, 1);
        QVERIFY(app.navigator().topAs<MobileAllTestScreen>());
        // The sub-page name stays "Area Test"; this path does not switch it to the mini mock
        // sub-page.
        QCOMPARE(state<MenueProveder>().testScreenName, QString("Area Test")); // no frame state
        // The system back removes only the tests page; the app bar arrow then returns to "Choose
        // Test".
        app.navigator().systemBack();
        QCOMPARE(app.navigator().top(), static_cast<Page*>(page));
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        QCOMPARE(app.navigator().top(), static_cast<Page*>(choose));
    }

    // The constructor argument selects what the back arrow does: 0 pops, 1 pushes Home on top.
    void chooseTestBack_data()
    {
        QTest::addColumn<int>("backToHome");
        QTest::newRow("pops") << 0;
        QTest::newRow("goes home") << 1;
    }

    void chooseTestBack()
    {
        QFETCH(int, backToHome);
        TestApp app;
        Session::deviceType = "Android";
        app.navigator().push(new Home);
        auto* page = new TextCategoryScreen(backToHome);
        app.navigator().push(page);
        // With 0 the arrow pops back to the Home pushed first, leaving depth 1.
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        if (backToHome == 0) {
            QCOMPARE(app.navigator().depth(), 1);
            return;
        }
        // Home goes on top; the page stays below it, also after the system's back action.
        QCOMPARE(app.navigator().depth(), 3);
        QVERIFY(app.navigator().topAs<Home>());
        // After the arrow pushes Home, neither pop() nor maybePop() lowers the stack below three
        // pages, and the "Choose Test" page stays second.
        app.navigator().pop();
        QVERIFY(!app.navigator().maybePop());
        QCOMPARE(app.navigator().depth(), 3);
        QCOMPARE(app.navigator().pages().at(1), page);
    }

    void phoneSectionsOpenTheirTests()
    {
        TestApp app;
        Session::deviceType = "Android";
        // Delayed by 150 ms so the empty list can be seen first. The second section lacks
        // section_name and the third lacks total_tests.
        app.backend().on(
            "/mock-section",
            ScriptedReply::json(R"({"mocks":[{"id":31,"section_name":"Quant","total_tests":4},
                                                 {"id":32,"total_tests":1},{"id":33,"section_name":"GK"}]})")
                .after(150));
        app.backend().onJson("/section-tests", R"({"mocks":[],"subsections":[]})");
        // The first argument becomes the request's "type" field and the second its category_id, as
        // the checks after the tap show.
        state<TestSeriesProveder>().loadMockSectionsList(1, 21);
        auto* page = new TestSeriesScreen("Area Mocks");
        app.navigator().push(page);
        QVERIFY(page->rows().isEmpty()); // nothing below the title while the sections load
        QTRY_COMPARE(page->rows().size(), 3);
        QCOMPARE(page->appBar()->title(), QString("Area Mocks"));
        // Row labels show missing fields as "null": the count reads "null Test" and the name reads
        // "null".
        QCOMPARE(page->rows()[0]->countLabel()->text(), QString("4 Test"));
        QCOMPARE(page->rows()[1]->nameLabel()->text(), QString("null"));
        QCOMPARE(page->rows()[2]->countLabel()->text(), QString("null Test"));

        // Row 1 holds section id 32; the pushed page takes that row's name, "null", as its title.
        tapLine(page->rows()[1]);
        QVERIFY(app.backend().waitFor("/section-tests"));
        const auto request = app.backend().last("/section-tests");
        QCOMPARE(request.field("type"), QString("1"));
        QCOMPARE(request.field("section"), QString("32"));
        QCOMPARE(request.field("category_id"), QString("21"));
        QCOMPARE(app.navigator().topAs<MobileAllTestScreen>()->title, QString("null"));
    }

    // An empty optional reads as sectional: it gives the same heading and request type as 2.
    void desktopSectionsSwitchThenLoad_data()
    {
        QTest::addColumn<std::optional<int>>("mockType");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("type");
        QTest::newRow("area") << std::optional<int>(1) << "Area Tests"
                              << "1";
        QTest::newRow("sectional") << std::optional<int>(2) << "Sectional Tests"
                                   << "2";
        QTest::newRow("unknown") << std::optional<int>() << "Sectional Tests"
                                 << "2";
    }

    // No device type is assigned; the checks expect the desktop path, which switches the frame
    // sub-page instead of pushing a page.
    void desktopSectionsSwitchThenLoad()
    {
        QFETCH(std::optional<int>, mockType);
        QFETCH(QString, heading);
        QFETCH(QString, type);
        TestApp app;
        app.backend().onJson("/mock-section", R"({"mocks":[{"id":41,"section_name":"English"}]})");
        app.backend().onJson("/section-tests", R"({"mocks":[],"subsections":[]})");
        auto& series = state<TestSeriesProveder>();
        series.loadMockSectionsList(1, 5);
        auto* page = new TestScreen;
        app.navigator().push(page);
        QTRY_COMPARE(page->rows().size(), 1);
        // mockType is assigned directly, so notifyListeners is needed for the page to rebuild its
        // heading.
        series.mockType = mockType;
        series.notifyListeners();
        QCOMPARE(page->heading()->text(), heading);

        // Tapping the English row switches the frame to "all_test_screen" and sends the section id
        // 41. It also sets the list title to the section name.
        tapLine(page->rows()[0]);
        QVERIFY(app.backend().waitFor("/section-tests"));
        QCOMPARE(state<MenueProveder>().testScreenName, QString("all_test_screen"));
        const auto request = app.backend().last("/section-tests");
        QCOMPARE(request.field("type"), type);
        QCOMPARE(request.field("section"), QString("41"));
        QCOMPARE(state<AllTestListProveder>().listTitle, QString("English"));
    }

    // The desktop section page says which Test sub-page it reads at every build: when the
    // frame's navigation state changes and when a new window size builds the frame anew.
    void desktopSectionsSayTheSubPageAtEveryBuild()
    {
        TestApp app;
        auto& menu = state<MenueProveder>();
        // Puts the frame on the Test page with sub-page "all_test_screen1", so its content is a
        // TestScreen.
        menu.updateScreen("Test");
        menu.testTypeData("all_test_screen1");
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        QVERIFY(qobject_cast<TestScreen*>(frame->content()));
        QVERIFY(app.waitForRest());
        // Capture starts only after the first build has settled, so that build's console line is
        // not counted.
        ConsoleCapture console;
        const auto said = [&console] {
            return console.lines().count(QStringLiteral("courses: all_test_screen1"));
        };
        // Each new window size rebuilds the frame and prints the sub-page line once: 1100×800
        // gives one, 1100×700 gives two.
        app.root().resize(1100, 800);
        QVERIFY(app.waitForRest());
        QCOMPARE(said(), 1);
        app.root().resize(1100, 700);
        QVERIFY(app.waitForRest());
        QCOMPARE(said(), 2);
        // A layout pass at the same size builds nothing.
        frame->content()->updateGeometry();
        QVERIFY(app.waitForRest());
        QCOMPARE(said(), 2);
    }
};

// Generates main() for this test class; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestExamCategoryPages)
#include "tst_examcategorypages.moc"
