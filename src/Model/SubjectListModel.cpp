#include "Model/SubjectListModel.h"

#include "platform/JsonReader.h"

std::optional<SubjectListModel> SubjectListModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    SubjectListModel s;
    s.id = r.integer("id");
    s.is_deleted = r.boolean("is_deleted");
    s.section_name = r.text("section_name");
    s.display_order = r.text("display_order");
    s.status = r.text("status");
    s.created_at = r.text("created_at");
    s.updated_at = r.text("updated_at");
    return r.result(s);
}
