#pragma once

#include "Model/DifficultChartData.h"

#include <QList>
#include <QWidget>

class QBarSeries;
class QBarSet;
class QChartView;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QValueAxis;

// The difficulty block of the analysis pages: a column chart of right, wrong and skipped answers
// per level (Easy, Medium, Hard), and under it a legend row that names the three columns and the
// level of each group, standing in for the chart's hidden level axis.
class DifficultyChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChartHeight = 300;

    explicit DifficultyChart(QWidget* parent = nullptr);

    void setRows(const QList<DifficultChartData>& rows);
    // The legend's left indent and the size of its "Right", "Wrong" and "Skip".
    void setLegendStyle(int indent, int wordPixels);
    // The skipped columns' fill and border; a transparent border draws none.
    void setSkipColours(const QColor& fill, const QColor& border);

    QChartView* chartView() const { return m_view; }
    // Right, wrong and skipped, in this order; one value per difficulty row.
    QList<QBarSet*> sets() const { return m_sets; }
    QStringList legendLevels() const;

private:
    QChartView* m_view = nullptr;
    QBarSeries* m_series;
    QValueAxis* m_values;
    QList<QBarSet*> m_sets;
    QHBoxLayout* m_legend;
    QList<QLabel*> m_levels;
    QList<QLabel*> m_words;
    int m_wordPixels = 10;
    QList<DifficultChartData> m_rows;
};
