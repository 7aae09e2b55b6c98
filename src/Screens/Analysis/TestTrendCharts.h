#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QLabel;
class QLineSeries;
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
// score ("Scores by Test"). The test names run along a category axis, turned 30 degrees and cut
// to 50 pixels. A section's charts carry no series names and a caption over the percentile.
class TestTrendCharts : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChartHeight = 300;

    TestTrendCharts(bool sectionView, int headingPixels, QWidget* parent = nullptr);

    // Fills the charts; points equal to those shown leave them as they are.
    void setPoints(const QList<TrendPoint>& points);
    const QList<TrendPoint>& points() const { return m_points; }
    // How many times the charts were filled.
    int fills() const { return m_fills; }

    QList<QChartView*> views() const { return m_views; }
    // Attempted, right and wrong.
    QList<QLineSeries*> performanceSeries() const { return m_performance; }
    QBarSet* percentileSet() const { return m_percentile; }
    QLineSeries* mpmSeries() const { return m_mpm; }
    QLineSeries* scoreSeries() const { return m_score; }
    QList<QBarCategoryAxis*> categoryAxes() const { return m_axes; }

private:
    QChartView* chartView(QBarCategoryAxis*& axis, QValueAxis*& values);
    QLineSeries* lineSeries(const QString& name, const QColor& colour, QChartView* view,
                            QBarCategoryAxis* axis, QValueAxis* values);

    QList<TrendPoint> m_points;
    int m_fills = 0;
    QList<QChartView*> m_views;
    QList<QBarCategoryAxis*> m_axes;
    QList<QValueAxis*> m_values;
    QList<QLineSeries*> m_performance;
    QBarSet* m_percentile = nullptr;
    QLineSeries* m_mpm = nullptr;
    QLineSeries* m_score = nullptr;
};
