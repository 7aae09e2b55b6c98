#pragma once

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
    std::optional<int> totalTests;

    static std::optional<Mocks> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
