#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One word of the back end's word list.
struct RandomRecord {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> word;
    std::optional<QString> meaning;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    RECORD_SPECIAL_MEMBERS(RandomRecord);

    static std::optional<RandomRecord> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// A wrong option of a vocabulary question.
struct Options {
    std::optional<QString> word;

    RECORD_SPECIAL_MEMBERS(Options);

    static std::optional<Options> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// One vocabulary question ("/vocabulary-questions"): the first record's meaning is asked for, its
// word is the right option, and the option records are the wrong ones.
struct VocabularyTestModel {
    std::optional<QList<RandomRecord>> randomRecord;
    std::optional<QList<Options>> options;

    RECORD_SPECIAL_MEMBERS(VocabularyTestModel);

    static std::optional<VocabularyTestModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
