/*
 * Reads a test section from JSON and writes it back. Each camelCase field maps to a snake_case key
 * in both directions, for example isDeleted to is_deleted.
 */
#include "Model/Mocks.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(Mocks)

std::optional<Mocks> Mocks::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Mocks rec;
    rec.id = r.integer(QStringLiteral("id"));
    rec.isDeleted = r.boolean(QStringLiteral("is_deleted"));
    rec.sectionName = r.text(QStringLiteral("section_name"));
    // display_order is read as text, so comparing two values compares strings, where "10" comes
    // before "9".
    rec.displayOrder = r.text(QStringLiteral("display_order"));
    rec.status = r.text(QStringLiteral("status"));
    rec.createdAt = r.text(QStringLiteral("created_at"));
    rec.updatedAt = r.text(QStringLiteral("updated_at"));
    // total_tests is read as an integer, unlike display_order.
    rec.totalTests = r.integer(QStringLiteral("total_tests"));
    return r.result(rec);
}

QJsonObject Mocks::toJson() const
{
    return JsonWriter()
        .put(QStringLiteral("id"), id)
        .put(QStringLiteral("is_deleted"), isDeleted)
        .put(QStringLiteral("section_name"), sectionName)
        .put(QStringLiteral("display_order"), displayOrder)
        .put(QStringLiteral("status"), status)
        .put(QStringLiteral("created_at"), createdAt)
        .put(QStringLiteral("updated_at"), updatedAt)
        .put(QStringLiteral("total_tests"), totalTests)
        .object();
}
