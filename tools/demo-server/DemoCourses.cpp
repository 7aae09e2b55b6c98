// The course catalogue, the student's orders and cart for the demo back end. The sample courses
// belong to exam category 1 and the orders and the cart to the demo student (id 1); any other
// category or student has none, as a new account would.
#include "DemoServer.h"

namespace {
const DemoReply kNone = {200, "[]"};
} // namespace

static DemoHandlers courses([](DemoServer& s) {
    s.handle("/get-courses", [&s](const DemoRequest& r) -> DemoReply {
        return r.field("category_id") == QLatin1String("1") ? s.fileReply("get-courses") : kNone;
    });
    s.handle("/my-orders", [&s](const DemoRequest& r) -> DemoReply {
        return r.field("id") == QLatin1String("1") ? s.fileReply("my-orders") : kNone;
    });
    s.handle("/get-cart", [&s](const DemoRequest& r) -> DemoReply {
        return r.field("student_id") == QLatin1String("1") ? s.fileReply("get-cart") : kNone;
    });
});
