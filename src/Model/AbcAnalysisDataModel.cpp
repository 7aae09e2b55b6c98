/*
 * Reads and writes one topic row of the topic sorting and puts it into a strength list. The limits
 * arrive as decimal texts, and limit turns them into numbers only when strength is asked for.
 */
#include "Model/AbcAnalysisDataModel.h"

#include "platform/JsonReader.h"

#include <QLocale>

namespace {
// Parses with the C locale, so "1.25" reads as 1.25 whatever the device language. Surrounding
// spaces are dropped, and a grouped figure such as "1,000" is refused.
std::optional<double> limit(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text->trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}
} // namespace

DEFINE_RECORD_SPECIAL_MEMBERS(TopicStatistics)

std::optional<TopicStatistics> TopicStatistics::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    TopicStatistics row;
    row.question__sub_section_id = r.integer("question__sub_section_id");
    row.question__topic__topic_name = r.text("question__topic__topic_name");
    row.question__sub_section__sub_section_name = r.text("question__sub_section__sub_section_name");
    row.question__sub_section__strong = r.text("question__sub_section__strong");
    row.question__sub_section__weak = r.text("question__sub_section__weak");
    row.marks_per_minute = r.number("marks_per_minute");
    return r.result(row);
}

QJsonObject TopicStatistics::toJson() const
{
    return JsonWriter()
        .put("question__sub_section_id", question__sub_section_id)
        .put("question__topic__topic_name", question__topic__topic_name)
        .put("question__sub_section__sub_section_name", question__sub_section__sub_section_name)
        .put("question__sub_section__strong", question__sub_section__strong)
        .put("question__sub_section__weak", question__sub_section__weak)
        .put("marks_per_minute", marks_per_minute)
        .object();
}

std::optional<TopicStrength> TopicStatistics::strength() const
{
    const auto strong = limit(question__sub_section__strong);
    const auto weak = limit(question__sub_section__weak);
    if (!strong || !weak)
        return std::nullopt;
    // With strong "2.0" and weak "1.0", 2.5 is strong, 0.5 is weak and 1.5 is moderate. With
    // overlapping limits, strong "1.0" and weak "2.0", 1.5 is both above and below, which also
    // lands in moderate.
    const double m = marks_per_minute.value_or(0.0);
    const bool aboveStrong = m > *strong;
    const bool belowWeak = m < *weak;
    if (aboveStrong && !belowWeak)
        return TopicStrength::Strong;
    if (belowWeak && !aboveStrong)
        return TopicStrength::Weak;
    return TopicStrength::Moderate;
}
