#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// Figures of the analysis and review records as the pages read them. A figure that is missing or
// cannot be read as a number shows as the empty text, never as "null" and never as a guess.
namespace AnalysisFigures {

// A percentile as a number: a JSON number, or a text that holds a decimal number ("87.5").
// Nothing for anything else (missing, "n/a", true, a list).
std::optional<double> percentile(const std::optional<QJsonValue>& value);

// The percentile as the back end wrote it: 87 gives "87", 87.25 gives "87.25", the text "87.5"
// gives "87.5"; empty when it is no number. The decoder keeps no difference between 87 and 87.0,
// so both read "87".
QString percentileText(const std::optional<QJsonValue>& value);

// A count in decimal; empty when it is missing.
QString countText(const std::optional<int>& value);

} // namespace AnalysisFigures
