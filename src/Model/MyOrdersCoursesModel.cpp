/*
 * Reads one order and its course from JSON and writes them back. The order's money fields are read
 * with r.number into doubles, its counts, flags and ids with r.integer, and its coupon, address
 * and payment fields with r.text. The nested course, read through r.record, keeps every price as
 * text instead. toJson writes the same keys, with the course as a nested object via putRecord.
 * Copy, move and destruction are defined for Course inside MyOrdersCoursesModelData and for the
 * order outside it, matching where each is declared.
 */
#include "Model/MyOrdersCoursesModel.h"

#include "platform/JsonReader.h"

namespace MyOrdersCoursesModelData {

DEFINE_RECORD_SPECIAL_MEMBERS(Course)

std::optional<Course> Course::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Course c;
    c.id = r.integer("id");
    c.is_deleted = r.boolean("is_deleted");
    c.course_name = r.text("course_name");
    c.subtitle = r.text("subtitle");
    c.features = r.text("features");
    c.image = r.text("image");
    c.duration = r.integer("duration");
    c.description = r.text("description");
    // The course's prices are read as text, so the key area_price is a string here but a double on
    // the order below; comparing them needs a conversion.
    c.area_price = r.text("area_price");
    c.sectional_price = r.text("sectional_price");
    c.minimock_price = r.text("minimock_price");
    c.fullmock_price = r.text("fullmock_price");
    c.lectures_price = r.text("lectures_price");
    c.full_price = r.text("full_price");
    c.status = r.text("status");
    c.created_at = r.text("created_at");
    c.updated_at = r.text("updated_at");
    c.exam_category = r.integer("exam_category");
    c.exam_master = r.integer("exam_master");
    // Nineteen keys are read, and toJson writes the same nineteen back in the same order.
    return r.result(c);
}

QJsonObject Course::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("course_name", course_name)
        .put("subtitle", subtitle)
        .put("features", features)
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

} // namespace MyOrdersCoursesModelData

DEFINE_RECORD_SPECIAL_MEMBERS(MyOrdersCoursesModel)

std::optional<MyOrdersCoursesModel> MyOrdersCoursesModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    MyOrdersCoursesModel o;
    o.id = r.integer("id");
    // The course is one nested object, kept as an optional record, so an order can be held without
    // its course.
    o.course = r.record<MyOrdersCoursesModelData::Course>("course");
    o.is_deleted = r.boolean("is_deleted");
    // Amounts use r.number so that a fraction survives: 18 per cent tax on a subtotal of 99 is
    // 17.82, which a double keeps.
    o.subtotal = r.number("subtotal");
    o.total_price = r.number("total_price");
    o.tax_price = r.number("tax_price");
    o.order_price = r.number("order_price");
    o.coupon_code = r.text("coupon_code");
    // coupon_discount is an amount like the prices, while coupon_code beside it is text.
    o.coupon_discount = r.number("coupon_discount");
    o.area_price = r.number("area_price");
    o.sectional_price = r.number("sectional_price");
    o.minimock_price = r.number("minimock_price");
    o.fullmock_price = r.number("fullmock_price");
    o.lectures_price = r.number("lectures_price");
    o.full_price = r.number("full_price");
    // Item counts are whole numbers, read with r.integer, unlike the prices just above.
    o.area_mocks = r.integer("area_mocks");
    o.sectional_mocks = r.integer("sectional_mocks");
    o.mini_mocks = r.integer("mini_mocks");
    o.full_mocks = r.integer("full_mocks");
    o.lectures = r.integer("lectures");
    o.address = r.text("address");
    o.landmark = r.text("landmark");
    o.city = r.text("city");
    o.state = r.text("state");
    o.pincode = r.text("pincode");
    o.transaction_id = r.text("transaction_id");
    o.payment_method = r.text("payment_method");
    o.payment_status = r.text("payment_status");
    o.is_order = r.integer("is_order");
    o.created_at = r.text("created_at");
    o.updated_at = r.text("updated_at");
    // student is read as an integer, not as a nested student record.
    o.student = r.integer("student");
    return r.result(o);
}

QJsonObject MyOrdersCoursesModel::toJson() const
{
    // Writes back the same thirty-two keys in the order fromJson reads them, with the course
    // nested as an object.
    return JsonWriter()
        .put("id", id)
        .putRecord("course", course)
        .put("is_deleted", is_deleted)
        .put("subtotal", subtotal)
        .put("total_price", total_price)
        .put("tax_price", tax_price)
        .put("order_price", order_price)
        .put("coupon_code", coupon_code)
        .put("coupon_discount", coupon_discount)
        .put("area_price", area_price)
        .put("sectional_price", sectional_price)
        .put("minimock_price", minimock_price)
        .put("fullmock_price", fullmock_price)
        .put("lectures_price", lectures_price)
        .put("full_price", full_price)
        .put("area_mocks", area_mocks)
        .put("sectional_mocks", sectional_mocks)
        .put("mini_mocks", mini_mocks)
        .put("full_mocks", full_mocks)
        .put("lectures", lectures)
        .put("address", address)
        .put("landmark", landmark)
        .put("city", city)
        .put("state", state)
        .put("pincode", pincode)
        .put("transaction_id", transaction_id)
        .put("payment_method", payment_method)
        .put("payment_status", payment_status)
        .put("is_order", is_order)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .put("student", student)
        .object();
}
