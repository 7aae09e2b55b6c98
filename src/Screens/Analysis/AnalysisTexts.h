#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// How the analysis pages write their figures.
namespace AnalysisTexts {

// Hours, minutes and seconds as "1 : 2 : 5 " (with the trailing blank the pages have always
// shown).
QString formatSecondsToHoursMinutes(int seconds);

// Hours, minutes and seconds as "1 hr 2 min 5 sec", as the analysis of all tests writes them.
QString hoursMinutesSeconds(int seconds);

// Marks per minute as the tables of all tests show it in both looks: cut to a whole number, 0
// when missing, and not divided by 60 again, which would read 0 for any real test.
int wholeMarksPerMinute(const std::optional<double>& value);

// A real number as the shortest text that reads back to it, ".0" kept on whole numbers.
QString plain(double value);
// An integer in decimal, a real as `plain`, a text as it stands; "null" for anything missing.
QString plain(const QJsonValue& value);
QString plain(const std::optional<QJsonValue>& value);
QString plain(const std::optional<int>& value);
QString plain(const std::optional<double>& value);
QString plain(const std::optional<QString>& value);

// Rounded to `decimals` places (an exact half away from zero), always with that many digits.
QString fixed(double value, int decimals);

// The number a JSON value holds, when it holds one.
std::optional<double> number(const std::optional<QJsonValue>& value);

} // namespace AnalysisTexts
