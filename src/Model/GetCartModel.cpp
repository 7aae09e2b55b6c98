/*
 * Converts a cart entry and its nested course between JSON and records. GetCartModel::fromJson
 * reads the entry's own fields, then reads the "course" object as a GetCartModelData::Course
 * through the reader's record<>(). toJson writes that course back with putRecord. The cart's
 * prices are integers, while the nested course carries its prices as texts.
 */
#include "Model/GetCartModel.h"

#include "platform/JsonReader.h"

namespace GetCartModelData {

DEFINE_RECORD_SPECIAL_MEMBERS(Course)

std::optional<Course> Course::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    // This course record differs from CoursesListModel: it has no subtitle or features, and it
    // carries exam_category and exam_master in place of the _id keys.
    Course c;
    c.id = r.integer("id");
    c.is_deleted = r.boolean("is_deleted");
    c.course_name = r.text("course_name");
    c.image = r.text("image");
    c.duration = r.integer("duration");
    c.description = r.text("description");
    c.area_price = r.text("area_price");
    c.sectional_price = r.text("sectional_price");
    c.minimock_price = r.text("minimock_price");
    c.fullmock_price = r.text("fullmock_price");
    c.lectures_price = r.text("lectures_price");
    c.full_price = r.text("full_price");
    c.status = r.text("status");
    c.created_at = r.text("created_at");
    c.updated_at = r.text("updated_at");
    // Integers read from keys without the _id suffix.
    c.exam_category = r.integer("exam_category");
    c.exam_master = r.integer("exam_master");
    return r.result(c);
}

QJsonObject Course::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("course_name", course_name)
        .put("image", image)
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
        .put("exam_category", exam_category)
        .put("exam_master", exam_master)
        .object();
}

} // namespace GetCartModelData

DEFINE_RECORD_SPECIAL_MEMBERS(GetCartModel)

std::optional<GetCartModel> GetCartModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    GetCartModel c;
    c.id = r.integer("id");
    c.is_deleted = r.boolean("is_deleted");
    c.student_id = r.integer("student_id");
    c.course_id = r.integer("course_id");
    // area_mocks through lectures are all read as integers.
    c.area_mocks = r.integer("area_mocks");
    c.sectional_mocks = r.integer("sectional_mocks");
    c.mini_mocks = r.integer("mini_mocks");
    c.full_mocks = r.integer("full_mocks");
    c.lectures = r.integer("lectures");
    // Cart prices use integer(), unlike the price texts of the nested course, so the two must be
    // converted before they are compared.
    c.area_price = r.integer("area_price");
    c.sectional_price = r.integer("sectional_price");
    c.minimock_price = r.integer("minimock_price");
    c.fullmock_price = r.integer("fullmock_price");
    c.lectures_price = r.integer("lectures_price");
    c.full_price = r.integer("full_price");
    c.created_at = r.text("created_at");
    c.updated_at = r.text("updated_at");
    // record<>() takes the object under the "course" key and reads it as a
    // GetCartModelData::Course.
    c.course = r.record<GetCartModelData::Course>("course");
    return r.result(c);
}

QJsonObject GetCartModel::toJson() const
{
    // putRecord writes the nested course under "course", matching the record<>() read in fromJson.
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("student_id", student_id)
        .put("course_id", course_id)
        .put("area_mocks", area_mocks)
        .put("sectional_mocks", sectional_mocks)
        .put("mini_mocks", mini_mocks)
        .put("full_mocks", full_mocks)
        .put("lectures", lectures)
        .put("area_price", area_price)
        .put("sectional_price", sectional_price)
        .put("minimock_price", minimock_price)
        .put("fullmock_price", fullmock_price)
        .put("lectures_price", lectures_price)
        .put("full_price", full_price)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .putRecord("course", course)
        .object();
}
