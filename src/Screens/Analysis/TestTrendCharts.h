#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

class QAreaSeries;
class QChartView;
class ChartMarks;
class QLineSeries;
class QScrollArea;
class QValueAxis;

// One test's point in the charts of all tests. Missing counts are 0 here: a chart has no gap to
// show them with.
struct TrendPoint {
    QString title;
    double attempted = 0;
    double right = 0;
    double wrong = 0;
    double percentile = 0;
    double mpm = 0;
    double marks = 0;

    bool operator==(const TrendPoint&) const = default;
};

// The four charts of the analysis of all tests, one point per test in the order given:
// attempted, right and wrong answers ("Over all Test Performance", with its three-colour legend),
// the percentile in columns ("Overall Percentile"), marks per minute ("Test Wise MPM") and the
// score ("Scores by Test"). A section's charts carry no series names and a caption over the
// percentile.
//
// The charts stay readable from a handful of tests to thousands. The test names run under the
// axis, turned 30 degrees, at most kNameWidth long, one under every test: when the tests are too
// many for their names to stand apart at the page's width, a chart grows wider than the page and
// scrolls sideways under a scroll bar. Only past kMostNamedTests tests, far more than a student
// takes in a category, does a chart keep the page's width and name every n-th test. Points carry
// markers only where they stand far enough apart, and a value over a point only where it clears
// every marker and every other value; otherwise the line alone shows the trend. Resting the
// pointer on a chart tells the nearest test's name and values.
class TestTrendCharts : public QWidget {
    Q_OBJECT
public:
    enum Chart { Performance, Percentile, Mpm, Score };

    static constexpr int kChartHeight = 300;
    // How wide a test name under the axis may be, in both looks: a longer name ends in "…", and
    // the tool tip gives it whole.
    static constexpr int kNameWidth = 50;
    static constexpr int kMarkerSize = 8;
    static constexpr int kNameAngle = 30;
    static constexpr int kMostNamedTests = 100;

    TestTrendCharts(bool sectionView, int headingPixels, QWidget* parent = nullptr);

    // Fills the charts; points equal to those shown leave them as they are.
    void setPoints(const QList<TrendPoint>& points);
    const QList<TrendPoint>& points() const { return m_points; }
    // How many times the charts were filled.
    int fills() const { return m_fills; }

    QList<QChartView*> views() const;
    // The area a chart scrolls sideways in when it is wider than the page.
    QScrollArea* frame(Chart chart) const { return m_charts[chart].frame; }
    // How far apart tests stand when each has its name: turned names clear one another then.
    static int nameSpacing();
    // Attempted, right and wrong.
    QList<QLineSeries*> performanceSeries() const { return m_charts[Performance].lines; }
    // The percentiles shown, one per test: as columns while there is room for a column per
    // test, beyond that as the outline of the area under them.
    const QList<qreal>& percentiles() const { return m_percentileValues; }
    bool percentileColumns() const { return m_charts[Percentile].columns; }
    QAreaSeries* percentileArea() const { return m_charts[Percentile].area; }
    QLineSeries* mpmSeries() const { return m_charts[Mpm].lines.first(); }
    QLineSeries* scoreSeries() const { return m_charts[Score].lines.first(); }

    // What a chart writes and dots over its plot, as painted, in its scene: a text with the box
    // it takes, or a marker's box.
    struct Mark {
        QString text;
        QRectF box;
    };
    // The test names under a chart's axis, one per test shown, turned kNameAngle degrees; the
    // values written over its points; the markers of its points.
    QList<Mark> testNames(Chart chart) const;
    QList<Mark> valueLabels(Chart chart) const;
    QList<QRectF> markers(Chart chart) const;
    static QFont nameFont();
    // The index of the test each shown name stands for.
    QList<int> namedTests(Chart chart) const { return m_charts[chart].namedTests; }
    // Whether the points carry markers.
    bool showsMarkers() const { return m_markers; }
    // How many test names fit along an axis at the present width.
    int labelRoom() const;
    // What resting the pointer at `position` of a chart's view tells: the nearest test's name and
    // values, or nothing beside the points.
    QString toolTipAt(Chart chart, QPoint position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ChartParts {
        QScrollArea* frame = nullptr;
        QChartView* view = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
        QList<QLineSeries*> lines;
        // Markers, values and names, painted by one item over the plot.
        ChartMarks* marks = nullptr;
        QList<int> namedTests;
        int nameBand = 0;
        // The percentile chart's columns, or their outline for more tests than columns fit.
        QAreaSeries* area = nullptr;
        QLineSeries* areaTop = nullptr;
        QLineSeries* areaBase = nullptr;
        bool columns = true;
    };

    ChartParts makeChart();
    QLineSeries* lineSeries(ChartParts& chart, const QString& name, const QColor& colour);
    void layOut(Chart chart);
    void placeMarkers(ChartParts& chart, bool shown);
    void placeNames(ChartParts& chart);
    void fitNameBand();
    // Makes each chart as wide as its tests' names need, at least the page's width.
    void fitWidths();
    bool columnsFit() const;
    void fillPercentiles();
    void placeValues(ChartParts& chart);
    double valueOf(Chart chart, int series, int test) const;

    QList<TrendPoint> m_points;
    int m_fills = 0;
    bool m_markers = true;
    ChartParts m_charts[4];
    QList<qreal> m_percentileValues;
};
