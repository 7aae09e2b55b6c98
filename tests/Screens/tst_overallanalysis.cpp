#include "support/Chips.h"
#include "support/Clipping.h"
#include "support/DifficultyLegend.h"
#include "support/Finger.h"
#include "support/TableCells.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {
enum States { Busy, Empty, FewTests, Data };

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// The overall reply with only its first `tests` tests.
QByteArray analysisWith(int tests)
{
    QJsonObject reply = QJsonDocument::fromJson(testData("analysis.json")).object();
    QJsonArray rows = reply.value("exam_wise_stats").toArray();
    while (rows.size() > tests)
        rows.removeLast();
    reply.insert("exam_wise_stats", rows);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// The overall reply with `tests` tests: the fixture's, then more of the same figures under
// titles of their own.
QByteArray analysisOf(int tests)
{
    QJsonObject reply = QJsonDocument::fromJson(testData("analysis.json")).object();
    const QJsonArray fixture = reply.value("exam_wise_stats").toArray();
    QJsonArray rows;
    for (int i = 0; i < tests; ++i) {
        QJsonObject row = fixture.at(i % fixture.size()).toObject();
        if (i >= fixture.size())
            row.insert("mock_test__mock_title", QStringLiteral("Full Mock %1").arg(i + 1));
        rows.append(row);
    }
    reply.insert("exam_wise_stats", rows);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

void serve(TestApp& app, int tests = 6)
{
    app.backend().onJson("/getExam", testData("getExam.json"));
    app.backend().onJson("/analysis", tests <= 6 ? analysisWith(tests) : analysisOf(tests));
    app.backend().onJson("/section_analysis", testData("section-analysis.json"));
    app.backend().onJson("/filter_analysis", testData("filter-analysis.json"));
    // The fixture's topics up to the one whose missing limit ends the sorting.
    QJsonObject topics = QJsonDocument::fromJson(testData("abc-analysis.json")).object();
    QJsonArray rows = topics.value("topic_statistics").toArray();
    while (rows.size() > 4)
        rows.removeLast();
    topics.insert("topic_statistics", rows);
    app.backend().onJson("/abc_analysis", QJsonDocument(topics).toJson());
}

// Opens the overall analysis as the side menu or the drawer does; the page shows at once.
OverallAnalysisView* open(TestApp& app, const QString& device)
{
    Session::deviceType = device;
    Session::studentId = 42;
    Session::deviceId = "machine-1";
    Session::apiToken = "tok-42";
    if (device == "Windows") {
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        state<MenueProveder>().updateScreen("Analysis");
        state<AllAnalysisProvider>().loadGetExamData();
        auto* page = qobject_cast<DesktopAnalyzeScreen*>(frame->content());
        return page ? page->view() : nullptr;
    }
    auto* page = new AnalyzeScreen;
    app.navigator().push(page);
    state<AllAnalysisProvider>().loadGetExamData();
    return page->view();
}

bool waitUntilShown(OverallAnalysisView* view, int index)
{
    return QTest::qWaitFor(
        [view, index] {
            return view->states()->currentIndex() == index &&
                   !state<AllAnalysisProvider>().isLoading;
        },
        kRestMs);
}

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
    for (qsizetype i = 1; i < top.size(); i += 4)
        out << top[i].y();
    return out;
}

QList<double> values(const QBarSet* set)
{
    QList<double> out;
    for (int i = 0; i < set->count(); ++i)
        out << set->at(i);
    return out;
}

MockTestSheetContent* shownSheet(TestApp& app)
{
    auto* sheet = app.navigator().topAs<SideSheet>();
    return sheet ? qobject_cast<MockTestSheetContent*>(sheet->content()) : nullptr;
}
// What the charts paint: every value clear of every marker and of every other value, the test
// names cut to 50 pixels in both looks, and "Right",
// "Wrong" and "Skip", which stand for the difficulty chart's hidden level axis, each under its
// own column.
void verifyChartsReadable(OverallAnalysisView* view)
{
    QTRY_COMPARE(misplacedDifficultyWords(view->overallDifficulty()), QStringList());
    TestTrendCharts* charts = view->overallCharts();
    QTRY_COMPARE(charts->testNames(TestTrendCharts::Score).size(), 6);
    const QStringList titles = {"Full Mock 1",       "Full Mock 2",       "Full Mock 3",
                                "Sectional Quant 1", "Sectional Quant 1", "Mini Mock 1"};
    for (auto chart : {TestTrendCharts::Performance, TestTrendCharts::Percentile,
                       TestTrendCharts::Mpm, TestTrendCharts::Score}) {
        QChartView* chartView = charts->views()[chart];
        const QImage painted = chartView->grab().toImage();
        const auto inView = [chartView](const QRectF& box) {
            return chartView->mapFromScene(box).boundingRect();
        };
        // How many pixels of a box are at least as dark as `darkest`.
        const auto ink = [&painted](const QRect& box, int darkest) {
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    n += qGray(painted.pixel(x, y)) <= darkest ? 1 : 0;
            }
            return n;
        };
        if (chart == TestTrendCharts::Percentile) {
            // A column of its own for each test: navy half-way up it, and the plot's white
            // between it and the next.
            const auto pixelAt = [&](double x, double y) {
                const QPointF at =
                    chartView->chart()->mapToPosition(QPointF(x, y), charts->percentileArea());
                return painted.pixel(chartView->mapFromScene(at));
            };
            const QList<qreal>& heights = charts->percentiles();
            for (int i = 0; i < heights.size(); ++i) {
                QCOMPARE(QColor(pixelAt(i, heights[i] / 2)), Theme::brandNavy);
                if (i + 1 < heights.size())
                    QVERIFY(qGray(pixelAt(i + 0.5, std::min(heights[i], heights[i + 1]) / 2)) >
                            200);
            }
        }
        QList<QRect> markers;
        for (const QRectF& marker : charts->markers(chart))
            markers << inView(marker);
        QCOMPARE(markers.size(), chart == TestTrendCharts::Performance  ? 18
                                 : chart == TestTrendCharts::Percentile ? 0
                                                                        : 6);
        const QList<TestTrendCharts::Mark> values = charts->valueLabels(chart);
        QVERIFY(values.size() >= 6);
        QList<QRect> placed;
        for (const TestTrendCharts::Mark& value : values) {
            const QRect box = inView(value.box);
            QVERIFY2(painted.rect().contains(box), qPrintable(value.text));
            for (const QRect& marker : std::as_const(markers))
                QVERIFY2(!box.intersects(marker), qPrintable(value.text));
            for (const QRect& other : std::as_const(placed))
                QVERIFY2(!box.intersects(other), qPrintable(value.text));
            placed << box;
            // The value is painted: its box holds black ink on the white plot.
            QVERIFY2(ink(box, 100) >= 4, qPrintable(value.text));
        }
        const QList<TestTrendCharts::Mark> names = charts->testNames(chart);
        const QFontMetrics metrics(TestTrendCharts::nameFont());
        for (int i = 0; i < names.size(); ++i) {
            const QRect box = inView(names[i].box);
            QVERIFY2(painted.rect().contains(box), qPrintable(names[i].text));
            QVERIFY2(ink(box, 200) >= 10, qPrintable(names[i].text));
            QCOMPARE(names[i].text,
                     metrics.elidedText(titles[i], Qt::ElideRight, TestTrendCharts::kNameWidth));
        }
    }
}
} // namespace

