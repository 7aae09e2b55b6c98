/*
 * Declares a test-section record whose fields are optional, so each may be absent. Its copy, move
 * and destruction are defined in its source.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// A section of area or sectional tests, as "/mock-section" lists them.
struct Mocks {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> sectionName;
    std::optional<QString> displayOrder;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    // Number of tests in the section, held as a whole number.
    std::optional<int> totalTests;

    RECORD_SPECIAL_MEMBERS(Mocks);

    static std::optional<Mocks> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
