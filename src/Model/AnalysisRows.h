#pragma once

#include "Model/AbcAnalysisDataModel.h"
#include "Model/DifficultChartData.h"
#include "platform/JsonReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// The row arrays of one analysis or review reply, read into a state object's lists the same way
// by every load: all arrays are fetched before any row is read (so a reply that lacks its last
// array fills nothing), rows are appended one at a time in reply order, and the first element
// that does not read ends the filling, the rows before it kept.
class AnalysisRows {
public:
    // The arrays under `keys`, in that order; nothing when one is missing or no array.
    static std::optional<AnalysisRows> fetch(const QJsonObject& reply, const QStringList& keys);

    // Appends each element of array `index`, read with Row::fromJson, to `list`.
    template <class Row> bool append(int index, QList<Row>& list) const
    {
        return JsonReader::appendRows(list, m_arrays.at(index));
    }

    // Places each difficulty element of array `index` into its slot of `rows` (three slots).
    bool placeLevels(int index, QList<DifficultChartData>& rows) const;

    // Appends each topic of array `index` to `topics` and its name to the list of its strength,
    // telling `sorted` which one. A topic whose limits do not read stays in `topics`, in no
    // list, and ends the filling.
    bool sortTopics(int index, QList<TopicStatistics>& topics, TopicNames& strong,
                    TopicNames& moderate, TopicNames& weak,
                    const std::function<void(TopicStrength)>& sorted = {}) const;

private:
    QList<QJsonArray> m_arrays;
};

// Fills the rows of an analysis reply, whichever analysis object holds them: the whole analysis
// (its tests, its sections, its difficulty levels) or one section's (its sub-section or topic
// rows, its figures, its difficulty levels), the arrays fetched in that order.
template <class First, class Second>
bool fillAnalysisRows(const AnalysisRows& arrays, QList<First>& first, QList<Second>& second,
                      QList<DifficultChartData>& levels)
{
    return arrays.append(0, first) && arrays.append(1, second) && arrays.placeLevels(2, levels);
}
