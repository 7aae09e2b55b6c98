/*
 * Converts one test entry of a section-tests reply, with the student's attempt fields, to and from
 * JSON. fromJson reads the snake_case keys into the camelCase members through one JsonReader and
 * returns what its result() gives. toJson writes the same keys back through a chained JsonWriter.
 * The two lists run in slightly different orders, with "attempted_at" placed after "is_accessible"
 * when written. QJsonObject keeps its keys sorted, so that order does not change the output.
 */
#include "Model/SectionTestList.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(SectionTestList)

std::optional<SectionTestList> SectionTestList::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    SectionTestList rec;
    // QStringLiteral builds each key string at compile time, so no QString is allocated at run
    // time for each lookup.
    rec.id = r.integer(QStringLiteral("id"));
    rec.isDeleted = r.boolean(QStringLiteral("is_deleted"));
    rec.examcategoryId = r.integer(QStringLiteral("examcategory_id"));
    rec.examMasterId = r.integer(QStringLiteral("exam_master_id"));
    rec.mockTitle = r.text(QStringLiteral("mock_title"));
    rec.sectionId = r.integer(QStringLiteral("section_id"));
    rec.subSectionId = r.integer(QStringLiteral("sub_section_id"));
    // mock_type, is_accessible and calculator are read as integers, not booleans, while is_deleted
    // above is read as a boolean; changing the type of one read does not change the others.
    rec.mockType = r.integer(QStringLiteral("mock_type"));
    rec.mockLevel = r.text(QStringLiteral("mock_level"));
    // Duration and negative marks arrive as text, so any arithmetic on them needs a conversion by
    // the caller.
    rec.mockDuration = r.text(QStringLiteral("mock_duration"));
    rec.negativeMarks = r.text(QStringLiteral("negative_marks"));
    rec.questionIds = r.text(QStringLiteral("question_ids"));
    rec.totalQuestions = r.integer(QStringLiteral("total_questions"));
    rec.totalMarks = r.integer(QStringLiteral("total_marks"));
    rec.correctMarks = r.integer(QStringLiteral("correct_marks"));
    rec.wrongMarks = r.integer(QStringLiteral("wrong_marks"));
    rec.testDate = r.text(QStringLiteral("test_date"));
    rec.isAccessible = r.integer(QStringLiteral("is_accessible"));
    rec.status = r.text(QStringLiteral("status"));
    rec.calculator = r.integer(QStringLiteral("calculator"));
    rec.createdAt = r.text(QStringLiteral("created_at"));
    rec.updatedAt = r.text(QStringLiteral("updated_at"));
    rec.isEnd = r.integer(QStringLiteral("is_end"));
    rec.marks = r.integer(QStringLiteral("marks"));
    rec.marksPerMinute = r.number(QStringLiteral("marks_per_minute"));
    // student_id, percentile and rank are kept as raw JSON values, so whatever JSON type the reply
    // sends is held without conversion.
    rec.studentId = r.any(QStringLiteral("student_id"));
    rec.percentile = r.any(QStringLiteral("percentile"));
    rec.attemptedAt = r.text(QStringLiteral("attempted_at"));
    rec.rank = r.any(QStringLiteral("rank"));
    return r.result(rec);
}

QJsonObject SectionTestList::toJson() const
{
    // Writes back all 29 keys that fromJson reads; a key added to one list has to be added to the
    // other as well.
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("is_deleted"), isDeleted)
        .put(QStringLiteral("examcategory_id"), examcategoryId)
        .put(QStringLiteral("exam_master_id"), examMasterId)
        .put(QStringLiteral("mock_title"), mockTitle)
        .put(QStringLiteral("section_id"), sectionId)
        .put(QStringLiteral("sub_section_id"), subSectionId)
        .put(QStringLiteral("mock_type"), mockType)
        .put(QStringLiteral("mock_level"), mockLevel)
        .put(QStringLiteral("mock_duration"), mockDuration)
        .put(QStringLiteral("negative_marks"), negativeMarks)
        .put(QStringLiteral("question_ids"), questionIds)
        .put(QStringLiteral("total_questions"), totalQuestions)
        .put(QStringLiteral("total_marks"), totalMarks)
        .put(QStringLiteral("correct_marks"), correctMarks)
        .put(QStringLiteral("wrong_marks"), wrongMarks)
        .put(QStringLiteral("test_date"), testDate)
        .put(QStringLiteral("is_accessible"), isAccessible)
        .put(QStringLiteral("attempted_at"), attemptedAt)
        .put(QStringLiteral("status"), status)
        .put(QStringLiteral("calculator"), calculator)
        .put(QStringLiteral("created_at"), createdAt)
        .put(QStringLiteral("updated_at"), updatedAt)
        .put(QStringLiteral("is_end"), isEnd)
        .put(QStringLiteral("marks"), marks)
        .put(QStringLiteral("marks_per_minute"), marksPerMinute)
        .put(QStringLiteral("student_id"), studentId)
        .put(QStringLiteral("percentile"), percentile)
        .put(QStringLiteral("rank"), rank)
        .object();
}
