#pragma once

#include "Model/AnalysisRows.h"
#include "platform/HttpTransport.h"
#include "Provider/ChangeNotifier.h"
#include "Widgets/Navigator.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// Whether a reply of an analysis or review load is still awaited: not when a newer load of its
// kind has started since (the student picked another test, section or filter) or the student has
// signed out, and not when it never reached the back end, which the student is told about since
// every one of these loads follows a tap of theirs.
inline bool stillAwaited(const HttpResult& reply, const LatestRequest& latest, int ticket)
{
    if (!latest.isCurrent(ticket))
        return false;
    if (reply.isTransportFailure()) {
        Navigator::current().showUnreachable();
        return false;
    }
    return true;
}

// The row arrays of each kind of analysis reply, in the order its rows are filled: a whole
// analysis (all tests of a category, or one test), one section's, one filter's, the topics'.
namespace AnalysisArrays {
inline const QStringList kWhole = {QStringLiteral("exam_wise_stats"), QStringLiteral("sections"),
                                   QStringLiteral("difficulty_wise_statistics")};
inline const QStringList kSection = {QStringLiteral("section_statistics"),
                                     QStringLiteral("section_stats"),
                                     QStringLiteral("difficulty_wise_statistics")};
inline const QStringList kFilter = {QStringLiteral("section_statistics")};
inline const QStringList kTopic = {QStringLiteral("topic_statistics")};
} // namespace AnalysisArrays

// Whether an analysis reply says it succeeded: its "status" is `successText`.
inline bool analysisPasses(const QJsonObject& reply,
                           const QString& successText = QStringLiteral("Success"))
{
    return reply.value(QStringLiteral("status")) == successText;
}

// The row arrays of a section, filter or topic reply that is still awaited, says it succeeded and
// holds every array of `arrays`; nothing otherwise.
inline std::optional<AnalysisRows>
acceptedRows(const HttpResult& reply, const LatestRequest& latest, int ticket,
             const QStringList& arrays, const QString& successText = QStringLiteral("Success"))
{
    if (!stillAwaited(reply, latest, ticket))
        return std::nullopt;
    const auto object = reply.object();
    if (!object || !analysisPasses(*object, successText))
        return std::nullopt;
    return AnalysisRows::fetch(*object, arrays);
}
