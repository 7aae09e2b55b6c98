#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One notice of the notification list ("/notifications"), and of the home data, which names it
// `HomeModelData::Notifications`.
struct NotificationsModel {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> message;
    std::optional<QString> redirect_url;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(NotificationsModel);

    static std::optional<NotificationsModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
