#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// One bar group of a difficulty chart: right, wrong and skipped answers at one level.
struct DifficultChartData {
    double position;
    int right;
    int wrong;
    int skipped;
    QString level;

    // The three rows a difficulty list starts with: Easy, Medium and Hard, all counts 0.
    static QList<DifficultChartData> zeroRows();

    // Puts the figures of one difficulty row into its slot of `rows` (three slots, as zeroRows
    // makes them): "Hard" and "Easy" have their own, any other level and a missing one count as
    // Medium. Missing counts count as 0. Skipped is total less attempted, and 0 when the back end
    // counts more attempted than asked: a bar cannot be negative.
    template <class Statistics>
    static void place(QList<DifficultChartData>& rows, const Statistics& row)
    {
        place(rows, row.question__difficulty_level, row.right.value_or(0), row.wrong.value_or(0),
              qint64(row.total_question.value_or(0)) - row.attempted.value_or(0));
    }

private:
    static void place(QList<DifficultChartData>& rows, const std::optional<QString>& level,
                      int right, int wrong, qint64 skipped);
};
