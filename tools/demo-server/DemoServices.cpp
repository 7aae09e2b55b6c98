#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>

static DemoHandlers services([](DemoServer& s) {
    // The home data tells the story of the other endpoints: its notices are those of
    // "/notifications" (so the bells of both looks count alike) and its upcoming lectures those of
    // "/live_lectures".
    s.handle("/index", [&s](const DemoRequest&) -> DemoReply {
        auto read = [&s](const char* name) {
            return QJsonDocument::fromJson(s.fileReply(QString::fromLatin1(name)).body);
        };
        QJsonObject home = read("index").object();
        home.insert("notifications", read("notifications").array());
        home.insert("lectures", read("live_lectures").object().value("data"));
        return {200, QJsonDocument(home).toJson(QJsonDocument::Compact)};
    });

    // The demo account can be "deleted" as often as one likes: the sample data stays.
    s.handle("/delete-account", [](const DemoRequest& r) -> DemoReply {
        if (r.field("student_id") != QLatin1String("1"))
            return {200, R"({"success":false,"message":"Student not found"})"};
        return {200, R"({"success":true,"message":"Your account has been deleted."})"};
    });
});
