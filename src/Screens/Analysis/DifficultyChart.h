#pragma once

#include "Model/DifficultChartData.h"

#include <QList>
#include <QWidget>

class QBarSeries;
class QBarSet;
class QChartView;
class QLabel;
class QValueAxis;

// The difficulty block of the analysis pages: its title, a column chart of right, wrong and
// skipped answers per level (Easy, Medium, Hard), and under it a legend row that stands in for the
// chart's hidden level axis: "Right", "Wrong" and "Skip" each under its own column, and each level
// under its group. The legend follows the chart's plot area, whatever the width of the value axis
// beside it.
class DifficultyChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChartHeight = 300;
    // The share of a level's width that its three columns take.
    static constexpr double kGroupShare = 0.9;

    explicit DifficultyChart(QWidget* parent = nullptr);

    void setRows(const QList<DifficultChartData>& rows);
    // The size of "Right", "Wrong" and "Skip"; where three words of that size would run into one
    // another under narrow columns, they are set smaller until they fit.
    void setWordPixels(int pixels);
    // The skipped columns' fill and border; a transparent border draws none.
    void setSkipColours(const QColor& fill, const QColor& border);
    // Frames the chart's title in a thin black line.
    void setTitleFramed(bool framed);

    QLabel* titleLabel() const { return m_title; }

    QChartView* chartView() const { return m_view; }
    // Right, wrong and skipped, in this order; one value per difficulty row.
    QList<QBarSet*> sets() const { return m_sets; }
    QStringList legendLevels() const;
    // Where column `set` of level `level` stands across this widget, from its left edge to its
    // right edge.
    QPair<double, double> columnSpan(int level, int set) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLegend();

    QLabel* m_title;
    QChartView* m_view = nullptr;
    QBarSeries* m_series;
    QValueAxis* m_values;
    QList<QBarSet*> m_sets;
    QWidget* m_legend;
    QList<QLabel*> m_levels;
    QList<QLabel*> m_words;
    int m_wordPixels = 10;
    QList<DifficultChartData> m_rows;
};
