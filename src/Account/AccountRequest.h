#pragma once

#include "platform/HttpTransport.h"
#include "Session/SavedSession.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

class ActionButton;

// What the seven account call sites ("/login", "/register", "/forget-password",
// "/reset-password") share: how a call is sent and written to the console, how its reply is
// tested, how an accepted sign-in's record is read and applied, and the two recovery steps that
// both looks take alike. Each page builds its own fields and decides what follows.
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
// its body is not a JSON object; it does not run once `context` is gone. A call that could not
// reach the back end also shows the snack bar that says so.
void post(const QString& endpoint, const Form& form, ConsoleStyle style, const QObject* context,
          std::function<void(const std::optional<Reply>&)> done);

// Posts an account call, printed bare, while `button` shows its progress circle. No answer or a
// status other than 200 ends it quietly and a refusal shows the reply's "message"; `accepted` gets
// a reply whose "success" is true. Nothing runs once the button is gone.
void submit(const QString& endpoint, const Form& form, ActionButton* button,
            std::function<void(const Reply&)> accepted);

// An accepted sign-in, read in full before anything is written.
struct SignIn {
    SignedInStudent student;
    QString apiToken;
    // Read by the desktop login only.
    std::optional<QString> mobile;
};

enum class Mobile { Ignored, Read };

// Far longer than any token the back end issues; a longer one is refused, never kept.
inline constexpr qsizetype kMaxApiTokenLength = 4096;

// Reads element 0 of "user_data" ("id" a whole number; "email", "first_name" texts; with
// Mobile::Read also "mobile", a text or null) and the reply's "api_token". Nothing when a value
// is missing or of another kind, or the token is longer than kMaxApiTokenLength. Writes the
// record's console line first, showing what keptRecord keeps of it.
std::optional<SignIn> readSignIn(const QJsonObject& reply, Mobile mobile);

// Sets the session values of an accepted sign-in in one go; `userMobile` only when it was read.
// `examCategoryId` becomes 1.
void applySignIn(const SignIn& signIn);

// The typed one-time code read as a whole number in decimal (leading zeros allowed); nothing when
// it is not one.
std::optional<qint64> typedCode(const QString& text);

// Whether the code that the back end sent is that number. A code sent as text never matches.
bool codeMatches(const QJsonValue& sent, qint64 typed);

// The first recovery step: asks the back end to mail a one-time code to `email` while `button`
// shows its progress circle. `sent` gets the reply's "otp" exactly as it came; a refusal shows
// "Something Went to Be Wrong " instead. Nothing runs once the button is gone.
void sendCode(const QString& email, ActionButton* button,
              std::function<void(const QJsonValue& code)> sent);

// The second recovery step: true when `typed` is the code the back end sent. A wrong number shows
// " Wrong OTP"; a text that is no whole number does nothing.
bool verifyCode(const QJsonValue& sent, const QString& typed);

} // namespace Account
