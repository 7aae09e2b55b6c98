/*
 * Turns either a typed test record or a raw area-test JSON object into the Facts a TestCard shows.
 * Both paths share the same helpers: attemptOf maps is_end to an attempt state, orZero turns
 * missing values into "0", dateLineOf picks the date label and date, and twoDecimals formats marks
 * per minute. A missing count shows as "0" rather than a blank. Area-test facts leave percentile
 * and rank empty, since those cards never show four boxes.
 */
#include "Screens/Catalogue/TestCard.h"

#include "platform/DateFormat.h"
#include "platform/JsonReader.h"

// What a test card shows, read from a test record or an area test's object.

namespace {
TestCard::Attempt attemptOf(const QJsonValue& isEnd)
{
    // A missing or null is_end means not taken; the number 1 means finished and 0 begun. Anything
    // else, such as the string "1" or the number 2, is Other.
    if (isEnd.isNull() || isEnd.isUndefined())
        return TestCard::Attempt::NotTaken;
    if (isEnd.isDouble() && isEnd.toDouble() == 1)
        return TestCard::Attempt::Finished;
    if (isEnd.isDouble() && isEnd.toDouble() == 0)
        return TestCard::Attempt::Begun;
    return TestCard::Attempt::Other;
}

QString orZero(const QJsonValue& v)
{
    // Null or missing gives "0"; any other value goes through jsonText as it is.
    return v.isNull() || v.isUndefined() ? QStringLiteral("0") : jsonText(v);
}

QString twoDecimals(double v)
{
    // For example, 2.333 gives "2.33" and 1.5 gives "1.50".
    return QString::number(v, 'f', 2);
}

// The date line: a label and the date, or nothing for an attempt state without one.
void dateLineOf(TestCard::Facts& f, const std::optional<QString>& attemptedAt,
                const std::optional<QString>& testDate)
{
    switch (f.attempt) {
    case TestCard::Attempt::Finished:
        f.dateLabel = QStringLiteral("Attempted Date: ");
        // Record dates end in two blanks, area release dates in one, and area attempted dates in
        // none.
        f.date = DateFormat::yMMMd(attemptedAt) + (f.areaTest ? QString() : QStringLiteral("  "));
        break;
    case TestCard::Attempt::NotTaken:
    case TestCard::Attempt::Begun:
        f.dateLabel = QStringLiteral("Release Date: ");
        f.date =
            DateFormat::yMMMd(testDate) + (f.areaTest ? QStringLiteral(" ") : QStringLiteral("  "));
        break;
    // Other leaves dateLabel empty, which makes the card hide its date line.
    case TestCard::Attempt::Other:
        break;
    }
}

std::optional<QString> textAt(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    // A number or null at the key gives no text.
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}
} // namespace

TestCard::Facts TestCard::factsOf(const SectionTestList& test)
{
    Facts f;
    f.record = test;
    f.id = test.id;
    f.title = test.mockTitle;
    f.questions = test.totalQuestions ? QString::number(*test.totalQuestions) : QStringLiteral("0");
    f.marks = test.totalMarks ? QString::number(*test.totalMarks) : QStringLiteral("0");
    f.duration = test.mockDuration.value_or(QStringLiteral("0"));
    // An absent isEnd becomes a null QJsonValue, which attemptOf treats as not taken.
    f.attempt = attemptOf(test.isEnd ? QJsonValue(*test.isEnd) : QJsonValue());
    f.isEnd = jsonText(test.isEnd);
    dateLineOf(f, test.attemptedAt, test.testDate);
    f.score = test.marks ? QString::number(*test.marks) : QStringLiteral("0");
    // An absent rate shows as "0", without the two decimals.
    f.mpm = test.marksPerMinute ? twoDecimals(*test.marksPerMinute) : QStringLiteral("0");
    f.percentile = test.percentile ? orZero(*test.percentile) : QStringLiteral("0");
    f.rank = test.rank ? orZero(*test.rank) : QStringLiteral("0");
    return f;
}

TestCard::Facts TestCard::factsOf(const QJsonObject& o)
{
    Facts f;
    f.areaTest = true;
    f.object = o;
    const QJsonValue id = o.value(QStringLiteral("id"));
    // A non-number id leaves f.id unset, so analyse loads nothing for that test.
    if (id.isDouble())
        f.id = int(id.toDouble());
    f.title = textAt(o, QStringLiteral("mock_title"));
    f.questions = orZero(o.value(QStringLiteral("total_questions")));
    f.marks = orZero(o.value(QStringLiteral("total_marks")));
    f.duration = orZero(o.value(QStringLiteral("mock_duration")));
    const QJsonValue isEnd = o.value(QStringLiteral("is_end"));
    f.attempt = attemptOf(isEnd);
    f.isEnd = jsonText(isEnd);
    dateLineOf(f, textAt(o, QStringLiteral("attempted_at")),
               textAt(o, QStringLiteral("test_date")));
    f.score = orZero(o.value(QStringLiteral("marks")));
    const QJsonValue mpm = o.value(QStringLiteral("marks_per_minute"));
    // A numeric rate gets two decimals; a string passes through orZero unchanged.
    f.mpm = mpm.isDouble() ? twoDecimals(mpm.toDouble()) : orZero(mpm);
    return f;
}
