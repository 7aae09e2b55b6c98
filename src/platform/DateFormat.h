#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Dates as the back end sends them (ISO 8601 texts) and as the pages show them, always in the
// English (United States) formats whatever the system's locale.
namespace DateFormat {

// "2024-01-05", "2024-01-05 10:30:00", "2024-01-05T10:30:00.123456Z", "20240105T103000+0530".
// A time with a zone offset is taken to UTC; one without a zone stays as written. Nothing for
// any other text.
std::optional<QDateTime> parseIso(const QString& text);

// The date alone, month abbreviated: "Jan 5, 2024".
QString yMMMd(const QDateTime& dateTime);

// The date of an ISO 8601 text as yMMMd, or "" when the text is missing or not a date.
QString yMMMd(const std::optional<QString>& isoText);

// Date and time in the device's local time, "Jan 05, 2024 03:07 PM": a time with a zone is moved
// to local time, one without is taken as local time already. "" when the text is missing or not a
// date.
QString localDateTime(const std::optional<QString>& isoText);

} // namespace DateFormat
