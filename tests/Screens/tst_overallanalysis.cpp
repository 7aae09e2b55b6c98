/*
 * Qt Test suite that drives the overall analysis screen through a TestApp whose backend records
 * every request and answers with canned JSON. Most tests serve replies, open the view as a desktop
 * ("Windows") or a phone ("Android") and wait for a shown state. They then tap chips, choose combo
 * entries and click sheet entries, checking which fields each request carries and what the charts,
 * tables and AllAnalysisProvider then hold. Some tests build a TestTrendCharts on its own to check
 * tool tips and label thinning, and the last opens the desktop ABC sample page through the menu
 * provider. Each test builds its own TestApp, and the helpers at the top read series points and
 * bar sets back as plain lists for QCOMPARE.
 */
#include "support/Chips.h"
#include "support/Clipping.h"
#include "support/OverallAnalysisFixture.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/ABC_AnalysisDesktop.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "MyApp.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/DifficultyChart.h"
#include "Screens/Analysis/MockTestSheet.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Screens/Analysis/WrapRow.h"
#include "Screens/AnalyzeScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/SideSheet.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace OverallAnalysisTest;

namespace {
// Picks an entry the way a user would, so the view reacts to the choice and not only to the index
// change.
void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // QComboBox emits activated only on user interaction, never from setCurrentIndex, so it is
    // emitted by hand here.
    Q_EMIT box->activated(index);
}

// The y of each point in series order; x is dropped because the tests compare values per test
// index.
QList<double> ys(const QLineSeries* series)
{
    QList<double> out;
    for (const QPointF& p : series->points())
        out << p.y();
    return out;
}

// The heights of the percentile columns, as the chart's area draws them: each column rises from
// the axis, runs flat at its value and falls back.
QList<double> columnHeights(const TestTrendCharts* charts)
{
    QList<double> out;
    const QList<QPointF> top = charts->percentileArea()->upperSeries()->points();
    // Each column is four points, so starting at 1 and stepping by 4 reads one top corner per
    // column: six columns give 24 points and indices 1, 5, 9, 13, 17 and 21.
    for (qsizetype i = 1; i < top.size(); i += 4)
        out << top[i].y();
    return out;
}

// The bar values in category order, read by index because QBarSet gives no list of them.
QList<double> values(const QBarSet* set)
{
    QList<double> out;
    for (int i = 0; i < set->count(); ++i)
        out << set->at(i);
    return out;
}
} // namespace

