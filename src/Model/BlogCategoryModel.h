/*
 * Declares the blog category record, each field optional and unset when the reader gives nothing
 * for its key.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One blog category ("/blog_category").
struct BlogCategoryModel {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> category_name;
    std::optional<QString> blog_category_image;
    std::optional<QString> meta_title;
    std::optional<QString> meta_discription;
    std::optional<QString> slug;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    // Paired with DEFINE_RECORD_SPECIAL_MEMBERS(BlogCategoryModel) in the source file.
    RECORD_SPECIAL_MEMBERS(BlogCategoryModel);

    static std::optional<BlogCategoryModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
