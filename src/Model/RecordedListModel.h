/*
 * Declares the recorded-lecture record and its two nested records. Each has a static fromJson that
 * returns an optional record and a toJson that writes the record back as an object.
 */
#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The recorded lectures of one subject ("/video_lectures"). Their nested records share names with
// those of other replies, hence the namespace.
namespace RecordedListModelData {

// The object nested under a lecture's "topic" key.
struct Topic {
    std::optional<int> id;
    std::optional<QString> topic_name;

    RECORD_SPECIAL_MEMBERS(Topic);

    static std::optional<Topic> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The object nested under a lecture's "faculty" key; all three members may be absent.
struct Faculty {
    std::optional<int> id;
    std::optional<QString> faculty_name;
    std::optional<QString> email;

    RECORD_SPECIAL_MEMBERS(Faculty);

    static std::optional<Faculty> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// One recorded lecture of a subject.
struct RecordedListData {
    std::optional<int> id;
    // The nested records are optional as a whole, so the lecture keeps a topic or faculty object
    // only when one was read.
    std::optional<Topic> topic;
    std::optional<Faculty> faculty;
    std::optional<bool> is_deleted;
    std::optional<QString> title;
    std::optional<QString> url;
    std::optional<QString> lecture_type;
    std::optional<QString> subject;
    std::optional<QString> image;
    std::optional<QString> videos;
    std::optional<QString> lacture_date;
    std::optional<QString> start_time;
    std::optional<QString> end_time;
    std::optional<QString> thumbnail;
    std::optional<QString> video_description;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    // Its definition is in the .cpp, under DEFINE_RECORD_SPECIAL_MEMBERS(RecordedListData).
    RECORD_SPECIAL_MEMBERS(RecordedListData);

    static std::optional<RecordedListData> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace RecordedListModelData
