/*
 * Reads a notice's six keys from JSON into NotificationsModel and writes the same keys back. The
 * home data reuses this record for its notifications list, so a key change here also changes how
 * the start page reads notices.
 */
#include "Model/NotificationsModel.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(NotificationsModel)

std::optional<NotificationsModel> NotificationsModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    NotificationsModel n;
    // Each value is read with the reader's integer, boolean or text call according to its field's
    // type, and r.result(n) settles what fromJson returns.
    n.id = r.integer("id");
    n.is_deleted = r.boolean("is_deleted");
    n.message = r.text("message");
    n.redirect_url = r.text("redirect_url");
    n.created_at = r.text("created_at");
    n.updated_at = r.text("updated_at");
    return r.result(n);
}

QJsonObject NotificationsModel::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("message", message)
        .put("redirect_url", redirect_url)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}
