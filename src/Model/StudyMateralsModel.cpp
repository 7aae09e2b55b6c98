/*
 * Reads and writes one study-material entry. fromJson fills seven members from keys of the same
 * name through one JsonReader and returns what result() gives, and toJson writes those seven keys
 * back in the same order.
 */
#include "Model/StudyMateralsModel.h"

#include "platform/JsonReader.h"

namespace StudyMateralsModelData {

DEFINE_RECORD_SPECIAL_MEMBERS(Data)

std::optional<Data> Data::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Data d;
    d.id = r.integer("id");
    d.is_deleted = r.boolean("is_deleted");
    d.name = r.text("name");
    d.batch_id = r.integer("batch_id");
    d.materials = r.text("materials");
    d.created_at = r.text("created_at");
    d.updated_at = r.text("updated_at");
    return r.result(d);
}

QJsonObject Data::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("name", name)
        .put("batch_id", batch_id)
        .put("materials", materials)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

} // namespace StudyMateralsModelData