class TestOverallAnalysis : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QCOMPARE(view->states()->currentIndex(), int(Busy));
        QVERIFY(waitUntilShown(view, Data));
        const RecordedRequest analysis = app.backend().last("/analysis");
        QCOMPARE(analysis.fieldNames(),
                 QStringList({"student_id", "category_id", "device_id", "api_token"}));
        QCOMPARE(analysis.field("category_id"), QString("11"));
        QCOMPARE(view->categoryBox()->currentText(), QString("Banking"));
        QCOMPARE(view->categoryBox()->count(), 3);
        QCOMPARE(view->categoryBox()->itemText(2), QString("null"));
        QVERIFY(view->overallView()->isVisible());
        QVERIFY(!view->sectionView()->isVisible());
        QVERIFY(!view->mockTestButton()->isVisible());
        QCOMPARE(view->tabStrip()->sectionChips()->count(), 2);
        if (device == "Android")
            QVERIFY(view->isAncestorOf(view->categoryBox()) == false);
    }

    void showsItsStates_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("shown");
        const QByteArray categories = testData("getExam.json");
        for (const char* device : {"Windows", "Android"}) {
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
            QVERIFY(app.settle());
            QCOMPARE(app.backend().count("/analysis"), 0);
            QVERIFY(view->emptyView()->isVisible());
        }
        if (shown == FewTests)
            QVERIFY(view->fewTestsView()->isVisible());
        // Phones keep the category in the app bar whatever the page shows; the desktop keeps it
        // in its header wherever there is a category to change to.
        QCOMPARE(view->categoryBox()->isVisible(), device == "Android" || shown != Empty);
        QCOMPARE(view->abcChip()->isVisible(), shown == Data);
        if (shown != FewTests)
            return;
        // Another category with tests enough is one choice away.
        app.backend().onJson("/analysis", analysisWith(5));
        choose(view->categoryBox(), 1);
        QVERIFY(waitUntilShown(view, Data));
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
        auto& analysis = state<AllAnalysisProvider>();

        // A section chip: that section of all tests, then its sub-section rows.
        tapChip(view->tabStrip()->sectionChips(), 0);
        QCOMPARE(view->selectedTab, QString("Quant"));
        QVERIFY(view->sectionView()->isVisible());
        QVERIFY(app.backend().waitFor("/filter_analysis"));
        RecordedRequest section = app.backend().last("/section_analysis");
        QCOMPARE(section.fieldNames(),
                 QStringList({"student_id", "category_id", "section_id", "api_token"}));
        QCOMPARE(section.field("section_id"), QString("1"));
        QCOMPARE(
            app.backend().last("/filter_analysis").fieldNames(),
            QStringList({"student_id", "filter_type", "category_id", "section_id", "api_token"}));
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
        QCOMPARE(sheet->entries()->count(), 6);
        click(sheet->entry(1));
        QVERIFY(app.backend().waitFor("/section_analysis", 2));
        section = app.backend().last("/section_analysis");
        QCOMPARE(section.field("section_id"), QString("1"));
        QCOMPARE(section.field("exam_id"), QString("102"));
        QCOMPARE(analysis.selectedMockTitle, QString("Full Mock 2"));
        QVERIFY(sheet->entry(1)->isMarked());
        QVERIFY(!sheet->allEntry()->isMarked());
        QCOMPARE(app.navigator().topAs<SideSheet>()->content(), static_cast<QWidget*>(sheet));
        click(sheet->backButton());
        QTRY_VERIFY(!app.navigator().topAs<SideSheet>());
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
        click(sheet->entry(2));
        QVERIFY(app.backend().waitFor("/section_analysis", 3));
        QCOMPARE(marked(), QList<bool>({false, false, false, false}));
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
        QCOMPARE(ys(performance[0]), QList<double>({80, 85, 70, 30, 28, 20}));
        QCOMPARE(ys(performance[1]), QList<double>({60, 62, 50, 24, 20, 15}));
        QCOMPARE(ys(performance[2]), QList<double>({20, 23, 20, 6, 8, 5}));
        QCOMPARE(performance[0]->name(), QString("Attempted"));
        QVERIFY(charts->percentileColumns());
        QCOMPARE(columnHeights(charts), QList<double>({85, 88.5, 79, 91.25, 83, 80.5}));
        // Marks per minute cut to whole numbers, as the table writes them, on phones as on the
        // desktop: the figure is marks a minute, never divided by 60 again, which would read 0 for
        // every real test.
        QCOMPARE(ys(charts->mpmSeries()), QList<double>({2, 3, 2, 3, 2, 2}));
        QCOMPARE(ys(charts->scoreSeries()), QList<double>({160, 167, 130, 66, 52, 40}));
        // Each test keeps a name of its own under the axis, two of one title included.
        for (auto chart : {TestTrendCharts::Performance, TestTrendCharts::Percentile,
                           TestTrendCharts::Mpm, TestTrendCharts::Score}) {
            QCOMPARE(charts->namedTests(chart), QList<int>({0, 1, 2, 3, 4, 5}));
        }
        QCOMPARE(values(view->overallDifficulty()->sets()[0]), QList<double>({95, 80, 30}));
        QCOMPARE(values(view->overallDifficulty()->sets()[2]), QList<double>({10, 30, 40}));

        StatisticsTable* table = view->testTable();
        QCOMPARE(table->recordCount(), 6);
        QCOMPARE(table->text(0, 0), QString("1"));
        QCOMPARE(table->text(0, 1), QString("Full Mock 1"));
        QCOMPARE(table->text(0, 4), QString("75.0"));
        QCOMPARE(table->text(0, 5), QString("1 hr 2 min 5 sec"));
        QCOMPARE(table->text(0, 6), QString("2"));
        QCOMPARE(table->text(2, 4), QString("71.43"));
        QCOMPARE(table->text(5, 4), QString("null"));

        tapChip(view->tabStrip()->sectionChips(), 0);
        QTRY_COMPARE(view->sectionCharts()->points().size(), 3);
        QTRY_COMPARE(view->sectionTable()->recordCount(), 2);
        TestTrendCharts* section = view->sectionCharts();
        QCOMPARE(ys(section->performanceSeries()[0]), QList<double>({30, 32, 25}));
        QCOMPARE(section->performanceSeries()[0]->name(), QString());
        QCOMPARE(columnHeights(section), QList<double>({90.5, 92, 80.25}));
        QCOMPARE(ys(section->mpmSeries()), QList<double>({2, 2, 3}));
        QCOMPARE(values(view->sectionDifficulty()->sets()[0]), QList<double>({33, 0, 10}));
        StatisticsTable* rows = view->sectionTable();
        QCOMPARE(rows->text(1, 1), QString("null"));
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
        QTRY_VERIFY(!charts.testNames(TestTrendCharts::Score).isEmpty());
        QChartView* score = charts.views()[TestTrendCharts::Score];
        const QPoint at = score->mapFromScene(
            score->chart()->mapToPosition(charts.scoreSeries()->at(0), charts.scoreSeries()));
        QHelpEvent help(QEvent::ToolTip, at, score->viewport()->mapToGlobal(at));
        QApplication::sendEvent(score->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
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
        QList<TrendPoint> points;
        for (int i = 0; i < 500; ++i)
            points << TrendPoint{QString("Mock %1").arg(i), 1, 1, 0, 50, 2, 10};
        charts.setPoints(points);
        QTRY_VERIFY(charts.testNames(TestTrendCharts::Score).size() > 10);
        QCOMPARE(charts.scoreSeries()->count(), 500);
        QVERIFY(charts.testNames(TestTrendCharts::Score).size() <= charts.labelRoom());
        QCOMPARE(charts.testNames(TestTrendCharts::Score).first().text, QString("Mock 0"));
        QVERIFY(charts.valueLabels(TestTrendCharts::Score).isEmpty());
        QVERIFY(!charts.showsMarkers());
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
        QTest::newRow("hour") << 3725 << "1 hr 2 min 5 sec";
        QTest::newRow("seconds") << 59 << "0 hr 0 min 59 sec";
        QTest::newRow("none") << 0 << "0 hr 0 min 0 sec";
    }
    void overallTimeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(AnalyzeScreen::formatSecondsToHoursMinutes(seconds), text);
        QCOMPARE(DesktopAnalyzeScreen::formatSecondsToHoursMinutes(seconds), text);
    }

    void abcSamplePageShowsForItsName()
    {
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = "Windows";
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        state<MenueProveder>().updateScreen("ABCAnalyze");
        auto* page = qobject_cast<ABC_AnalysisDesktop*>(frame->content());
        QVERIFY(page);
        QCOMPARE(app.backend().requests().size(), 0);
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
        QCOMPARE(page->selectedMockTitle, QString("LR"));
        QCOMPARE(page->sideMargin(), 30);
        QCOMPARE(page->columns()->itemWidth(), int(1366 / 4.4));
        QVERIFY(app.waitForRest());
        QCOMPARE(clippedWidgets(page), QStringList());
    }

    // From a handful of tests to thousands: markers and values only where they fit, the line
    // alone where they do not, names thinned to the room, and the tool tip telling each test's
    // values wherever the pointer rests.
    void manyTestsKeepTheChartsReadable_data()
    {
        QTest::addColumn<int>("tests");
        QTest::addColumn<bool>("markers");
        QTest::addColumn<bool>("columns");
        QTest::newRow("50") << 50 << true << true;
        QTest::newRow("500") << 500 << false << false;
        QTest::newRow("5000") << 5000 << false << false;
    }
    void manyTestsKeepTheChartsReadable()
    {
        QFETCH(int, tests);
        QFETCH(bool, markers);
        QFETCH(bool, columns);
        TestApp app;
        TestTrendCharts charts(false, 20);
        charts.resize(1000, 1600);
        charts.show();
        QList<TrendPoint> points;
        for (int i = 0; i < tests; ++i)
            points << TrendPoint{
                QString("T%1").arg(i + 1), double(70 + i * 7 % 30), double(50 + i * 3 % 20),
                double(20 + i % 10),       60.5 + i % 40,           double(2 + i % 3),
                double(120 + i * 11 % 60)};
        charts.setPoints(points);
        QTRY_VERIFY(!charts.testNames(TestTrendCharts::Score).isEmpty());
        QCOMPARE(charts.showsMarkers(), markers);
        QCOMPARE(charts.markers(TestTrendCharts::Score).size(), markers ? tests : 0);
        QCOMPARE(charts.valueLabels(TestTrendCharts::Score).isEmpty(), !markers);
        QCOMPARE(charts.percentileColumns(), columns);
        QCOMPARE(charts.percentileArea()->upperSeries()->count(), columns ? 4 * tests : tests);
        const QList<int> named = charts.namedTests(TestTrendCharts::Score);
        QVERIFY(named.size() <= charts.labelRoom());
        QCOMPARE(named.first(), 0);
        QCOMPARE(charts.testNames(TestTrendCharts::Score).first().text, QString("T1"));
        QCOMPARE(charts.testNames(TestTrendCharts::Score)[1].text,
                 QString("T%1").arg(named[1] + 1));

        // The tool tip over any test, named or not, gives that test's values; where several
        // tests share a pixel, those of the one nearest the pointer.
        QChartView* score = charts.views()[TestTrendCharts::Score];
        QChartView* performance = charts.views()[TestTrendCharts::Performance];
        const int perPixel = int(std::ceil(tests / score->chart()->plotArea().width()));
        for (int i : {0, tests / 3, tests - 1}) {
            const QPoint at = score->mapFromScene(
                score->chart()->mapToPosition(charts.scoreSeries()->at(i), charts.scoreSeries()));
            const QStringList tip = charts.toolTipAt(TestTrendCharts::Score, at).split('\n');
            QCOMPARE(tip.size(), 2);
            const int shown = tip[0].mid(1).toInt() - 1;
            QVERIFY2(std::abs(shown - i) <= perPixel, qPrintable(tip[0]));
            QCOMPARE(tip[1], QString("Score: %1").arg(points[shown].marks));
            const QPoint over = performance->mapFromScene(performance->chart()->mapToPosition(
                charts.performanceSeries()[0]->at(i), charts.performanceSeries()[0]));
            const QString text = charts.toolTipAt(TestTrendCharts::Performance, over);
            const int there = text.section('\n', 0, 0).mid(1).toInt() - 1;
            QVERIFY2(std::abs(there - i) <= perPixel, qPrintable(text));
            QCOMPARE(text.section('\n', 1), QString("Attempted: %1\nRight: %2\nWrong: %3")
                                                .arg(points[there].attempted)
                                                .arg(points[there].right)
                                                .arg(points[there].wrong));
        }
    }

    // On the narrowest phone each chart names every test under its axis, each name painted where
    // the student can bring it into sight: eight tests fit the page; twenty make the charts
    // scroll sideways under a scroll bar that shows.
    void everyTestIsNamedOnANarrowPhone_data()
    {
        QTest::addColumn<int>("tests");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("8 tests") << 8 << false;
        QTest::newRow("20 tests") << 20 << true;
    }
    void everyTestIsNamedOnANarrowPhone()
    {
        QFETCH(int, tests);
        QFETCH(bool, scrolls);
        TestApp app;
        app.root().resize(360, 780);
        serve(app, tests);
        OverallAnalysisView* view = open(app, "Android");
        QVERIFY(waitUntilShown(view, Data));
        TestTrendCharts* charts = view->overallCharts();
        QTRY_COMPARE(charts->points().size(), tests);
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QList<int> all;
        for (int i = 0; i < tests; ++i)
            all << i;
        for (auto chart : {TestTrendCharts::Performance, TestTrendCharts::Percentile,
                           TestTrendCharts::Mpm, TestTrendCharts::Score}) {
            QCOMPARE(charts->namedTests(chart), all);
            QScrollArea* frame = charts->frame(chart);
            const QRect inWindow(frame->mapTo(&app.root(), QPoint(0, 0)), frame->size());
            QVERIFY(inWindow.left() >= 0 && inWindow.right() < app.root().width());
            QCOMPARE(frame->horizontalScrollBar()->isVisible(), scrolls);
            QChartView* chartView = charts->views()[chart];
            for (const TestTrendCharts::Mark& name : charts->testNames(chart)) {
                const QRect box = chartView->mapFromScene(name.box).boundingRect();
                frame->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + 1,
                                     box.height() / 2 + 1);
                const QImage painted = frame->viewport()->grab().toImage();
                const QRect shown(chartView->mapTo(frame->viewport(), box.topLeft()), box.size());
                QVERIFY2(painted.rect().contains(shown), qPrintable(name.text));
                int ink = 0;
                for (int y = shown.top(); y <= shown.bottom(); ++y) {
                    for (int x = shown.left(); x <= shown.right(); ++x)
                        ink += qGray(painted.pixel(x, y)) <= 200 ? 1 : 0;
                }
                QVERIFY2(ink >= 10, qPrintable(name.text));
            }
        }
    }

    // A phone's tables of the tests and of a section's sub-sections, as the student sees them:
    // every cell of rows of realistic names painted whole in its own cell, brought into sight by
    // scrolling the table alone. The tables reach the window's edges, and are as wide as the window
    // above 600, so the page itself never scrolls sideways.
    void phoneTablesShowEveryCell_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tableWidth");
        QTest::newRow("360") << 360 << 792;
        QTest::newRow("412") << 412 << 906;
        QTest::newRow("600") << 600 << 1320;
        QTest::newRow("601") << 601 << 601;
    }
    void phoneTablesShowEveryCell()
    {
        QFETCH(int, width);
        QFETCH(int, tableWidth);
        TestApp app;
        app.root().resize(width, 800);
        serve(app);
        const QStringList titles = {
            "IBPS PO Prelims Full Mock Test 12",  "SBI Clerk Mains Full Mock 3 (New Pattern)",
            "RRB PO Prelims Full Mock 7",         "Quantitative Aptitude Sectional Test 4",
            "Reasoning Ability Sectional Test 9", "IBPS Clerk Prelims Mini Mock 2"};
        QJsonObject overall = QJsonDocument::fromJson(analysisWith(6)).object();
        QJsonArray tests = overall.value("exam_wise_stats").toArray();
        for (int i = 0; i < tests.size(); ++i) {
            QJsonObject row = tests[i].toObject();
            row.insert("mock_test__mock_title", titles[i]);
            tests[i] = row;
        }
        overall.insert("exam_wise_stats", tests);
        app.backend().onJson("/analysis", QJsonDocument(overall).toJson());
        QJsonObject filter = QJsonDocument::fromJson(testData("filter-analysis.json")).object();
        QJsonArray names = filter.value("section_statistics").toArray();
        QJsonObject first = names[0].toObject();
        first.insert("question__sub_section__sub_section_name", "Data Interpretation and Analysis");
        names[0] = first;
        filter.insert("section_statistics", names);
        app.backend().onJson("/filter_analysis", QJsonDocument(filter).toJson());

        OverallAnalysisView* view = open(app, "Android");
        QVERIFY(waitUntilShown(view, Data));
        QScrollArea* page = view->body();
        const auto check = [&](StatisticsTable* table) {
            QVERIFY(app.settle());
            QVERIFY(app.waitForRest());
            QCOMPARE(table->tableWidth(), tableWidth);
            QCOMPARE(table->width(), page->viewport()->width());
            QCOMPARE(page->widget()->width(), page->viewport()->width());
            const QStringList faults = unreadableCells(table);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        };
        check(view->testTable());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(view->testTable()->text(0, 1), titles[0]);
        tapChip(view->tabStrip()->sectionChips(), 0);
        QTRY_COMPARE(view->sectionTable()->recordCount(), 2);
        QCOMPARE(view->sectionTable()->text(0, 0), QString("Data Interpretation and Analysis"));
        check(view->sectionTable());
    }

    // The phone's chip strip is one strip: "Overall", the sections and the buttons after them
    // move together under a finger, and each name shows whole when it comes into sight.
    void thePhoneChipStripScrollsAsOne_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("360") << 360;
        QTest::newRow("412") << 412;
    }
    void thePhoneChipStripScrollsAsOne()
    {
        QFETCH(int, width);
        TestApp app;
        app.root().resize(width, 800);
        serve(app);
        const QStringList names = {"Quantitative Aptitude", "Reasoning Ability", "English Language",
                                   "General Awareness", "Computer Knowledge"};
        QJsonObject overall = QJsonDocument::fromJson(analysisWith(6)).object();
        QJsonArray sections;
        for (int i = 0; i < names.size(); ++i)
            sections.append(QJsonObject{{"id", i + 1}, {"section_name", names[i]}});
        overall.insert("sections", sections);
        app.backend().onJson("/analysis", QJsonDocument(overall).toJson());
        OverallAnalysisView* view = open(app, "Android");
        QVERIFY(waitUntilShown(view, Data));
        QVERIFY(app.waitForRest());
        SectionTabStrip* strip = view->tabStrip();
        ChipStrip* chips = strip->sectionChips();
        QCOMPARE(chips->count(), names.size());
        Finger finger(&app.root());
        // A section chosen: the "Select Mock Test" button shows after the chips.
        finger.tap(chips->viewport()->mapTo(&app.root(), chips->chipRect(0).center()));
        QTRY_COMPARE(view->selectedTab, names[0]);
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());

        const QList<const QAbstractButton*> buttons{strip->overallChip(), view->mockTestButton(),
                                                    view->abcChip()};
        QSet<QString> seen;
        const auto look = [&] {
            const QImage shown = app.root().grab().toImage();
            for (const QString& name : namesShownWhole(shown, strip, chips, buttons))
                seen << name;
        };
        const auto still = [&] {
            for (const QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(strip),
                                                    static_cast<QAbstractScrollArea*>(chips)}) {
                if (QScroller::hasScroller(area->viewport()) &&
                    QScroller::scroller(area->viewport())->state() != QScroller::Inactive)
                    return false;
            }
            return true;
        };
        const auto scrolled = [&] {
            return strip->horizontalScrollBar()->value() + chips->horizontalScrollBar()->value();
        };
        look();
        const QPoint from(
            width - 30,
            strip->viewport()->mapTo(&app.root(), strip->viewport()->rect().center()).y());
        // Shorter than the room beside the widest chip, so that each comes wholly into sight.
        constexpr int kDrag = 120;
        for (int drag = 0; drag < 20; ++drag) {
            const int before = scrolled();
            const int overallAt = strip->overallChip()->mapTo(&app.root(), QPoint()).x();
            finger.drag(from, QPoint(-kDrag, 0), 40);
            QVERIFY(QTest::qWaitFor(still));
            QVERIFY(app.waitForRest());
            // The chips never slide on their own, under "Overall".
            QCOMPARE(chips->horizontalScrollBar()->value(), 0);
            look();
            if (drag == 0) {
                // "Overall" goes with the chips.
                const int moved =
                    overallAt - strip->overallChip()->mapTo(&app.root(), QPoint()).x();
                QVERIFY2(std::abs(moved - kDrag) <= QApplication::startDragDistance(),
                         qPrintable(QString("\"Overall\" moved %1").arg(moved)));
            }
            if (scrolled() == before)
                break;
        }
        QStringList unseen;
        for (const QString& name :
             QStringList{"Overall"} + names + QStringList{"Select Mock Test", "ABC Analysis"}) {
            if (!seen.contains(name))
                unseen << name;
        }
        QVERIFY2(unseen.isEmpty(), qPrintable("never shown whole: " + unseen.join(", ")));
        // The drags chose nothing and opened nothing.
        QVERIFY(app.settle());
        QCOMPARE(view->selectedTab, names[0]);
        QVERIFY(!app.navigator().topAs<SideSheet>());
    }

    void rendersWithoutClipping_data()
    {
        addWindowSizeRows();
        QTest::newRow("desktop 1920") << "Windows" << 1920 << 1080;
    }
    void rendersWithoutClipping()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, height);
        TestApp app;
        app.root().resize(width, height);
        serve(app);
        OverallAnalysisView* view = open(app, device);
        QVERIFY(waitUntilShown(view, Data));
        QWidget* page = app.navigator().top();
        verifyChartsReadable(view);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QCOMPARE(clippedWidgets(page, {view->tabStrip()}), QStringList());
        QCOMPARE(page->width(), width);
        // A phone's chip strip is one line 30 high, its chips and buttons whole in it, without a
        // scroll bar.
        const auto verifyPhoneStrip = [view] {
            SectionTabStrip* strip = view->tabStrip();
            QCOMPARE(strip->height(), 30);
            QVERIFY(!strip->horizontalScrollBar()->isVisible());
            for (QWidget* w : strip->widget()->findChildren<QWidget*>()) {
                if (w->isVisible() && w->parentWidget() == strip->widget())
                    QVERIFY2(w->y() >= 0 && w->y() + w->height() <= strip->height(),
                             qPrintable(w->accessibleName()));
            }
        };
        if (device == "Android")
            verifyPhoneStrip();

        tapChip(view->tabStrip()->sectionChips(), 0);
        QTRY_COMPARE(view->sectionTable()->recordCount(), 2);
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QCOMPARE(clippedWidgets(page, {view->tabStrip()}), QStringList());
        // The desktop's strip holds every chip and its button in sight, each name whole.
        if (device == "Windows")
            QCOMPARE(namesShownWhole(app.root().grab().toImage(), view->tabStrip(),
                                     view->tabStrip()->sectionChips(),
                                     {view->tabStrip()->overallChip(), view->mockTestButton()}),
                     QStringList({"Quant", "Reasoning", "Overall", "Select Mock Test"}));
        click(view->mockTestButton());
        MockTestSheetContent* sheet = shownSheet(app);
        QVERIFY(sheet);
        QVERIFY(app.waitForRest());
        QCOMPARE(clippedWidgets(sheet), QStringList());
        sheet->backButton()->click();
        QTRY_VERIFY(!app.navigator().topAs<SideSheet>());

        click(view->abcChip());
        QTRY_COMPARE(view->abcLetters()->shownTopics(0), QStringList({"Averages"}));
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QCOMPARE(clippedWidgets(page, {view->tabStrip()}), QStringList());
        if (device == "Android")
            verifyPhoneStrip();
        QVERIFY(!page->grab().toImage().isNull());
    }
};

QTEST_MAIN(TestOverallAnalysis)
#include "tst_overallanalysis.moc"
