/*
 * Converts one catalogue course between its JSON object and its record through JsonReader and
 * JsonWriter, with nineteen keys each way.
 */
#include "Model/CoursesListModel.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(CoursesListModel)

std::optional<CoursesListModel> CoursesListModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    CoursesListModel c;
    c.id = r.integer("id");
    c.is_deleted = r.boolean("is_deleted");
    c.course_name = r.text("course_name");
    c.image = r.text("image");
    c.subtitle = r.text("subtitle");
    // features is kept as one text, and no splitting happens here.
    c.features = r.text("features");
    c.exam_category_id = r.integer("exam_category_id");
    c.exam_master_id = r.integer("exam_master_id");
    // duration is read as an integer, unlike the texts around it.
    c.duration = r.integer("duration");
    c.description = r.text("description");
    // The six prices go through text(), not integer(), while GetCartModel reads its own prices
    // with integer().
    c.area_price = r.text("area_price");
    c.sectional_price = r.text("sectional_price");
    c.minimock_price = r.text("minimock_price");
    c.fullmock_price = r.text("fullmock_price");
    c.lectures_price = r.text("lectures_price");
    c.full_price = r.text("full_price");
    c.status = r.text("status");
    c.created_at = r.text("created_at");
    c.updated_at = r.text("updated_at");
    // r.result gives back the record or nothing, as the reader judged the fields above.
    return r.result(c);
}

QJsonObject CoursesListModel::toJson() const
{
    // Writes back exactly the keys fromJson reads, so renaming a key on one side only would break
    // the round trip.
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("course_name", course_name)
        .put("image", image)
        .put("subtitle", subtitle)
        .put("features", features)
        .put("exam_category_id", exam_category_id)
        .put("exam_master_id", exam_master_id)
        .put("duration", duration)
        .put("description", description)
        .put("area_price", area_price)
        .put("sectional_price", sectional_price)
        .put("minimock_price", minimock_price)
        .put("fullmock_price", fullmock_price)
        .put("lectures_price", lectures_price)
        .put("full_price", full_price)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}
