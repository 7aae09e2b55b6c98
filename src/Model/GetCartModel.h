/*
 * Declares a cart row and its nested course as records of optional fields, so a key the reply
 * leaves out stays an empty optional. Each record is read from JSON by fromJson and written back
 * by toJson. RECORD_SPECIAL_MEMBERS declares the copy, move and destruction members, and the
 * matching DEFINE macro supplies them in the record's source.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace GetCartModelData {

// The course in a cart row; the orders' record of the same name also has "subtitle" and
// "features".
struct Course {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> course_name;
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

    // Declared here only; the record's source must define them in GetCartModelData, or the link
    // fails.
    RECORD_SPECIAL_MEMBERS(Course);

    static std::optional<Course> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace GetCartModelData

// One row of the student's cart ("/get-cart").
struct GetCartModel {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<int> student_id;
    std::optional<int> course_id;
    std::optional<int> area_mocks;
    std::optional<int> sectional_mocks;
    std::optional<int> mini_mocks;
    std::optional<int> full_mocks;
    std::optional<int> lectures;
    // The row's prices are whole numbers, while the nested course holds its prices as text, so
    // area_price is an int here but a QString in Course; comparing the two needs a conversion.
    std::optional<int> area_price;
    std::optional<int> sectional_price;
    std::optional<int> minimock_price;
    std::optional<int> fullmock_price;
    std::optional<int> lectures_price;
    std::optional<int> full_price;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    // The course is an optional record of the cart's own type, so a row can be held without its
    // course details.
    std::optional<GetCartModelData::Course> course;

    RECORD_SPECIAL_MEMBERS(GetCartModel);

    static std::optional<GetCartModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
