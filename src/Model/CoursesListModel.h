/*
 * Declares the catalogue course record shared with the home data, each field optional and
 * converted by fromJson and toJson.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One course of the catalogue ("/get-courses"), and of the home data, which names it
// `HomeModelData::Courses`. All six prices are texts.
struct CoursesListModel {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> course_name;
    std::optional<QString> image;
    std::optional<QString> subtitle;
    std::optional<QString> features;
    // Named exam_category_id and exam_master_id here, whereas the cart's GetCartModelData::Course
    // carries exam_category and exam_master.
    std::optional<int> exam_category_id;
    std::optional<int> exam_master_id;
    std::optional<int> duration;
    std::optional<QString> description;
    // These are texts, not numbers, so any sum or comparison of prices must convert them first.
    std::optional<QString> area_price;
    std::optional<QString> sectional_price;
    std::optional<QString> minimock_price;
    std::optional<QString> fullmock_price;
    std::optional<QString> lectures_price;
    std::optional<QString> full_price;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(CoursesListModel);

    static std::optional<CoursesListModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
