/*
 * Declares the blog post record: one optional field per key, with fromJson and toJson doing the
 * conversion.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One blog post ("/blogs/").
struct BlogListModel {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    // An integer key, not a nested category record.
    std::optional<int> category_id;
    std::optional<QString> blog_title;
    std::optional<QString> blog_image;
    std::optional<QString> blog_discription;
    std::optional<QString> blog_status;
    std::optional<QString> meta_title;
    std::optional<QString> meta_discription;
    std::optional<QString> slug;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    // Paired with DEFINE_RECORD_SPECIAL_MEMBERS(BlogListModel) in the source file.
    RECORD_SPECIAL_MEMBERS(BlogListModel);

    static std::optional<BlogListModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
