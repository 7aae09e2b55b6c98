/*
 * Text and number helpers for the analysis pages: times split into hours, minutes and seconds,
 * marks per minute cut to an int, numbers and JSON values written as plain text with null for
 * anything absent, and fixed-point rounding.
 */
#include "Screens/Analysis/AnalysisTexts.h"

#include <QLocale>
#include <QVariant>

#include <cmath>
#include <limits>

namespace AnalysisTexts {

QString formatSecondsToHoursMinutes(int seconds)
{
    const int hours = seconds / 3600;
    // A negative total keeps negative hours while minutes and seconds come from the positive
    // remainder: -61 gives hours 0 and rest 3539, so 0 : 58 : 59.
    int rest = seconds % 3600;
    if (rest < 0)
        rest += 3600;
    const int minutes = rest / 60;
    const int secs = rest % 60;
    return QStringLiteral("%1 : %2 : %3 ").arg(hours).arg(minutes).arg(secs);
}

QString hoursMinutesSeconds(int seconds)
{
    const int hours = seconds / 3600;
    int rest = seconds % 3600;
    if (rest < 0)
        rest += 3600;
    return QStringLiteral("%1 hr %2 min %3 sec").arg(hours).arg(rest / 60).arg(rest % 60);
}

int wholeMarksPerMinute(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value))
        return 0;
    const double cut = std::trunc(*value);
    // Values beyond int's range are clamped to its ends so the cast never overflows; 3.9 gives 3
    // and -3.9 gives -3.
    if (cut >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (cut <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(cut);
}

QString plain(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Whole values below 1e15 print as integers with .0 appended, so 2 gives 2.0; fractions and
    // larger values take the shortest round-trip form.
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QString::number(qint64(value)) + QStringLiteral(".0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString plain(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        // The reader keeps whether the back end wrote a whole number or a real one.
        const QVariant kept = value.toVariant();
        // So 3 written as an integer prints 3, while a value held as a double goes through
        // plain(double) and prints 3.0.
        if (kept.typeId() == QMetaType::LongLong || kept.typeId() == QMetaType::Int)
            return QString::number(kept.toLongLong());
        return plain(value.toDouble());
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QStringLiteral("null");
    }
}

QString plain(const std::optional<QJsonValue>& value)
{
    return value ? plain(*value) : QStringLiteral("null");
}

QString plain(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString plain(const std::optional<double>& value)
{
    return value ? plain(*value) : QStringLiteral("null");
}

QString plain(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("null");
}

QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // std::round sends halves away from zero. A result of -0.0 is replaced by 0.0, so -0.001 at
    // two places prints 0.00, not -0.00.
    const double rounded = std::round(value * scale) / scale;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

std::optional<double> number(const std::optional<QJsonValue>& value)
{
    if (!value || !value->isDouble())
        return std::nullopt;
    return value->toDouble();
}

} // namespace AnalysisTexts