// Each private slot is one test, and a slot ending in _data fills the rows its namesake runs once
// each.
class TestOverallAnalysis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The shared device table, one desktop row and one phone row, which several _data slots reuse
    // so each test runs on both looks.
    void looks_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }

    void opensOnTheProgressCircleAndLoadsTheFirstCategory_data() { looks_data(); }
    void opensOnTheProgressCircleAndLoadsTheFirstCategory()
    {
        QFETCH(QString, device);
        TestApp app;
        serve(app);
        OverallAnalysisView* view = open(app, device);
        QVERIFY(view);
        // This is checked before waiting: right after opening, the reply has not arrived and the
        // view must be on Busy.
        QCOMPARE(view->states()->currentIndex(), int(Busy));
        QVERIFY(waitUntilShown(view, Data));
        const RecordedRequest analysis = app.backend().last("/analysis");
        // The field order is compared as well as the names, so adding or reordering a request
        // field breaks this.
        QCOMPARE(analysis.fieldNames(),
                 QStringList({"student_id", "category_id", "device_id", "api_token"}));
        // The first category in the box is the one loaded, and its id 11 goes out as text.
        QCOMPARE(analysis.field("category_id"), QString("11"));
        QCOMPARE(view->categoryBox()->currentText(), QString("Banking"));
        QCOMPARE(view->categoryBox()->count(), 3);
        // The box holds three categories and the third reads the literal text "null".
        QCOMPARE(view->categoryBox()->itemText(2), QString("null"));
        QVERIFY(view->overallView()->isVisible());
        QVERIFY(!view->sectionView()->isVisible());
        // The mock test button stays hidden on the whole-category view and shows only once a
        // section chip is chosen.
        QVERIFY(!view->mockTestButton()->isVisible());
        QCOMPARE(view->tabStrip()->sectionChips()->count(), 2);
        // On a phone the category box lives outside the view, in the app bar.
        if (device == "Android")
            QVERIFY(view->isAncestorOf(view->categoryBox()) == false);
    }

    // Rows cross both devices with four cases: no categories gives Empty, 4 tests give FewTests, 5
    // tests give Data, and a reply with status "Failed" also lands on FewTests.
    void showsItsStates_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("shown");
        const QByteArray categories = testData("getExam.json");
        for (const char* device : {"Windows", "Android"}) {
            // With an empty category list the six-test analysis is served but must never be asked
            // for.
            QTest::addRow("%s, no categories", device)
                << device << QByteArray("[]") << analysisWith(6) << int(Empty);
            QTest::addRow("%s, 4 tests", device)
                << device << categories << analysisWith(4) << int(FewTests);
            QTest::addRow("%s, 5 tests", device)
                << device << categories << analysisWith(5) << int(Data);
            QTest::addRow("%s, refused", device)
                << device << categories << QByteArray(R"({"status":"Failed"})") << int(FewTests);
        }
    }
    void showsItsStates()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, categories);
        QFETCH(QByteArray, reply);
        QFETCH(int, shown);
        TestApp app;
        app.backend().onJson("/getExam", categories);
        app.backend().onJson("/analysis", reply);
        OverallAnalysisView* view = open(app, device);
        QVERIFY(waitUntilShown(view, shown));
        if (shown == Empty) {
            // Settling first lets any late request be recorded before the count of zero is
            // trusted.
            QVERIFY(app.settle());
            QCOMPARE(app.backend().count("/analysis"), 0);
            QVERIFY(view->emptyView()->isVisible());
        }
        if (shown == FewTests)
            QVERIFY(view->fewTestsView()->isVisible());
        // Phones keep the category in the app bar whatever the page shows; the desktop keeps it
        // in its header wherever there is a category to change to.
        QCOMPARE(view->categoryBox()->isVisible(), device == "Android" || shown != Empty);
        // The ABC chip shows only when there is data to sort.
        QCOMPARE(view->abcChip()->isVisible(), shown == Data);
        if (shown != FewTests)
            return;
        // Another category with tests enough is one choice away.
        app.backend().onJson("/analysis", analysisWith(5));
        choose(view->categoryBox(), 1);
        QVERIFY(waitUntilShown(view, Data));
        // The second category's id is 12.
        QCOMPARE(app.backend().last("/analysis").field("category_id"), QString("12"));
        QVERIFY(view->categoryBox()->isVisible());
        QVERIFY(view->abcChip()->isVisible());
    }

    void controlsStartTheirLoads_data() { looks_data(); }
    void controlsStartTheirLoads()
    {
        QFETCH(QString, device);
        TestApp app;
        serve(app);
        OverallAnalysisView* view = open(app, device);
        QVERIFY(waitUntilShown(view, Data));
        // A reference to the provider, read later for the picked mock title and category.
        auto& analysis = state<AllAnalysisProvider>();

        // A section chip: that section of all tests, then its sub-section rows.
        tapChip(view->tabStrip()->sectionChips(), 0);
        QCOMPARE(view->selectedTab, QString("Quant"));
        QVERIFY(view->sectionView()->isVisible());
        // The filter request follows the section request, so waiting for it means both have been
        // recorded.
        QVERIFY(app.backend().waitFor("/filter_analysis"));
        RecordedRequest section = app.backend().last("/section_analysis");
        QCOMPARE(section.fieldNames(),
                 QStringList({"student_id", "category_id", "section_id", "api_token"}));
        QCOMPARE(section.field("section_id"), QString("1"));
        QCOMPARE(
            app.backend().last("/filter_analysis").fieldNames(),
            QStringList({"student_id", "filter_type", "category_id", "section_id", "api_token"}));
        // The table fills once the reply arrives, hence QTRY, and its first row is a sub-section.
        QTRY_COMPARE(view->sectionTable()->recordCount(), 2);
        QCOMPARE(view->sectionTable()->text(0, 0), QString("Arithmetic"));

        // The filter: the same section and test, by topic.
        choose(view->filterBox(), 1);
        QVERIFY(app.backend().waitFor("/filter_analysis", 2));
        QCOMPARE(app.backend().last("/filter_analysis").field("filter_type"), QString("Topics"));
        QTRY_COMPARE(view->sectionTable()->text(0, 0), QString("Percentages"));

        // A test picked in the sheet narrows the section and stays picked for the next chip.
        QVERIFY(view->mockTestButton()->isVisible());
        click(view->mockTestButton());
        MockTestSheetContent* sheet = shownSheet(app);
        QVERIFY(sheet);
        QVERIFY(sheet->allEntry()->isMarked());
        // The sheet lists six tests besides its "all" entry, which starts marked.
        QCOMPARE(sheet->entries()->count(), 6);
        // Entry 1 is the test with exam_id 102 and title "Full Mock 2"; the pick reloads the
        // section with that exam.
        click(sheet->entry(1));
        QVERIFY(app.backend().waitFor("/section_analysis", 2));
        section = app.backend().last("/section_analysis");
        QCOMPARE(section.field("section_id"), QString("1"));
        QCOMPARE(section.field("exam_id"), QString("102"));
        QCOMPARE(analysis.selectedMockTitle, QString("Full Mock 2"));
        QVERIFY(sheet->entry(1)->isMarked());
        QVERIFY(!sheet->allEntry()->isMarked());
        // The sheet stays on top after a pick, so it must be closed by its back button.
        QCOMPARE(app.navigator().topAs<SideSheet>()->content(), static_cast<QWidget*>(sheet));
        click(sheet->backButton());
        QTRY_VERIFY(!app.navigator().topAs<SideSheet>());
        // The second chip asks for section 2 and still carries exam 102, because the pick outlives
        // the sheet and the chip change.
        tapChip(view->tabStrip()->sectionChips(), 1);
        QVERIFY(app.backend().waitFor("/section_analysis", 3));
        section = app.backend().last("/section_analysis");
        QCOMPARE(section.field("section_id"), QString("2"));
        QCOMPARE(section.field("exam_id"), QString("102"));

        // The topic sorting: every section and test, then one section of the picked test.
        click(view->abcChip());
        QCOMPARE(view->selectedTab, QString("ABCAnalysis"));
        QVERIFY(app.backend().waitFor("/abc_analysis"));
        QCOMPARE(app.backend().last("/abc_analysis").fieldNames(),
                 QStringList({"student_id", "category_id", "api_token"}));
        QVERIFY(view->abcLetters()->isVisible());
        QVERIFY(view->abcSectionBox()->isVisible());
        QTRY_COMPARE(view->abcLetters()->shownTopics(0), QStringList({"Averages"}));
        choose(view->abcSectionBox(), 1);
        QCOMPARE(view->abcSectionId, std::optional<int>(2));
        QVERIFY(app.backend().waitFor("/abc_analysis", 2));
        QCOMPARE(app.backend().last("/abc_analysis").fieldNames(),
                 QStringList({"student_id", "category_id", "api_token", "section_id"}));
        QCOMPARE(app.backend().last("/abc_analysis").field("section_id"), QString("2"));
        // The sheet reopened on the ABC view still marks the test picked on the section view.
        click(view->mockTestButton());
        sheet = shownSheet(app);
        QVERIFY(sheet->entry(1)->isMarked());
        click(sheet->entry(3));
        QVERIFY(app.backend().waitFor("/abc_analysis", 3));
        QCOMPARE(app.backend().last("/abc_analysis").field("exam_id"), QString("104"));
        QCOMPARE(app.backend().last("/abc_analysis").field("section_id"), QString("2"));
        // Two tests of one title are marked together.
        QVERIFY(sheet->entry(3)->isMarked());
        QVERIFY(sheet->entry(4)->isMarked());
        // Choosing "all" drops exam_id from the next request.
        click(sheet->allEntry());
        QVERIFY(app.backend().waitFor("/abc_analysis", 4));
        QVERIFY(!app.backend().last("/abc_analysis").hasField("exam_id"));
        sheet->backButton()->click();
        QTRY_VERIFY(!app.navigator().topAs<SideSheet>());

        // Another category: its analysis, on the whole-category view.
        choose(view->categoryBox(), 1);
        QCOMPARE(view->selectedTab, QString("Overall"));
        QCOMPARE(analysis.selectedCategoryId, std::optional<int>(12));
        QVERIFY(app.backend().waitFor("/analysis", 2));
        QCOMPARE(app.backend().last("/analysis").field("category_id"), QString("12"));
        QVERIFY(waitUntilShown(view, Data));
        QVERIFY(view->overallView()->isVisible());
    }

    // A test without a title shows "null" in the sheet; picking it stores the text "null", which
    // is no test's title, so no entry is marked, while a titled test's entry still is.
    void aTestWithoutATitleMarksNoEntry_data() { looks_data(); }
    // Row 1 loses its title key and row 2 gets a JSON null, so both absent and null titles are
    // covered.
    void aTestWithoutATitleMarksNoEntry()
    {
        QFETCH(QString, device);
        TestApp app;
        serve(app);
        QJsonObject reply = QJsonDocument::fromJson(analysisWith(6)).object();
        QJsonArray rows = reply.value("exam_wise_stats").toArray();
        QJsonObject absent = rows.at(1).toObject();
        absent.remove("mock_test__mock_title");
        rows[1] = absent;
        QJsonObject null = rows.at(2).toObject();
        null.insert("mock_test__mock_title", QJsonValue::Null);
        rows[2] = null;
        reply.insert("exam_wise_stats", rows);
        app.backend().onJson("/analysis", QJsonDocument(reply).toJson());
        OverallAnalysisView* view = open(app, device);
        QVERIFY(waitUntilShown(view, Data));
        tapChip(view->tabStrip()->sectionChips(), 0);
        click(view->mockTestButton());
        MockTestSheetContent* sheet = shownSheet(app);
        QVERIFY(sheet);
        // The marks as a list: the "all" entry first, then entries 0 to 2.
        const auto marked = [sheet] {
            QList<bool> out{sheet->allEntry()->isMarked()};
            for (int i = 0; i < 3; ++i)
                out << sheet->entry(i)->isMarked();
            return out;
        };
        QCOMPARE(marked(), QList<bool>({true, false, false, false}));
        click(sheet->entry(1));
        QVERIFY(app.backend().waitFor("/section_analysis", 2));
        QCOMPARE(app.backend().last("/section_analysis").field("exam_id"), QString("102"));
        QCOMPARE(state<AllAnalysisProvider>().selectedMockTitle, QString("null"));
        QCOMPARE(marked(), QList<bool>({false, false, false, false}));
        // Picking the null-titled test also marks nothing, since its stored title matches no entry
        // either.
        click(sheet->entry(2));
        QVERIFY(app.backend().waitFor("/section_analysis", 3));
        QCOMPARE(marked(), QList<bool>({false, false, false, false}));
        // A titled test's entry is marked again, at index 1 of the list because "all" comes first.
        click(sheet->entry(0));
        QCOMPARE(marked(), QList<bool>({false, true, false, false}));
    }

    void chartsAndTablesHoldTheRowsOfTheReply_data() { looks_data(); }
    void chartsAndTablesHoldTheRowsOfTheReply()
    {
        QFETCH(QString, device);
        TestApp app;
        serve(app);
        OverallAnalysisView* view = open(app, device);
        QVERIFY(waitUntilShown(view, Data));

        TestTrendCharts* charts = view->overallCharts();
        const QList<QLineSeries*> performance = charts->performanceSeries();
        // The three performance lines are attempted, then two parts that add up to it for every
        // test, e.g. 60 + 20 = 80 and 62 + 23 = 85.
        QCOMPARE(ys(performance[0]), QList<double>({80, 85, 70, 30, 28, 20}));
        QCOMPARE(ys(performance[1]), QList<double>({60, 62, 50, 24, 20, 15}));
        QCOMPARE(ys(performance[2]), QList<double>({20, 23, 20, 6, 8, 5}));
        QCOMPARE(performance[0]->name(), QString("Attempted"));
        QVERIFY(charts->percentileColumns());
        // One column height per test, read from the top corner of each column.
        QCOMPARE(columnHeights(charts), QList<double>({85, 88.5, 79, 91.25, 83, 80.5}));
        // Marks per minute cut to whole numbers, as the table writes them, on phones as on the
        // desktop: the figure is marks a minute, never divided by 60 again, which would read 0 for
        // every real test.
        QCOMPARE(ys(charts->mpmSeries()), QList<double>({2, 3, 2, 3, 2, 2}));
        // Marks per test, the values the score chart draws.
        QCOMPARE(ys(charts->scoreSeries()), QList<double>({160, 167, 130, 66, 52, 40}));
        // Each test keeps a name of its own under the axis, two of one title included.
        for (auto chart : {TestTrendCharts::Performance, TestTrendCharts::Percentile,
                           TestTrendCharts::Mpm, TestTrendCharts::Score}) {
            QCOMPARE(charts->namedTests(chart), QList<int>({0, 1, 2, 3, 4, 5}));
        }
        // Sets 0 and 2 of the difficulty chart, each holding one value per level.
        QCOMPARE(values(view->overallDifficulty()->sets()[0]), QList<double>({95, 80, 30}));
        QCOMPARE(values(view->overallDifficulty()->sets()[2]), QList<double>({10, 30, 40}));

        StatisticsTable* table = view->testTable();
        QCOMPARE(table->recordCount(), 6);
        // Column 0 numbers the tests from 1, and column 1 holds the title.
        QCOMPARE(table->text(0, 0), QString("1"));
        QCOMPARE(table->text(0, 1), QString("Full Mock 1"));
        // The text keeps the reply's own precision, "75.0" here and "71.43" two rows down, and a
        // missing value reads "null".
        QCOMPARE(table->text(0, 4), QString("75.0"));
        // 3725 seconds: 3600 make one hour and 125 remain, which are 2 minutes and 5 seconds.
        QCOMPARE(table->text(0, 5), QString("1 hr 2 min 5 sec"));
        QCOMPARE(table->text(0, 6), QString("2"));
        QCOMPARE(table->text(2, 4), QString("71.43"));
        QCOMPARE(table->text(5, 4), QString("null"));

        tapChip(view->tabStrip()->sectionChips(), 0);
        // The section charts hold three points, filled once the section reply arrives.
        QTRY_COMPARE(view->sectionCharts()->points().size(), 3);
        QTRY_COMPARE(view->sectionTable()->recordCount(), 2);
        TestTrendCharts* section = view->sectionCharts();
        QCOMPARE(ys(section->performanceSeries()[0]), QList<double>({30, 32, 25}));
        // In the section chart the attempted line carries no name.
        QCOMPARE(section->performanceSeries()[0]->name(), QString());
        QCOMPARE(columnHeights(section), QList<double>({90.5, 92, 80.25}));
        QCOMPARE(ys(section->mpmSeries()), QList<double>({2, 2, 3}));
        QCOMPARE(values(view->sectionDifficulty()->sets()[0]), QList<double>({33, 0, 10}));
        StatisticsTable* rows = view->sectionTable();
        QCOMPARE(rows->text(1, 1), QString("null"));
        // A zero time still writes all three units.
        QCOMPARE(rows->text(1, 4), QString("0 hr 0 min 0 sec"));
        QCOMPARE(rows->text(1, 5), QString("1"));

        // Going back to the whole category and to the section again refills nothing.
        const int overallFills = charts->fills();
        const int sectionFills = section->fills();
        click(view->tabStrip()->overallChip());
        QVERIFY(view->overallView()->isVisible());
        QCOMPARE(charts->fills(), overallFills);
        QCOMPARE(section->fills(), sectionFills);
    }

    // A test's title from the back end shows in the tool tip as the characters it is.
    void theToolTipShowsATitleAsWritten()
    {
        TestApp app;
        TestTrendCharts charts(false, 20);
        charts.resize(800, 1600);
        charts.show();
        charts.setPoints({TrendPoint{"<b>Mock</b> & <i>1</i>", 10, 8, 2, 60, 2, 40},
                          TrendPoint{"Mock 2", 12, 9, 3, 70, 3, 50}});
        // Names are laid out only once the chart has settled; mapping a point to the screen before
        // that would miss the test.
        QTRY_VERIFY(!charts.testNames(TestTrendCharts::Score).isEmpty());
        QChartView* score = charts.views()[TestTrendCharts::Score];
        // Maps test 0's score point from chart coordinates to the view, and the help event is sent
        // at that spot on the viewport.
        const QPoint at = score->mapFromScene(
            score->chart()->mapToPosition(charts.scoreSeries()->at(0), charts.scoreSeries()));
        QHelpEvent help(QEvent::ToolTip, at, score->viewport()->mapToGlobal(at));
        QApplication::sendEvent(score->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        // The title must appear as escaped entities, so the tool tip shows the markup characters
        // as text instead of rendering them.
        QVERIFY2(QToolTip::text().contains("&lt;b&gt;Mock&lt;/b&gt; &amp; &lt;i&gt;1&lt;/i&gt;"),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }

    void manyTestsThinOutTheNamesAlongTheAxis()
    {
        TestApp app;
        TestTrendCharts charts(false, 20);
        charts.resize(1000, 1600);
        charts.show();
        // Five hundred identical-valued tests, named "Mock 0" to "Mock 499".
        QList<TrendPoint> points;
        for (int i = 0; i < 500; ++i)
            points << TrendPoint{QString("Mock %1").arg(i), 1, 1, 0, 50, 2, 10};
        charts.setPoints(points);
        QTRY_VERIFY(charts.testNames(TestTrendCharts::Score).size() > 10);
        QCOMPARE(charts.scoreSeries()->count(), 500);
        // Names are thinned to the room under the axis, the first test is always kept, and values
        // and markers are dropped.
        QVERIFY(charts.testNames(TestTrendCharts::Score).size() <= charts.labelRoom());
        QCOMPARE(charts.testNames(TestTrendCharts::Score).first().text, QString("Mock 0"));
        QVERIFY(charts.valueLabels(TestTrendCharts::Score).isEmpty());
        QVERIFY(!charts.showsMarkers());
        // The same charts cut to five tests go back to one name, one value and one marker per
        // test, so setPoints redoes the choice both ways.
        points.resize(5);
        charts.setPoints(points);
        QTRY_COMPARE(charts.testNames(TestTrendCharts::Score).size(), 5);
        QCOMPARE(charts.valueLabels(TestTrendCharts::Score).size(), 5);
        QVERIFY(charts.showsMarkers());
    }

    void overallTimeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Three rows: over an hour, under a minute and zero, each writing hours, minutes and
        // seconds even when they are zero.
        QTest::newRow("hour") << 3725 << "1 hr 2 min 5 sec";
        QTest::newRow("seconds") << 59 << "0 hr 0 min 59 sec";
        QTest::newRow("none") << 0 << "0 hr 0 min 0 sec";
    }
    void overallTimeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(AnalyzeScreen::formatSecondsToHoursMinutes(seconds), text);
        // The phone and desktop screens must write the same text for the same seconds.
        QCOMPARE(DesktopAnalyzeScreen::formatSecondsToHoursMinutes(seconds), text);
    }

    void abcSamplePageShowsForItsName()
    {
        TestApp app;
        app.root().resize(1366, 768);
        // The device type is set before the layout screen is pushed.
        Session::deviceType = "Windows";
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        // Asking the menu provider for "ABCAnalyze" swaps the layout's content for the ABC sample
        // page.
        state<MenueProveder>().updateScreen("ABCAnalyze");
        auto* page = qobject_cast<ABC_AnalysisDesktop*>(frame->content());
        QVERIFY(page);
        // The sample page sends nothing to the backend.
        QCOMPARE(app.backend().requests().size(), 0);
        // The mock strip shows only on some view chips: hidden on chip 0, shown on chips 2 and 3.
        QVERIFY(!page->mockStrip()->isVisible());
        click(page->viewChips()[2]);
        QCOMPARE(page->selectedTab, QString("VARC"));
        QVERIFY(page->mockStrip()->isVisible());
        click(page->mockEntries()[1]);
        QCOMPARE(page->selectedMockTitle, QString("LR"));
        click(page->viewChips()[0]);
        QVERIFY(!page->mockStrip()->isVisible());
        click(page->viewChips()[3]);
        QVERIFY(page->mockStrip()->isVisible());
        // The picked title survives the strip being hidden and shown again.
        QCOMPARE(page->selectedMockTitle, QString("LR"));
        QCOMPARE(page->sideMargin(), 30);
        // Four and four-tenths items fit the width: 1366 / 4.4 is 310.45, cut to 310.
        QCOMPARE(page->columns()->itemWidth(), int(1366 / 4.4));
        QVERIFY(app.waitForRest());
        QCOMPARE(clippedWidgets(page), QStringList());
    }
};

// Generates main, which creates the QApplication and runs every private slot in order; the moc
// include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOverallAnalysis)
#include "tst_overallanalysis.moc"
