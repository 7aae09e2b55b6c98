#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// The records of the solution review of one finished test ("/exam_question_answer").
namespace ExamQuestionAnswerModel {

// One question with the student's answer, the right answer and the explanation
// ("question_answers").
struct QuestionAnswers {
    std::optional<int> question__id;
    std::optional<QString> question__section__section_name;
    std::optional<QString> question__sub_section__sub_section_name;
    std::optional<QString> question__topic__topic_name;
    std::optional<QString> question__question;
    std::optional<QString> question__paragraph;
    std::optional<QString> question__explanation;
    std::optional<int> question__marks;
    std::optional<int> question__negative_marks;
    // The right option's number from 1 as decimal text, or the expected typed answer.
    std::optional<QString> question__correct_answer;
    // The option texts as a JSON array written out as text.
    std::optional<QString> question__options;
    std::optional<QString> question__difficulty_level;
    // The chosen option's number as decimal text, or the typed text.
    std::optional<QString> answer_id;
    std::optional<int> is_right;
    std::optional<int> bookmarked;
    std::optional<int> attempted;
    // "oneliner" for a typed answer; anything else is an options question.
    std::optional<QString> question__question_type;
    std::optional<int> time_taken;

    RECORD_SPECIAL_MEMBERS(QuestionAnswers);

    static std::optional<QuestionAnswers> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    // Option k (from 1) is entry k - 1: each entry's text form, a text as it stands. Empty when
    // the options are missing or no JSON array.
    QStringList optionTexts() const;
    // Whether the review offers to reveal the right answer: no answer was given ("answer_id"
    // missing, "null" or "0").
    bool offersAnswer() const;
    // Whether the palette counts the question as answered ("answer_id" there, neither "" nor
    // "null").
    bool isAnswered() const;
};

// The attempt's summary ("result"); the review reads the first row.
struct Result {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<int> series_id;
    std::optional<int> mock_test_id;
    std::optional<int> student_id;
    std::optional<int> total_question;
    std::optional<QString> question_ids;
    std::optional<int> time_left;
    std::optional<int> time_taken;
    std::optional<int> active_question;
    std::optional<int> attempted;
    std::optional<int> not_attempted;
    std::optional<int> right_answered;
    std::optional<int> wrong_answered;
    std::optional<int> bookmarked;
    std::optional<int> marks;
    std::optional<int> percentage;
    std::optional<int> is_end;
    std::optional<int> is_resume;
    std::optional<int> answer_bookmarked;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(Result);

    static std::optional<Result> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    // The "Not attempted" count: "not_attempted", or "attempted" when the row has none.
    std::optional<int> notAttemptedCount() const
    {
        return not_attempted ? not_attempted : attempted;
    }
};

} // namespace ExamQuestionAnswerModel
