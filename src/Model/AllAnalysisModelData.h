#pragma once

#include "Model/SubjectListModel.h"
#include "platform/JsonReader.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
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

    static std::optional<DifficultyWiseStatistics> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The three row lists of an analysis reply, `Stats` being the analysis' own test row. All three
// arrays are fetched before any row is read: one that is missing or not an array, or a row that
// does not read, gives nothing.
template <class Stats> struct AnalysisRows {
    QList<Stats> examWiseStats;
    QList<Sections> sections;
    QList<DifficultyWiseStatistics> levels;

    static std::optional<AnalysisRows> read(const QJsonObject& reply)
    {
        const QJsonValue stats = reply.value(QStringLiteral("exam_wise_stats"));
        const QJsonValue sectionRows = reply.value(QStringLiteral("sections"));
        const QJsonValue levelRows = reply.value(QStringLiteral("difficulty_wise_statistics"));
        if (!stats.isArray() || !sectionRows.isArray() || !levelRows.isArray())
            return std::nullopt;
        auto readStats = JsonReader::readList<Stats>(stats.toArray());
        auto readSections = JsonReader::readList<Sections>(sectionRows.toArray());
        auto readLevels = JsonReader::readList<DifficultyWiseStatistics>(levelRows.toArray());
        if (!readStats || !readSections || !readLevels)
            return std::nullopt;
        return AnalysisRows{std::move(*readStats), std::move(*readSections),
                            std::move(*readLevels)};
    }
};

} // namespace AllAnalysisModelData
