#pragma once

#include "platform/HttpTransport.h"
#include "SavedSession.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// What the seven account call sites ("/login", "/register", "/forget-password",
// "/reset-password") share: how a call is sent and written to the console, how its reply is
// tested, and how an accepted sign-in's record is read and applied. Each page builds its own
// fields and decides what to show.
namespace Account {

// The forgotten-password pages label their field map and reply text; the others print them bare.
enum class ConsoleStyle { Bare, Labelled };

struct Reply {
    int status = 0;
    QJsonObject body;

    // The status test comes before anything else is looked at.
    bool isOk() const { return status == 200; }
    // Only the boolean true counts: "true" as text, 1 or an absent value are refusals.
    bool succeeded() const { return body.value(QStringLiteral("success")) == QJsonValue(true); }
    // A reply value as a snack bar shows it; "null" when absent.
    QString shown(const QString& key) const;
};

// Posts one account call. `done` gets the decoded reply object, or nothing when no answer came or
// its body is not a JSON object; it does not run once `context` is gone.
void post(const QString& endpoint, const Form& form, ConsoleStyle style, const QObject* context,
          std::function<void(const std::optional<Reply>&)> done);

// An accepted sign-in, read in full before anything is written.
struct SignIn {
    SignedInStudent student;
    QString apiToken;
    // Read by the desktop login only.
    std::optional<QString> mobile;
};

enum class Mobile { Ignored, Read };

// Reads element 0 of "user_data" ("id" a whole number; "email", "first_name" texts; with
// Mobile::Read also "mobile", a text or null) and the reply's "api_token". Nothing when a value
// is missing or of another kind.
std::optional<SignIn> readSignIn(const QJsonObject& reply, Mobile mobile);

// Sets the session values of an accepted sign-in in one go; `userMobile` only when it was read.
// `examCategoryId` becomes 1.
void applySignIn(const SignIn& signIn);

// The typed one-time code read as a whole number in decimal (leading zeros allowed); nothing when
// it is not one.
std::optional<qint64> typedCode(const QString& text);

// Whether the code that the back end sent is that number. A code sent as text never matches.
bool codeMatches(const QJsonValue& sent, qint64 typed);

} // namespace Account
