/*
 * Reads and writes a vocabulary question. VocabularyTestModel::fromJson reads the "random_record"
 * and "options" arrays as lists of RandomRecord and Options, and toJson writes both back with
 * putList. The two element records each read and write their own keys through JsonReader and
 * JsonWriter.
 */
#include "Model/VocabularyTestModel.h"

#include "platform/JsonReader.h"

DEFINE_RECORD_SPECIAL_MEMBERS(RandomRecord)

std::optional<RandomRecord> RandomRecord::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    RandomRecord m;
    m.id = r.integer("id");
    m.isDeleted = r.boolean("is_deleted");
    m.word = r.text("word");
    m.meaning = r.text("meaning");
    m.createdAt = r.text("created_at");
    m.updatedAt = r.text("updated_at");
    return r.result(m);
}

QJsonObject RandomRecord::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", isDeleted)
        .put("word", word)
        .put("meaning", meaning)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Options)

std::optional<Options> Options::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Options m;
    // An option record carries only its word; no id or meaning is read.
    m.word = r.text("word");
    return r.result(m);
}

QJsonObject Options::toJson() const
{
    return JsonWriter().put("word", word).object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(VocabularyTestModel)

std::optional<VocabularyTestModel> VocabularyTestModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    VocabularyTestModel m;
    // Only the two lists are read here; choosing which record is asked about is left to the
    // caller.
    m.randomRecord = r.list<RandomRecord>("random_record");
    m.options = r.list<Options>("options");
    return r.result(m);
}

QJsonObject VocabularyTestModel::toJson() const
{
    return JsonWriter().putList("random_record", randomRecord).putList("options", options).object();
}
