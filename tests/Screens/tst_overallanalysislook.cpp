// What the overall analysis paints, as the student sees it: its charts readable from a handful of
// tests to thousands, every test named and every table cell whole on a phone, the phone's chip
// strip moving as one under a finger, and nothing cut at the window sizes people use.
#include "support/Chips.h"
#include "support/Clipping.h"
#include "support/DifficultyLegend.h"
#include "support/Finger.h"
#include "support/OverallAnalysisFixture.h"
#include "support/TableCells.h"
#include "support/TestApp.h"

#include "MyApp.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/DifficultyChart.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTest>

#include <cmath>

using namespace OverallAnalysisTest;

namespace {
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

class TestOverallAnalysisLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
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

QTEST_MAIN(TestOverallAnalysisLook)
#include "tst_overallanalysislook.moc"
