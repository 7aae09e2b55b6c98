#include "Model/DifficultChartData.h"

QList<DifficultChartData> DifficultChartData::zeroRows()
{
    return {{1, 0, 0, 0, QStringLiteral("Easy")},
            {2, 0, 0, 0, QStringLiteral("Medium")},
            {3, 0, 0, 0, QStringLiteral("Hard")}};
}

void DifficultChartData::place(QList<DifficultChartData>& rows, const std::optional<QString>& level,
                               int right, int wrong, int skipped)
{
    if (level == QStringLiteral("Hard"))
        rows[2] = {3, right, wrong, skipped, QStringLiteral("Hard")};
    else if (level == QStringLiteral("Easy"))
        rows[0] = {1, right, wrong, skipped, QStringLiteral("Easy")};
    else
        rows[1] = {2, right, wrong, skipped, QStringLiteral("Medium")};
}
