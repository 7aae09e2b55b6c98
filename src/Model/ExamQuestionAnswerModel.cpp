/*
 * Converts the solution review records between JSON and structs, and answers the review's
 * questions about one question. QuestionAnswers holds a question with the student's answer; its
 * helpers parse the options text and read answer_id, which comes as text. Result is the attempt's
 * summary, with its counts as integers. Both read through JsonReader, whose result() decides
 * whether a row comes back, and both write the same keys through JsonWriter.
 */
#include "Model/ExamQuestionAnswerModel.h"

#include "platform/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace ExamQuestionAnswerModel {

DEFINE_RECORD_SPECIAL_MEMBERS(QuestionAnswers)

std::optional<QuestionAnswers> QuestionAnswers::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    QuestionAnswers q;
    q.question__id = r.integer("question__id");
    q.question__section__section_name = r.text("question__section__section_name");
    q.question__sub_section__sub_section_name = r.text("question__sub_section__sub_section_name");
    q.question__topic__topic_name = r.text("question__topic__topic_name");
    q.question__question = r.text("question__question");
    q.question__paragraph = r.text("question__paragraph");
    q.question__explanation = r.text("question__explanation");
    q.question__marks = r.integer("question__marks");
    q.question__negative_marks = r.integer("question__negative_marks");
    q.question__correct_answer = r.text("question__correct_answer");
    // The options arrive as one text holding a JSON array, and optionTexts parses it on each call
    // rather than at read time.
    q.question__options = r.text("question__options");
    q.question__difficulty_level = r.text("question__difficulty_level");
    // answer_id is read as text because it holds either an option number or a typed answer.
    q.answer_id = r.text("answer_id");
    // is_right, bookmarked and attempted are integers, not booleans.
    q.is_right = r.integer("is_right");
    q.bookmarked = r.integer("bookmarked");
    q.attempted = r.integer("attempted");
    q.question__question_type = r.text("question__question_type");
    q.time_taken = r.integer("time_taken");
    return r.result(q);
}

QJsonObject QuestionAnswers::toJson() const
{
    return JsonWriter()
        .put("question__id", question__id)
        .put("question__section__section_name", question__section__section_name)
        .put("question__sub_section__sub_section_name", question__sub_section__sub_section_name)
        .put("question__topic__topic_name", question__topic__topic_name)
        .put("question__question", question__question)
        .put("question__paragraph", question__paragraph)
        .put("question__explanation", question__explanation)
        .put("question__marks", question__marks)
        .put("question__negative_marks", question__negative_marks)
        .put("question__correct_answer", question__correct_answer)
        .put("question__options", question__options)
        .put("question__difficulty_level", question__difficulty_level)
        .put("answer_id", answer_id)
        .put("is_right", is_right)
        .put("bookmarked", bookmarked)
        .put("attempted", attempted)
        .put("question__question_type", question__question_type)
        .put("time_taken", time_taken)
        .object();
}

QStringList QuestionAnswers::optionTexts() const
{
    if (!question__options)
        return {};
    // A text that does not parse gives a null document, which is no array, so it lands in the
    // empty return below.
    const QJsonDocument doc = QJsonDocument::fromJson(question__options->toUtf8());
    if (!doc.isArray())
        return {};
    QStringList out;
    // Entries keep their array order: for the options text ["4","5"], option 2 is out[1], "5".
    for (const QJsonValue& option : doc.array())
        out << jsonText(option);
    return out;
}

bool QuestionAnswers::offersAnswer() const
{
    // A missing answer_id, "null" and "0" offer the answer, but an empty text does not.
    return !answer_id || *answer_id == QLatin1String("null") || *answer_id == QLatin1String("0");
}

bool QuestionAnswers::isAnswered() const
{
    // The cases differ from offersAnswer's: "0" counts both as answered and as offering the
    // answer, while "" does neither.
    return answer_id && !answer_id->isEmpty() && *answer_id != QLatin1String("null");
}

DEFINE_RECORD_SPECIAL_MEMBERS(Result)

std::optional<Result> Result::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Result row;
    row.id = r.integer("id");
    row.is_deleted = r.boolean("is_deleted");
    row.series_id = r.integer("series_id");
    row.mock_test_id = r.integer("mock_test_id");
    row.student_id = r.integer("student_id");
    row.total_question = r.integer("total_question");
    // question_ids arrives as a single text, not a list.
    row.question_ids = r.text("question_ids");
    row.time_left = r.integer("time_left");
    row.time_taken = r.integer("time_taken");
    row.active_question = r.integer("active_question");
    row.attempted = r.integer("attempted");
    row.not_attempted = r.integer("not_attempted");
    row.right_answered = r.integer("right_answered");
    row.wrong_answered = r.integer("wrong_answered");
    row.bookmarked = r.integer("bookmarked");
    row.marks = r.integer("marks");
    row.percentage = r.integer("percentage");
    // is_end and is_resume are integers, not booleans.
    row.is_end = r.integer("is_end");
    row.is_resume = r.integer("is_resume");
    row.answer_bookmarked = r.integer("answer_bookmarked");
    row.created_at = r.text("created_at");
    row.updated_at = r.text("updated_at");
    return r.result(row);
}

QJsonObject Result::toJson() const
{
    // is_resume and answer_bookmarked are put in a different order from fromJson's, which a
    // QJsonObject's sorted keys make irrelevant.
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("series_id", series_id)
        .put("mock_test_id", mock_test_id)
        .put("student_id", student_id)
        .put("total_question", total_question)
        .put("question_ids", question_ids)
        .put("time_left", time_left)
        .put("time_taken", time_taken)
        .put("active_question", active_question)
        .put("attempted", attempted)
        .put("not_attempted", not_attempted)
        .put("right_answered", right_answered)
        .put("wrong_answered", wrong_answered)
        .put("bookmarked", bookmarked)
        .put("marks", marks)
        .put("percentage", percentage)
        .put("is_end", is_end)
        .put("answer_bookmarked", answer_bookmarked)
        .put("is_resume", is_resume)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

} // namespace ExamQuestionAnswerModel
