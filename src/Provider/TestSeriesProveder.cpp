/*
 * Loads the sections of one mock type and category by posting both to /mock-section and appending
 * the reply's mocks array to sections. The choice is stored and announced first, then the list is
 * emptied and announced, so listeners see an empty list while the request runs; only the reply to
 * the latest call is applied.
 */
#include "Provider/TestSeriesProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"

void TestSeriesProveder::loadMockSectionsList(int type, std::optional<int> category)
{
    categoryId = category;
    mockType = type;
    notifyListeners();
    Console::write(QStringLiteral("series_type: %1").arg(type));
    Console::write(QStringLiteral("category_id: ") + jsonText(category));
    sections.clear();
    notifyListeners();

    const Form form = {{QStringLiteral("category_id"), jsonText(category)},
                       {QStringLiteral("mock_type"), QString::number(type)}};
    Console::write(Platform::current().http().apiBaseUrl() + QStringLiteral("/mock-section"));
    const int ticket = m_request.start();
    Platform::current().http().post(
        QStringLiteral("/mock-section"), form, this, [this, ticket](const HttpResult& reply) {
            if (!m_request.isCurrent(ticket))
                return;
            const auto object = reply.object();
            if (!object)
                return;
            const QJsonValue mocks = object->value(QStringLiteral("mocks"));
            if (!mocks.isArray())
                return;
            // Rows go onto the list emptied above; when appendRows reports failure, listeners are
            // not told again.
            if (!JsonReader::appendRows(sections, mocks.toArray()))
                return;
            notifyListeners();
        });
}
