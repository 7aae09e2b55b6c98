#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One section of the back end: a subject of the lecture offer ("/get-subjects"), and a row of
// the analysis replies' "sections", which name it `Sections`.
struct SubjectListModel {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> section_name;
    std::optional<QString> display_order;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(SubjectListModel);

    static std::optional<SubjectListModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
