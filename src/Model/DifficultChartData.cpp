/*
 * Builds and fills the three difficulty rows of a chart, at positions 1 to 3 for Easy, Medium and
 * Hard.
 */
#include "Model/DifficultChartData.h"

#include <algorithm>
#include <limits>

QList<DifficultChartData> DifficultChartData::zeroRows()
{
    return {{1, 0, 0, 0, QStringLiteral("Easy")},
            {2, 0, 0, 0, QStringLiteral("Medium")},
            {3, 0, 0, 0, QStringLiteral("Hard")}};
}

void DifficultChartData::place(QList<DifficultChartData>& rows, const std::optional<QString>& level,
                               int right, int wrong, qint64 skipped)
{
    // Any other size is left untouched, so rows not shaped like zeroRows' output are never
    // written.
    if (rows.size() != 3)
        return;
    // Clamped to 0..INT_MAX before narrowing: a total of 10 and 12 attempted give -2, which is
    // stored as 0.
    const int skip = int(std::clamp<qint64>(skipped, 0, std::numeric_limits<int>::max()));
    // An unset level equals no text, so it falls through to Medium.
    if (level == QStringLiteral("Hard"))
        rows[2] = {3, right, wrong, skip, QStringLiteral("Hard")};
    else if (level == QStringLiteral("Easy"))
        rows[0] = {1, right, wrong, skip, QStringLiteral("Easy")};
    else
        rows[1] = {2, right, wrong, skip, QStringLiteral("Medium")};
}
