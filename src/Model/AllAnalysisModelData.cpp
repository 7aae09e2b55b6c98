/*
 * Converts the two analysis rows between JSON objects and records. fromJson reads each field with
 * JsonReader by its key and hands the row to r.result, and toJson writes the same keys back
 * through JsonWriter. Counts are read as whole numbers, the rate and average figures as numbers,
 * and titles and difficulty levels as text.
 */
#include "Model/AllAnalysisModelData.h"

#include "platform/JsonReader.h"

namespace AllAnalysisModelData {

DEFINE_RECORD_SPECIAL_MEMBERS(ExamWiseStats)

std::optional<ExamWiseStats> ExamWiseStats::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    ExamWiseStats row;
    row.mock_test__id = r.integer("mock_test__id");
    row.mock_test__mock_title = r.text("mock_test__mock_title");
    row.total_question = r.integer("total_question");
    row.attempted = r.integer("attempted");
    row.right = r.integer("right");
    row.wrong = r.integer("wrong");
    row.marks = r.integer("marks");
    row.percentage = r.integer("percentage");
    row.time_taken = r.integer("time_taken");
    row.marks_per_minute = r.number("marks_per_minute");
    row.right_accuracy = r.number("right_accuracy");
    row.avg_attempt = r.number("avg_attempt");
    // The percentile is kept as whatever JSON value came, because AnalysisFigures accepts either a
    // number or a decimal text for it.
    row.percentile = r.any("percentile");
    return r.result(row);
}

// Writes every field under the key it was read from, in the order fromJson reads them.
QJsonObject ExamWiseStats::toJson() const
{
    return JsonWriter()
        .put("mock_test__id", mock_test__id)
        .put("mock_test__mock_title", mock_test__mock_title)
        .put("total_question", total_question)
        .put("attempted", attempted)
        .put("right", right)
        .put("wrong", wrong)
        .put("marks", marks)
        .put("percentage", percentage)
        .put("time_taken", time_taken)
        .put("marks_per_minute", marks_per_minute)
        .put("right_accuracy", right_accuracy)
        .put("avg_attempt", avg_attempt)
        .put("percentile", percentile)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(DifficultyWiseStatistics)

std::optional<DifficultyWiseStatistics> DifficultyWiseStatistics::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    DifficultyWiseStatistics row;
    // Unlike the per-test row, this one has no identifier; the level text is the only thing that
    // names it.
    row.question__difficulty_level = r.text("question__difficulty_level");
    row.total_question = r.integer("total_question");
    row.attempted = r.integer("attempted");
    row.right = r.integer("right");
    row.wrong = r.integer("wrong");
    row.marks = r.integer("marks");
    return r.result(row);
}

QJsonObject DifficultyWiseStatistics::toJson() const
{
    return JsonWriter()
        .put("question__difficulty_level", question__difficulty_level)
        .put("total_question", total_question)
        .put("attempted", attempted)
        .put("right", right)
        .put("wrong", wrong)
        .put("marks", marks)
        .object();
}

} // namespace AllAnalysisModelData
