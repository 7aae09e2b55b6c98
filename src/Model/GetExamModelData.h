#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// An exam category of a "/getExam" reply. The overall analysis reads its categories into the same
// record.
struct GetExamModelData {
    std::optional<int> id;
    std::optional<QString> examCategoryName;

    RECORD_SPECIAL_MEMBERS(GetExamModelData);

    static std::optional<GetExamModelData> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
