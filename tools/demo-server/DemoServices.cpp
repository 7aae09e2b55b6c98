#include "DemoServer.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

static DemoHandlers services([](DemoServer& s) {
    // The home data tells the story of the other endpoints: its notices are those of
    // "/notifications" (so the bells of both looks count alike) and its upcoming lectures those of
    // "/live_lectures".
    s.handle("/index", [&s](const DemoRequest&) -> DemoReply {
        QJsonObject home = s.fileJson("index").object();
        // The data moves by whole weeks; the day it names as today is today itself.
        home.insert("today", s.today().toString(Qt::ISODate));
        home.insert("notifications", s.fileJson("notifications").array());
        home.insert("lectures", s.fileJson("live_lectures").object().value("data"));
        return json(home);
    });

    // The demo account can be "deleted" as often as one likes: the sample data stays.
    s.handle("/delete-account", [](const DemoRequest& r) -> DemoReply {
        if (r.field("student_id") != QLatin1String("1"))
            return {200, R"({"success":false,"message":"Student not found"})"};
        return {200, R"({"success":true,"message":"Your account has been deleted."})"};
    });
});
