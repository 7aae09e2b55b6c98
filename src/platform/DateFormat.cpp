/*
 * Parses ISO 8601 text into a QDateTime with one anchored pattern and shows it in fixed US English
 * formats; both text-taking formatters go through parseIso and give "" on a missing or unparsable
 * text. The locale is built once on first use and shared by every call.
 */
#include "platform/DateFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace DateFormat {

namespace {
const QLocale& usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
} // namespace

std::optional<QDateTime> parseIso(const QString& text)
{
    // Extended or basic form: date, then an optional time (T or a blank before it) with optional
    // seconds, fraction and zone.
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(\s?(?:([zZ])|([+-])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;

    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        // Keeps milliseconds only: ",5" pads to "500" (500 ms), ".123456" cuts to "123".
        const QString fraction = m.captured(7).left(3).leftJustified(3, QLatin1Char('0'));
        // Minutes or seconds left out capture nothing and read as 0; an hour such as 24 makes the
        // time invalid.
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     m.hasCaptured(7) ? fraction.toInt() : 0);
        if (!time.isValid())
            return std::nullopt;
    }
    if (m.hasCaptured(8))
        return QDateTime(date, time, QTimeZone::utc());
    if (m.hasCaptured(9)) {
        const int minutes = m.captured(10).toInt() * 60 + m.captured(11).toInt();
        const int offset = (m.captured(9) == QLatin1String("-") ? -1 : 1) * minutes * 60;
        // Takes the wall time as UTC, then removes the offset: "10:30+05:30" gives 330 minutes,
        // 19800 seconds, and 05:00 UTC.
        return QDateTime(date, time, QTimeZone::utc()).addSecs(-offset);
    }
    // With no zone, the time is read as the device's local time.
    return QDateTime(date, time);
}

QString yMMMd(const QDateTime& dateTime)
{
    return usEnglish().toString(dateTime.date(), QStringLiteral("MMM d, yyyy"));
}

QString yMMMd(const std::optional<QString>& isoText)
{
    if (!isoText)
        return {};
    const auto parsed = parseIso(*isoText);
    return parsed ? yMMMd(*parsed) : QString();
}

QString localDateTime(const std::optional<QString>& isoText)
{
    if (!isoText)
        return {};
    const auto parsed = parseIso(*isoText);
    if (!parsed)
        return {};
    return usEnglish().toString(parsed->toLocalTime(), QStringLiteral("MMM dd, yyyy hh:mm AP"));
}

} // namespace DateFormat
