/*
 * Reads and writes the four records of a start-test reply: the test, the attempt, each question
 * and each stored answer. Every fromJson reads its keys into camelCase members through one
 * JsonReader and returns what result() gives. Every toJson writes the same keys back through a
 * chained JsonWriter. The records are independent, and no call depends on another having run
 * first.
 */
#include "Model/StartTestModel.h"

#include "platform/JsonReader.h"

namespace StartTestModel {

DEFINE_RECORD_SPECIAL_MEMBERS(Test)

std::optional<Test> Test::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Test rec;
    rec.id = r.integer(QStringLiteral("id"));
    rec.mockTitle = r.text(QStringLiteral("mock_title"));
    rec.mockDuration = r.text(QStringLiteral("mock_duration"));
    // This record keeps the pass percentage and the negative marks as text.
    rec.passPer = r.text(QStringLiteral("pass_per"));
    rec.negativeMarks = r.text(QStringLiteral("negative_marks"));
    rec.calculator = r.integer(QStringLiteral("calculator"));
    return r.result(rec);
}

QJsonObject Test::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("mock_title"), mockTitle)
        .put(QStringLiteral("mock_duration"), mockDuration)
        .put(QStringLiteral("pass_per"), passPer)
        .put(QStringLiteral("negative_marks"), negativeMarks)
        .put(QStringLiteral("calculator"), calculator)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Result)

std::optional<Result> Result::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Result rec;
    rec.id = r.integer(QStringLiteral("id"));
    // time_left is an integer read as it stands; no unit conversion happens here.
    rec.timeLeft = r.integer(QStringLiteral("time_left"));
    return r.result(rec);
}

QJsonObject Result::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("time_left"), timeLeft)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(QuestionList)

std::optional<QuestionList> QuestionList::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    QuestionList rec;
    rec.id = r.integer(QStringLiteral("id"));
    rec.questionType = r.text(QStringLiteral("question_type"));
    rec.difficultyLevel = r.text(QStringLiteral("difficulty_level"));
    rec.question = r.text(QStringLiteral("question"));
    rec.paragraph = r.text(QStringLiteral("paragraph"));
    // options is read as one text value, not as an array, so a caller that needs the entries has
    // to parse the JSON array it holds.
    rec.options = r.text(QStringLiteral("options"));
    rec.marks = r.integer(QStringLiteral("marks"));
    // negative_marks is read as an integer here, while Test reads the same key as text; the type
    // of each record's read is independent of the other's.
    rec.negativeMarks = r.integer(QStringLiteral("negative_marks"));
    return r.result(rec);
}

QJsonObject QuestionList::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("question_type"), questionType)
        .put(QStringLiteral("difficulty_level"), difficultyLevel)
        .put(QStringLiteral("question"), question)
        .put(QStringLiteral("paragraph"), paragraph)
        .put(QStringLiteral("options"), options)
        .put(QStringLiteral("marks"), marks)
        .put(QStringLiteral("negative_marks"), negativeMarks)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(AnswerListModel)

std::optional<AnswerListModel> AnswerListModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    AnswerListModel rec;
    rec.id = r.integer(QStringLiteral("id"));
    rec.timeTaken = r.integer(QStringLiteral("time_taken"));
    rec.questionId = r.integer(QStringLiteral("question_id"));
    // Read with any(), so either a number such as 2 or a typed string stays as it was sent.
    rec.answerId = r.any(QStringLiteral("answer_id"));
    // attempted and bookmarked are integers rather than booleans in this record.
    rec.attempted = r.integer(QStringLiteral("attempted"));
    rec.bookmarked = r.integer(QStringLiteral("bookmarked"));
    return r.result(rec);
}

QJsonObject AnswerListModel::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("time_taken"), timeTaken)
        .put(QStringLiteral("question_id"), questionId)
        .put(QStringLiteral("answer_id"), answerId)
        .put(QStringLiteral("attempted"), attempted)
        .put(QStringLiteral("bookmarked"), bookmarked)
        .object();
}

} // namespace StartTestModel
