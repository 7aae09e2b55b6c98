/*
 * Reads and writes the two section-analysis rows. Each fromJson fills every member from the key of
 * the same name through one JsonReader and leaves the verdict to its result(). Each toJson writes
 * the same keys back through a chained JsonWriter. The member names keep the back end's
 * double-underscore key names, so each member matches one key. Counts are read as integers and
 * rates as numbers, and the two rows share no code even where their keys overlap.
 */
#include "Model/SectionAnalysisModelData.h"

#include "platform/JsonReader.h"

namespace SectionAnalysisModelData {

DEFINE_RECORD_SPECIAL_MEMBERS(SectionStatistics)

std::optional<SectionStatistics> SectionStatistics::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    SectionStatistics row;
    // The keys containing "__" are plain top-level key strings; nothing nested is read, because
    // the reply carries them flat.
    row.question__sub_section_id = r.integer("question__sub_section_id");
    row.question__sub_section__sub_section_name = r.text("question__sub_section__sub_section_name");
    row.question__topic__topic_name = r.text("question__topic__topic_name");
    row.total_question = r.integer("total_question");
    row.attempted = r.integer("attempted");
    row.right = r.integer("right");
    row.wrong = r.integer("wrong");
    row.marks = r.integer("marks");
    row.time_taken = r.integer("time_taken");
    // The three rates are read as numbers into doubles, unlike the counts above, so a fractional
    // value such as 1.25 marks per minute is kept.
    row.marks_per_minute = r.number("marks_per_minute");
    row.right_accuracy = r.number("right_accuracy");
    row.avg_attempt = r.number("avg_attempt");
    return r.result(row);
}

QJsonObject SectionStatistics::toJson() const
{
    return JsonWriter()
        .put("question__sub_section_id", question__sub_section_id)
        .put("question__sub_section__sub_section_name", question__sub_section__sub_section_name)
        .put("question__topic__topic_name", question__topic__topic_name)
        .put("total_question", total_question)
        .put("attempted", attempted)
        .put("right", right)
        .put("wrong", wrong)
        .put("marks", marks)
        .put("time_taken", time_taken)
        .put("marks_per_minute", marks_per_minute)
        .put("right_accuracy", right_accuracy)
        .put("avg_attempt", avg_attempt)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(SectionStats)

std::optional<SectionStats> SectionStats::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    SectionStats row;
    row.mock_test__id = r.integer("mock_test__id");
    row.mock_test__mock_title = r.text("mock_test__mock_title");
    row.section_id = r.integer("section_id");
    row.total_question = r.integer("total_question");
    row.attempted = r.integer("attempted");
    row.right = r.integer("right");
    row.wrong = r.integer("wrong");
    row.marks = r.integer("marks");
    // This row reads percentage as an integer, while the rates below are doubles.
    row.percentage = r.integer("percentage");
    row.time_taken = r.integer("time_taken");
    row.marks_per_minute = r.number("marks_per_minute");
    row.right_accuracy = r.number("right_accuracy");
    row.avg_attempt = r.number("avg_attempt");
    // Percentile is kept as whatever JSON value arrives and is not converted to a number; toJson
    // writes that value back.
    row.percentile = r.any("percentile");
    return r.result(row);
}

QJsonObject SectionStats::toJson() const
{
    return JsonWriter()
        .put("mock_test__id", mock_test__id)
        .put("mock_test__mock_title", mock_test__mock_title)
        .put("section_id", section_id)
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

} // namespace SectionAnalysisModelData
