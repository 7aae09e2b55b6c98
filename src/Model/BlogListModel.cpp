/*
 * Converts one blog post between its JSON object and its record, reading and writing the same
 * twelve keys through JsonReader and JsonWriter.
 */
#include "Model/BlogListModel.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(BlogListModel)

std::optional<BlogListModel> BlogListModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    BlogListModel b;
    b.id = r.integer("id");
    b.is_deleted = r.boolean("is_deleted");
    // category_id is read as an integer, and the category's own fields are not read into this
    // record.
    b.category_id = r.integer("category_id");
    b.blog_title = r.text("blog_title");
    b.blog_image = r.text("blog_image");
    b.blog_discription = r.text("blog_discription");
    b.blog_status = r.text("blog_status");
    b.meta_title = r.text("meta_title");
    b.meta_discription = r.text("meta_discription");
    b.slug = r.text("slug");
    b.created_at = r.text("created_at");
    b.updated_at = r.text("updated_at");
    // Whether the record or nothing comes back is the reader's judgement of the fields read above.
    return r.result(b);
}

QJsonObject BlogListModel::toJson() const
{
    // Writes integers, booleans and texts as fromJson read them, so each key must stay identical
    // to its counterpart above.
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("category_id", category_id)
        .put("blog_title", blog_title)
        .put("blog_image", blog_image)
        .put("blog_discription", blog_discription)
        .put("blog_status", blog_status)
        .put("meta_title", meta_title)
        .put("meta_discription", meta_discription)
        .put("slug", slug)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}
