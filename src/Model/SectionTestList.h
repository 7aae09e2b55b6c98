/*
 * Declares the section-test record. Every member is optional and is read from, and written to, its
 * snake_case key by SectionTestList::fromJson and toJson.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// A test of a "/section-tests" reply together with the signed-in student's attempt of it.
struct SectionTestList {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<int> examcategoryId;
    std::optional<int> examMasterId;
    std::optional<QString> mockTitle;
    std::optional<int> sectionId;
    std::optional<int> subSectionId;
    std::optional<int> mockType;
    std::optional<QString> mockLevel;
    std::optional<QString> mockDuration;
    // Held as text, though the mark and question counts beside it are integers.
    std::optional<QString> negativeMarks;
    std::optional<QString> questionIds;
    std::optional<int> totalQuestions;
    std::optional<int> totalMarks;
    std::optional<int> correctMarks;
    std::optional<int> wrongMarks;
    std::optional<QString> testDate;
    std::optional<int> isAccessible;
    std::optional<QString> status;
    std::optional<int> calculator;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    // 1 finished, 0 begun and not finished, absent not taken.
    std::optional<int> isEnd;
    std::optional<int> marks;
    std::optional<double> marksPerMinute;
    // These three are raw JSON values, read with the reader's any() instead of a typed read.
    std::optional<QJsonValue> studentId;
    std::optional<QJsonValue> percentile;
    std::optional<QString> attemptedAt;
    std::optional<QJsonValue> rank;

    // Declares the special members that DEFINE_RECORD_SPECIAL_MEMBERS(SectionTestList) defines in
    // the .cpp.
    RECORD_SPECIAL_MEMBERS(SectionTestList);

    static std::optional<SectionTestList> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
