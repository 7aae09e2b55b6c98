/*
 * Wraps the account calls in one path: post sends a form through the platform's HTTP transport,
 * writes the address and reply text to the console with the typed secrets passed along, and hands
 * back the status with the JSON object. submit and sendCode add the busy button and the
 * status-then-success tests on top of it. readSignIn checks a sign-in reply in full before
 * applySignIn writes anything to the session, so a half-valid reply leaves the session untouched.
 */
#include "Account/AccountRequest.h"

#include "Account/AccountWidgets.h"
#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace Account {

QString Reply::shown(const QString& key) const
{
    return jsonText(body.value(key));
}

void post(const QString& endpoint, const Form& form, ConsoleStyle style, const QObject* context,
          std::function<void(const std::optional<Reply>&)> done)
{
    Console::write(Platform::current().http().apiBaseUrl() + endpoint);
    const RequestLog log = style == ConsoleStyle::Labelled ? RequestLog{} : RequestLog{{}, {}};
    // A reply may echo what was typed under a key of its own.
    QStringList secrets;
    // Values of fields whose names the console treats as secret are collected so that each write
    // of the reply can be given them; a form with none passes an empty list.
    for (const FormField& field : form) {
        if (Console::isSecretKey(field.name))
            secrets << field.value;
    }
    Platform::current().http().post(
        endpoint, form, context,
        [style, secrets, done = std::move(done)](const HttpResult& result) {
            // Every account call is the student's own tap, so one that never reached the back end
            // says so; a reply that came keeps its own handling.
            if (result.isTransportFailure())
                Navigator::current().showUnreachable();
            const auto body = result.object();
            if (!body) {
                done(std::nullopt);
                return;
            }
            const QString decoded = jsonText(*body);
            if (style == ConsoleStyle::Labelled)
                Console::write(decoded, secrets);
            if (result.status() == 200)
                Console::write(decoded, secrets);
            done(Reply{result.status(), *body});
        },
        log);
}

void submit(const QString& endpoint, const Form& form, ActionButton* button,
            std::function<void(const Reply&)> accepted)
{
    // The progress circle replaces the button before the call goes out and is swapped back first
    // thing in the callback, so every ending, quiet or not, restores the button.
    button->setBusy(true);
    post(endpoint, form, ConsoleStyle::Bare, button,
         [button, accepted = std::move(accepted)](const std::optional<Reply>& reply) {
             button->setBusy(false);
             // Order matters: no reply or a non-200 status ends silently, and only a 200 reply is
             // looked at for its success flag.
             if (!reply || !reply->isOk())
                 return;
             if (!reply->succeeded()) {
                 Navigator::current().showSnackBar(reply->shown(QStringLiteral("message")));
                 return;
             }
             accepted(*reply);
         });
}

std::optional<SignIn> readSignIn(const QJsonObject& reply, Mobile mobile)
{
    const QJsonValue first = reply.value(QStringLiteral("user_data")).toArray().first();
    // The record's line is written even when the checks below then refuse the reply.
    if (first.isObject()) {
        // The record's line is written before the token becomes the session's, so the token of
        // this reply is named: a field of the record may repeat it.
        const QJsonValue sentToken = reply.value(QStringLiteral("api_token"));
        QStringList secrets;
        if (sentToken.isString() || sentToken.isDouble())
            secrets << jsonText(sentToken);
        Console::write(QStringLiteral("userDataString:  ") + jsonText(keptRecord(first.toObject())),
                       secrets);
    }

    JsonReader record(first);
    const auto id = record.integer(QStringLiteral("id"));
    const auto email = record.text(QStringLiteral("email"));
    const auto firstName = record.text(QStringLiteral("first_name"));
    // A record without a mobile number still signs the student in, with an empty one.
    const auto mobileNumber =
        mobile == Mobile::Read ? record.text(QStringLiteral("mobile")) : std::nullopt;
    JsonReader top(reply);
    const auto token = top.text(QStringLiteral("api_token"));
    // Every field is read before this single test, so a reply missing any one of id, email,
    // first_name or api_token gives nothing and no partial sign-in.
    if (!record.ok() || !top.ok() || !id || !email || !firstName || !token)
        return std::nullopt;
    if (token->size() > kMaxApiTokenLength)
        return std::nullopt;

    SignIn signIn;
    signIn.student = {*id, *email, *firstName, first.toObject()};
    signIn.apiToken = *token;
    if (mobile == Mobile::Read)
        signIn.mobile = mobileNumber.value_or(QString());
    return signIn;
}

void applySignIn(const SignIn& signIn)
{
    Session::setSignedIn({signIn.student.id, signIn.apiToken, signIn.student.email,
                          signIn.student.firstName, signIn.mobile});
}

std::optional<qint64> typedCode(const QString& text)
{
    // Only an optional sign followed by digits over the whole text passes: "0042" gives 42, while
    // " 42", "4.2" and "" fail here.
    static const QRegularExpression wholeNumber(QStringLiteral(R"(\A[+-]?[0-9]+\z)"));
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // A digit run too large for qint64 still matches the pattern but fails here, so it gives
    // nothing rather than a clipped number.
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool codeMatches(const QJsonValue& sent, qint64 typed)
{
    // Compared as doubles: a sent 1234 matches typed "01234", which was read as 1234.
    return sent.isDouble() && sent.toDouble() == double(typed);
}

void sendCode(const QString& email, ActionButton* button,
              std::function<void(const QJsonValue& code)> sent)
{
    button->setBusy(true);
    post(QStringLiteral("/forget-password"), {{QStringLiteral("email"), email}},
         ConsoleStyle::Labelled, button,
         [button, sent = std::move(sent)](const std::optional<Reply>& reply) {
             button->setBusy(false);
             if (!reply || !reply->isOk())
                 return;
             if (!reply->succeeded()) {
                 Navigator::current().showSnackBar(QStringLiteral("Something Went to Be Wrong "));
                 return;
             }
             const QJsonValue code = reply->body.value(QStringLiteral("otp"));
             // Only a code the back end really sent is a secret: "null" is in every line.
             if (code.isString() || code.isDouble())
                 Session::oneTimeCode = jsonText(code);
             // `sent` runs whatever the kind of "otp", even when it is absent, so the page decides
             // what a missing code means.
             sent(code);
         });
}

bool verifyCode(const QJsonValue& sent, const QString& typed)
{
    const auto number = typedCode(typed);
    // A text that is no whole number returns false before any snack bar, so only a real but wrong
    // number is answered with " Wrong OTP".
    if (!number)
        return false;
    if (codeMatches(sent, *number))
        return true;
    Navigator::current().showSnackBar(QStringLiteral(" Wrong OTP"));
    return false;
}

} // namespace Account
