#pragma once

#include "Model/Record.h"
#include "Model/SubjectListModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The analysis records of all tests of an exam category ("/analysis"). The one-test analysis has
// its own `ExamWiseStats`, with three more fields, and shares the other two.
namespace AllAnalysisModelData {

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

    RECORD_SPECIAL_MEMBERS(ExamWiseStats);

    static std::optional<ExamWiseStats> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// One section ("sections").
using Sections = SubjectListModel;

// The figures of one difficulty level ("difficulty_wise_statistics").
struct DifficultyWiseStatistics {
    std::optional<QString> question__difficulty_level;
    std::optional<int> total_question;
    std::optional<int> attempted;
    std::optional<int> right;
    std::optional<int> wrong;
    std::optional<int> marks;

    RECORD_SPECIAL_MEMBERS(DifficultyWiseStatistics);

    static std::optional<DifficultyWiseStatistics> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace AllAnalysisModelData
