/*
 * Turns analysis figures into numbers and display texts: a percentile may come as a number or as
 * decimal text, and a missing count becomes empty text.
 */
#include "Model/AnalysisFigures.h"

#include "platform/JsonReader.h"

#include <QLocale>

#include <cmath>

namespace {
// Works like a plain C-locale parse, except that a non-finite result is refused as well.
std::optional<double> decimalText(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

namespace AnalysisFigures {

std::optional<double> percentile(const std::optional<QJsonValue>& value)
{
    if (!value)
        return std::nullopt;
    if (value->isDouble())
        return value->toDouble();
    if (value->isString())
        return decimalText(value->toString());
    return std::nullopt;
}

QString percentileText(const std::optional<QJsonValue>& value)
{
    const auto number = percentile(value);
    if (!number)
        return {};
    // A text percentile is shown as typed, only trimmed: " 87.50 " shows as "87.50" and is not
    // reformatted.
    if (value->isString())
        return value->toString().trimmed();
    return jsonText(*value);
}

QString countText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace AnalysisFigures
