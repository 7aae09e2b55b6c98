/*
 * Converts the rows of one test's analysis between JSON and records: the test's figures, a section
 * and a difficulty row. Each fromJson reads field by field through JsonReader and leaves it to
 * result() whether the row comes back. Each toJson writes the same keys back through JsonWriter.
 * Sections and DifficultyWiseStatistics are the AllAnalysisModelData records, reached through the
 * header's aliases.
 */
#include "Model/ExamAnalysisModel.h"

#include "platform/JsonReader.h"

namespace ExamAnalysisModel {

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
    // The three ratios are read with number() as doubles, while the counts and the percentage use
    // integer().
    row.marks_per_minute = r.number("marks_per_minute");
    row.right_accuracy = r.number("right_accuracy");
    row.avg_attempt = r.number("avg_attempt");
    // Kept as a raw JSON value because it may be a number or a decimal text; AnalysisFigures turns
    // it into a number or a display text.
    row.percentile = r.any("percentile");
    row.time_left = r.integer("time_left");
    // duration is a text, while time_left and time_taken are integers.
    row.duration = r.text("duration");
    row.rank = r.integer("rank");
    return r.result(row);
}

QJsonObject ExamWiseStats::toJson() const
{
    // The put order differs from fromJson's, but a QJsonObject keeps its keys sorted, so the
    // written object is the same either way.
    return JsonWriter()
        .put("mock_test__id", mock_test__id)
        .put("mock_test__mock_title", mock_test__mock_title)
        .put("total_question", total_question)
        .put("attempted", attempted)
        .put("right", right)
        .put("wrong", wrong)
        .put("marks", marks)
        .put("time_left", time_left)
        .put("duration", duration)
        .put("percentage", percentage)
        .put("time_taken", time_taken)
        .put("marks_per_minute", marks_per_minute)
        .put("right_accuracy", right_accuracy)
        .put("avg_attempt", avg_attempt)
        .put("percentile", percentile)
        .put("rank", rank)
        .object();
}

std::optional<Sections> Sections::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Sections row;
    row.id = r.integer("id");
    row.is_deleted = r.boolean("is_deleted");
    row.section_name = r.text("section_name");
    // display_order is read as a text, so rows sorted by it as text put "10" before "2".
    row.display_order = r.text("display_order");
    row.status = r.text("status");
    row.created_at = r.text("created_at");
    row.updated_at = r.text("updated_at");
    return r.result(row);
}

QJsonObject Sections::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("section_name", section_name)
        .put("display_order", display_order)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

std::optional<DifficultyWiseStatistics> DifficultyWiseStatistics::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    DifficultyWiseStatistics row;
    // A level other than "Hard" or "Easy", or a missing one, is charted as Medium by
    // DifficultChartData::place.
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

} // namespace ExamAnalysisModel
