#include "Provider/CoursesDetailsProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

void CoursesDetailsProveder::loadCoursesDetails(int categoryId)
{
    // Two links may load the catalogue one after the other; only the newest answer is shown.
    const int ticket = m_latest.start();
    clearData();
    const QString category = QString::number(categoryId);
    RequestLog log;
    log.afterAddress = Platform::current().http().apiBaseUrl() + "/get-courses" + category;
    const Form form{{"category_id", category}};
    Platform::current().http().post(
        "/get-courses", form, this,
        [this, ticket](const HttpResult& reply) {
            if (!m_latest.isCurrent(ticket))
                return;
            // Every way here starts with a tap of the student's.
            if (reply.isTransportFailure()) {
                Navigator::current().showUnreachable();
                return;
            }
            // The courses read before a bad one stay; the pages see them at their next rebuild.
            const auto rows = reply.array();
            if (!rows || !JsonReader::appendRows(courses, *rows))
                return;
            Console::write(QString::number(courses.size()));
            notifyListeners();
        },
        log);
}

void CoursesDetailsProveder::clearData()
{
    courses.clear();
    notifyListeners();
}
