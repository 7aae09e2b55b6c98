/*
 * Reads and writes one section entry. fromJson reads seven keys through one JsonReader and returns
 * what its result() gives, and toJson writes the same keys back through a JsonWriter.
 */
#include "Model/SubjectListModel.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(SubjectListModel)

std::optional<SubjectListModel> SubjectListModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    SubjectListModel s;
    s.id = r.integer("id");
    s.is_deleted = r.boolean("is_deleted");
    s.section_name = r.text("section_name");
    // display_order is read as text, not as an integer.
    s.display_order = r.text("display_order");
    s.status = r.text("status");
    s.created_at = r.text("created_at");
    s.updated_at = r.text("updated_at");
    return r.result(s);
}

QJsonObject SubjectListModel::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("section_name", section_name)
        .put("display_order", display_order)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}
