/*
 * Reads the row arrays of one reply into lists. fetch takes every named array up front, and each
 * filler then walks one of them by index. The index is a position in the keys passed to fetch.
 * Each element is converted with its record's fromJson, and the first element that does not read
 * stops the filler.
 */
#include "Model/AnalysisRows.h"

#include "Model/AllAnalysisModelData.h"

// Returns at the first key whose value is not an array, so the rows object comes back whole or not
// at all.
std::optional<AnalysisRows> AnalysisRows::fetch(const QJsonObject& reply, const QStringList& keys)
{
    AnalysisRows rows;
    for (const QString& key : keys) {
        const QJsonValue array = reply.value(key);
        if (!array.isArray())
            return std::nullopt;
        rows.m_arrays.append(array.toArray());
    }
    return rows;
}

bool AnalysisRows::placeLevels(int index, QList<DifficultChartData>& rows) const
{
    // index must be below the number of keys given to fetch.
    for (const QJsonValue& element : m_arrays.at(index)) {
        const auto level = AllAnalysisModelData::DifficultyWiseStatistics::fromJson(element);
        if (!level)
            return false;
        DifficultChartData::place(rows, *level);
    }
    return true;
}

bool AnalysisRows::sortTopics(int index, QList<TopicStatistics>& topics, TopicNames& strong,
                              TopicNames& moderate, TopicNames& weak,
                              const std::function<void(TopicStrength)>& sorted) const
{
    for (const QJsonValue& element : m_arrays.at(index)) {
        auto topic = TopicStatistics::fromJson(element);
        if (!topic)
            return false;
        // Appended before the strength check, so a topic with no strength stays in topics while
        // missing from all three name lists.
        topics.append(*topic);
        const auto strength = topic->strength();
        if (!strength)
            return false;
        TopicNames& list = *strength == TopicStrength::Strong ? strong
                           : *strength == TopicStrength::Weak ? weak
                                                              : moderate;
        // Made in place and then given its name: GCC 12 at -O3 takes the temporary that QList's
        // append(const T&) copies an optional string through for one that may be read unset.
        list.emplaceBack() = topic->question__topic__topic_name;
        if (sorted)
            sorted(*strength);
    }
    return true;
}
