#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace MyOrdersCoursesModelData {

// The course of an order. The cart has a record of the same name with fewer keys.
struct Course {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> course_name;
    std::optional<QString> subtitle;
    std::optional<QString> features;
    std::optional<QString> image;
    std::optional<int> duration;
    std::optional<QString> description;
    std::optional<QString> area_price;
    std::optional<QString> sectional_price;
    std::optional<QString> minimock_price;
    std::optional<QString> fullmock_price;
    std::optional<QString> lectures_price;
    std::optional<QString> full_price;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    std::optional<int> exam_category;
    std::optional<int> exam_master;

    RECORD_SPECIAL_MEMBERS(Course);

    static std::optional<Course> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace MyOrdersCoursesModelData

// One order of the student ("/my-orders"). Unlike the catalogue's prices, every amount of the
// order itself is a number; a tax of 18 per cent is seldom a whole one, so amounts may carry a
// fraction. Counts stay whole numbers.
struct MyOrdersCoursesModel {
    std::optional<int> id;
    std::optional<MyOrdersCoursesModelData::Course> course;
    std::optional<bool> is_deleted;
    std::optional<double> subtotal;
    std::optional<double> total_price;
    std::optional<double> tax_price;
    std::optional<double> order_price;
    std::optional<QString> coupon_code;
    std::optional<double> coupon_discount;
    std::optional<double> area_price;
    std::optional<double> sectional_price;
    std::optional<double> minimock_price;
    std::optional<double> fullmock_price;
    std::optional<double> lectures_price;
    std::optional<double> full_price;
    std::optional<int> area_mocks;
    std::optional<int> sectional_mocks;
    std::optional<int> mini_mocks;
    std::optional<int> full_mocks;
    std::optional<int> lectures;
    std::optional<QString> address;
    std::optional<QString> landmark;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> pincode;
    std::optional<QString> transaction_id;
    std::optional<QString> payment_method;
    std::optional<QString> payment_status;
    std::optional<int> is_order;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    std::optional<int> student;

    RECORD_SPECIAL_MEMBERS(MyOrdersCoursesModel);

    static std::optional<MyOrdersCoursesModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
