#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The section records of the overall analysis ("/section_analysis", "/filter_analysis"). The
// one-test analysis shares `SectionStatistics` and has a `SectionStats` of its own.
namespace SectionAnalysisModelData {

// One row per sub-section, or per topic under the filter "Topics" ("section_statistics").
struct SectionStatistics {
    std::optional<int> question__sub_section_id;
    std::optional<QString> question__sub_section__sub_section_name;
    std::optional<QString> question__topic__topic_name;
    std::optional<int> total_question;
    std::optional<int> attempted;
    std::optional<int> right;
    std::optional<int> wrong;
    std::optional<int> marks;
    std::optional<int> time_taken;
    std::optional<double> marks_per_minute;
    std::optional<double> right_accuracy;
    std::optional<double> avg_attempt;

    RECORD_SPECIAL_MEMBERS(SectionStatistics);

    static std::optional<SectionStatistics> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The chosen section's figures in one test ("section_stats").
struct SectionStats {
    std::optional<int> mock_test__id;
    std::optional<QString> mock_test__mock_title;
    std::optional<int> section_id;
    std::optional<int> total_question;
    std::optional<int> attempted;
    std::optional<int> right;
    std::optional<int> wrong;
    std::optional<int> marks;
    std::optional<int> percentage;
    std::optional<int> time_taken;
    std::optional<double> marks_per_minute;
    std::optional<double> right_accuracy;
    std::optional<double> avg_attempt;
    std::optional<QJsonValue> percentile;

    RECORD_SPECIAL_MEMBERS(SectionStats);

    static std::optional<SectionStats> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace SectionAnalysisModelData
