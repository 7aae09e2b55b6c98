#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Where a topic stands for the student: list "A" (strong), "B" (moderate) or "C" (weak).
enum class TopicStrength { Strong, Moderate, Weak };

// Topic names as the rows give them; a row without a name adds an absent entry.
using TopicNames = QList<std::optional<QString>>;

// One topic of the topic sorting ("topic_statistics" of "/abc_analysis"), both analyses.
struct TopicStatistics {
    std::optional<int> question__sub_section_id;
    std::optional<QString> question__topic__topic_name;
    std::optional<QString> question__sub_section__sub_section_name;
    // Limits in marks per minute, written as decimal texts ("1.25").
    std::optional<QString> question__sub_section__strong;
    std::optional<QString> question__sub_section__weak;
    std::optional<double> marks_per_minute;

    RECORD_SPECIAL_MEMBERS(TopicStatistics);

    static std::optional<TopicStatistics> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    // The one list this topic belongs in; nothing when a limit is missing or no number. Strong
    // above the strong limit and weak below the weak one, as long as the other limit does not say
    // the opposite: a sub-section whose limits overlap or leave a gap still puts each topic in
    // exactly one list, the doubtful ones in the moderate list. A missing figure counts as 0.
    std::optional<TopicStrength> strength() const;
};
