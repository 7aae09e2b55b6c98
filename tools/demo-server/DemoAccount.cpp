// Sign-in, sign-up and password recovery for the demo back end. Accounts live in memory for as
// long as the server runs; the demo student is always there.
#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// An account as the handlers below keep it; the password is stored as given and compared exactly
// at sign-in.
struct DemoStudent {
    int id = 0;
    QString firstName;
    QString lastName;
    QString email;
    QString mobile;
    QString password;
};

// The one-time code the demo sends for every recovery.
constexpr int kDemoCode = 123456;

// A function-local static, so the list is built on first use and kept for the server's lifetime;
// every handler reads and changes this one list.
QList<DemoStudent>& students()
{
    static QList<DemoStudent> all = {
        {1, "Demo", "Student", "demo@zentrova.example", "9876543210", "demo123"}};
    return all;
}

// Trims the asked email and compares it case-insensitively, returning a pointer into the list or
// null. Appending to the list may move its elements, so the pointer is used only before any
// append.
DemoStudent* findStudent(const QString& email)
{
    for (DemoStudent& s : students()) {
        if (s.email.compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

// The success reply of both sign-in and sign-up: a token made from the id, and the account as a
// one-element "user_data" array with status 1.
DemoReply signedIn(const DemoStudent& s, const QString& message)
{
    const QJsonObject record{
        {"id", s.id},       {"first_name", s.firstName}, {"last_name", s.lastName},
        {"email", s.email}, {"mobile", s.mobile},        {"status", 1}};
    return json({{"success", true},
                 {"message", message},
                 {"api_token", QStringLiteral("demo-token-%1").arg(s.id)},
                 {"user_data", QJsonArray{record}}});
}

DemoReply login(const DemoRequest& r)
{
    const DemoStudent* s = findStudent(r.field("email"));
    // An unknown email and a wrong password get the same reply.
    if (!s || s->password != r.field("password"))
        return json({{"success", false}, {"message", "Invalid email or password"}});
    return signedIn(*s, "Login successfully");
}

DemoReply registerStudent(const DemoRequest& r)
{
    // Uses the same trimmed, case-insensitive match, so an email differing only in case or
    // surrounding spaces counts as taken.
    if (findStudent(r.field("email")))
        return json({{"success", false}, {"message", "The email has already been taken."}});
    // Ids follow the list size: with only the demo student present, the new account gets id 2. The
    // email is stored trimmed.
    DemoStudent s{int(students().size()) + 1, r.field("first_name"), r.field("last_name"),
                  r.field("email").trimmed(), r.field("mobile"),     r.field("password")};
    students().append(s);
    return signedIn(s, "Registered successfully");
}

DemoReply forgetPassword(const DemoRequest& r)
{
    if (!findStudent(r.field("email")))
        return json({{"success", false}, {"message", "Email not found"}});
    // The reply itself carries the fixed code.
    return json({{"success", true}, {"message", "OTP sent to your email"}, {"otp", kDemoCode}});
}

// These replies put their text under "data", not "message". Only the email and the password length
// are checked.
DemoReply resetPassword(const DemoRequest& r)
{
    DemoStudent* s = findStudent(r.field("email"));
    if (!s)
        return json({{"success", false}, {"data", "Email not found"}});
    // The length counts UTF-16 code units: five characters are refused, six accepted.
    if (r.field("password").size() < 6)
        return json({{"success", false}, {"data", "The password must be at least 6 characters."}});
    s->password = r.field("password");
    return json({{"success", true}, {"data", "Password changed successfully"}});
}

} // namespace

// The callback registers each account path with its handler above.
static DemoHandlers account([](DemoServer& s) {
    s.handle("/login", login);
    s.handle("/register", registerStudent);
    s.handle("/forget-password", forgetPassword);
    s.handle("/reset-password", resetPassword);
});
