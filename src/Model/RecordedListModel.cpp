/*
 * Turns a recorded-lecture reply into structs and back. RecordedListData::fromJson reads each key
 * through one JsonReader and hands the nested "topic" and "faculty" objects to their own record
 * types through record<>. Each toJson writes the same key strings through a chained JsonWriter, so
 * a record that is read and then written uses the same keys. No state is shared, and every call
 * builds its own reader or writer.
 */
#include "Model/RecordedListModel.h"

#include "platform/JsonReader.h"

namespace RecordedListModelData {

// Defines the members that RECORD_SPECIAL_MEMBERS(Topic) declares in the header; each record in
// this file has this pair.
DEFINE_RECORD_SPECIAL_MEMBERS(Topic)

std::optional<Topic> Topic::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Topic t;
    t.id = r.integer("id");
    t.topic_name = r.text("topic_name");
    // All reads above go into this one reader, and its result() decides whether a record or
    // nothing comes back.
    return r.result(t);
}

QJsonObject Topic::toJson() const
{
    return JsonWriter().put("id", id).put("topic_name", topic_name).object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Faculty)

std::optional<Faculty> Faculty::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Faculty f;
    f.id = r.integer("id");
    f.faculty_name = r.text("faculty_name");
    f.email = r.text("email");
    return r.result(f);
}

QJsonObject Faculty::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("faculty_name", faculty_name)
        .put("email", email)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(RecordedListData)

std::optional<RecordedListData> RecordedListData::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    RecordedListData d;
    d.id = r.integer("id");
    // The two nested objects are read as records of their own types, not as text, and toJson
    // writes them back with putRecord.
    d.topic = r.record<Topic>("topic");
    d.faculty = r.record<Faculty>("faculty");
    d.is_deleted = r.boolean("is_deleted");
    d.title = r.text("title");
    d.url = r.text("url");
    d.lecture_type = r.text("lecture_type");
    d.subject = r.text("subject");
    d.image = r.text("image");
    d.videos = r.text("videos");
    // The key is spelled "lacture_date" both when it is read and when it is written. The member
    // can be renamed freely, but the key string must match the one the reply carries.
    d.lacture_date = r.text("lacture_date");
    d.start_time = r.text("start_time");
    d.end_time = r.text("end_time");
    d.thumbnail = r.text("thumbnail");
    d.video_description = r.text("video_description");
    d.created_at = r.text("created_at");
    d.updated_at = r.text("updated_at");
    return r.result(d);
}

QJsonObject RecordedListData::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .putRecord("topic", topic)
        .putRecord("faculty", faculty)
        .put("is_deleted", is_deleted)
        .put("title", title)
        .put("url", url)
        .put("lecture_type", lecture_type)
        .put("subject", subject)
        .put("image", image)
        .put("videos", videos)
        .put("lacture_date", lacture_date)
        .put("start_time", start_time)
        .put("end_time", end_time)
        .put("thumbnail", thumbnail)
        .put("video_description", video_description)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

} // namespace RecordedListModelData
