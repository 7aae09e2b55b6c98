#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QCategoryAxis;
class QAbstractSeries;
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
// score ("Scores by Test"). The test names run along the x axis, turned 30 degrees and cut to 50
// pixels. When more tests were taken than names fit along the axis, every n-th name stands and
// the value labels give way to tool tips: hundreds of names laid over one another are neither
// readable nor cheap to lay out. A section's charts carry no series names and a caption over the
// percentile.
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
    QList<QCategoryAxis*> categoryAxes() const { return m_axes; }
    // How many test names fit along an axis at the present width.
    int labelRoom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QChartView* chartView(QCategoryAxis*& axis, QValueAxis*& values);
    QLineSeries* lineSeries(const QString& name, const QColor& colour, QChartView* view,
                            QCategoryAxis* axis, QValueAxis* values);
    void placeLabels();

    QList<TrendPoint> m_points;
    int m_fills = 0;
    QList<QChartView*> m_views;
    QList<QCategoryAxis*> m_axes;
    QList<QAbstractSeries*> m_labelled;
    int m_labelRoom = 0;
    QList<QValueAxis*> m_values;
    QList<QLineSeries*> m_performance;
    QBarSet* m_percentile = nullptr;
    QLineSeries* m_mpm = nullptr;
    QLineSeries* m_score = nullptr;
};
