#pragma once

#include "Screens/Analysis/DifficultyChart.h"

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QStringList>

#include <algorithm>

// Which of "Right", "Wrong" and "Skip" under a difficulty chart do not stand under a column of
// their own, read from the painted chart: the columns are found by their fill colours along a
// line just above the plot's floor, left to right, and each word's centre must lie within its
// column. Every count of the chart must be above zero. Empty when all nine words line up.
inline QStringList misplacedDifficultyWords(DifficultyChart* chart)
{
    const QImage painted = chart->grab().toImage();
    QChartView* view = chart->chartView();
    const QRectF plot = view->chart()->plotArea();
    const int floor = view->viewport()->mapTo(chart, view->mapFromScene(plot.bottomLeft())).y() - 3;
    const QList<QColor> fills = {QColor(0xDA, 0xF5, 0xF5), QColor(0xFF, 0xE1, 0xE6),
                                 QColor(0xFF, 0xF8, 0xDB)};
    const auto near = [](QColor a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               24;
    };
    // Spans of columns along the line, in order, each with the set it belongs to.
    struct Span {
        int left, right, set;
    };
    QList<Span> columns;
    for (int x = 0; x < painted.width(); ++x) {
        const QColor pixel = painted.pixelColor(x, floor);
        int set = -1;
        for (int s = 0; s < fills.size(); ++s)
            set = near(pixel, fills[s]) ? s : set;
        if (set < 0)
            continue;
        if (!columns.isEmpty() && columns.last().set == set && columns.last().right >= x - 2)
            columns.last().right = x;
        else
            columns.append({x, x, set});
    }
    QList<QLabel*> words;
    for (QLabel* label : chart->findChildren<QLabel*>()) {
        if (label->isVisible() && QStringList{"Right", "Wrong", "Skip"}.contains(label->text()))
            words << label;
    }
    const auto centre = [chart](QLabel* w) { return w->mapTo(chart, w->rect().center()).x(); };
    std::sort(words.begin(), words.end(),
              [&](QLabel* a, QLabel* b) { return centre(a) < centre(b); });
    QStringList faults;
    if (columns.size() != words.size())
        faults
            << QStringLiteral("%1 columns painted, %2 words").arg(columns.size()).arg(words.size());
    for (qsizetype i = 0; i < std::min(columns.size(), words.size()); ++i) {
        const Span& c = columns[i];
        const int x = centre(words[i]);
        if (words[i]->text() != QStringList{"Right", "Wrong", "Skip"}[c.set] || x < c.left ||
            x > c.right)
            faults << QStringLiteral("%1 at %2, column %3-%4")
                          .arg(words[i]->text())
                          .arg(x)
                          .arg(c.left)
                          .arg(c.right);
    }
    return faults;
}
