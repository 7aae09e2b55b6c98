/*
 * Reads and writes an exam category: the field examCategoryName maps to the key
 * exam_category_name, and both methods must use that same key.
 */
#include "Model/GetExamModelData.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(GetExamModelData)

std::optional<GetExamModelData> GetExamModelData::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    GetExamModelData rec;
    rec.id = r.integer(QStringLiteral("id"));
    rec.examCategoryName = r.text(QStringLiteral("exam_category_name"));
    return r.result(rec);
}

QJsonObject GetExamModelData::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("exam_category_name"), examCategoryName)
        .object();
}
