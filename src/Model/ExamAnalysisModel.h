#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The analysis records of one test ("/exam-analysis"). The overall analysis has its own copy
// of each under the same names.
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

    static std::optional<ExamWiseStats> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// One section ("sections").
struct Sections {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> section_name;
    std::optional<QString> display_order;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    static std::optional<Sections> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The figures of one difficulty level ("difficulty_wise_statistics").
struct DifficultyWiseStatistics {
    std::optional<QString> question__difficulty_level;
    std::optional<int> total_question;
    std::optional<int> attempted;
    std::optional<int> right;
    std::optional<int> wrong;
    std::optional<int> marks;

    static std::optional<DifficultyWiseStatistics> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace ExamAnalysisModel
