#pragma once

#include "Model/Record.h"
#include "Model/SectionAnalysisModelData.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The section records of one test ("/exam_section_analysis", "/exam_filter_analysis"). Its
// `SectionStats` adds the time left, the duration and the rank, and reads the percentile as a
// floating-point number; the sub-section rows are the overall analysis' record.
namespace ExamSectionAnalysisModel {

using SectionStatistics = SectionAnalysisModelData::SectionStatistics;

// The chosen section's figures in this test ("section_stats"); the pages read the first row.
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
    std::optional<int> time_left;
    std::optional<QString> duration;
    std::optional<int> time_taken;
    std::optional<double> marks_per_minute;
    std::optional<double> right_accuracy;
    std::optional<double> avg_attempt;
    std::optional<double> percentile;
    std::optional<int> rank;

    RECORD_SPECIAL_MEMBERS(SectionStats);

    static std::optional<SectionStats> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace ExamSectionAnalysisModel
