/*
 * Converts one blog category between its JSON object and its record. fromJson reads each field by
 * key through JsonReader, and toJson writes the same keys back through JsonWriter.
 */
#include "Model/BlogCategoryModel.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(BlogCategoryModel)

std::optional<BlogCategoryModel> BlogCategoryModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    BlogCategoryModel c;
    c.id = r.integer("id");
    c.is_deleted = r.boolean("is_deleted");
    c.category_name = r.text("category_name");
    c.blog_category_image = r.text("blog_category_image");
    c.meta_title = r.text("meta_title");
    c.meta_discription = r.text("meta_discription");
    c.slug = r.text("slug");
    c.status = r.text("status");
    c.created_at = r.text("created_at");
    c.updated_at = r.text("updated_at");
    // The reader's result, not this function, decides whether the filled record or nothing comes
    // back.
    return r.result(c);
}

QJsonObject BlogCategoryModel::toJson() const
{
    // Each key here must stay the same text as the one fromJson reads, spelling included, or a
    // written record no longer matches what is read.
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("category_name", category_name)
        .put("blog_category_image", blog_category_image)
        .put("meta_title", meta_title)
        .put("meta_discription", meta_discription)
        .put("slug", slug)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}
