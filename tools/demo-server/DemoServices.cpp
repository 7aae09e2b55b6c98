#include "DemoServer.h"

// The demo account can be "deleted" as often as one likes: the sample data stays.
static DemoHandlers services([](DemoServer& s) {
    s.handle("/delete-account", [](const DemoRequest& r) -> DemoReply {
        if (r.field("student_id") != QLatin1String("1"))
            return {200, R"({"success":false,"message":"Student not found"})"};
        return {200, R"({"success":true,"message":"Your account has been deleted."})"};
    });
});
