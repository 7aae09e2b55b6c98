#pragma once

#include "Model/AllAnalysisModelData.h"
#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The analysis records of one test ("/exam-analysis"). Its `ExamWiseStats` adds the time left,
// the duration and the rank to the overall analysis' row; the section and difficulty rows are the
// overall analysis' records.
namespace ExamAnalysisModel {

// One row per test ("exam_wise_stats").
struct ExamWiseStats {
    std::optional<int> mock_test__id;
    std::optional<QString> mock_test__mock_title;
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
    std::optional<int> time_left;
    std::optional<QString> duration;
    std::optional<int> rank;

    RECORD_SPECIAL_MEMBERS(ExamWiseStats);

    static std::optional<ExamWiseStats> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

using Sections = AllAnalysisModelData::Sections;
using DifficultyWiseStatistics = AllAnalysisModelData::DifficultyWiseStatistics;

} // namespace ExamAnalysisModel
