#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The records of a "/start-test" reply. They sit in a namespace of their own because the answer
// review has an attempt record called Result as well.
namespace StartTestModel {

// The test being taken.
struct Test {
    std::optional<int> id;
    std::optional<QString> mockTitle;
    std::optional<QString> mockDuration;
    std::optional<QString> passPer;
    std::optional<QString> negativeMarks;
    // 1 when the runner offers the calculator.
    std::optional<int> calculator;

    RECORD_SPECIAL_MEMBERS(Test);

    static std::optional<Test> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The attempt: its id and the seconds left when it starts or resumes.
struct Result {
    std::optional<int> id;
    std::optional<int> timeLeft;

    RECORD_SPECIAL_MEMBERS(Result);

    static std::optional<Result> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// One question; texts are HTML, "options" a JSON array of HTML texts kept as text.
struct QuestionList {
    std::optional<int> id;
    std::optional<QString> questionType;
    std::optional<QString> difficultyLevel;
    std::optional<QString> question;
    std::optional<QString> paragraph;
    std::optional<QString> options;
    std::optional<int> marks;
    std::optional<int> negativeMarks;

    bool isOneLiner() const { return questionType == QLatin1String("oneliner"); }

    RECORD_SPECIAL_MEMBERS(QuestionList);

    static std::optional<QuestionList> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The stored answer of one question.
struct AnswerListModel {
    std::optional<int> id;
    std::optional<int> timeTaken;
    std::optional<int> questionId;
    // The option number (from 1) or the typed text; see StartTestProveder::isGivenAnswer.
    std::optional<QJsonValue> answerId;
    std::optional<int> attempted;
    std::optional<int> bookmarked;

    RECORD_SPECIAL_MEMBERS(AnswerListModel);

    static std::optional<AnswerListModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace StartTestModel
