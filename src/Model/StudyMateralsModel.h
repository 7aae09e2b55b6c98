#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The study materials ("/study-materials"). The live lectures have a record of the same name.
namespace StudyMateralsModelData {

// One PDF document of the student's materials.
struct Data {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> name;
    std::optional<int> batch_id;
    std::optional<QString> materials;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(Data);

    static std::optional<Data> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace StudyMateralsModelData
