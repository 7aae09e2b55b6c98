#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

// The saved session: the part of the session values that survives a restart. It lives in the
// preference store, except the API token and the typed password, which only ever go to the
// protected store.

// The student's record of an accepted sign-in, already read and checked.
struct SignedInStudent {
    int id = 0;
    QString email;
    QString firstName;
    // The record as the back end sent it; kept as "user_data" through keptRecord.
    QJsonObject record;
};

// The student's record as the client keeps and prints it: only the fields it reads ("id",
// "email", "first_name", "mobile"), each only when it is a single value (no object or list) that
// neither is nor holds one of `secrets`. Nothing reads the kept record back, so whatever else a
// record carries (a session cookie, a recovery code under a name no list knows) stays out.
QJsonObject keptRecord(const QJsonObject& record, const QStringList& secrets = {});

// What was typed on a login page, for the next login page's pre-fill.
struct TypedLogin {
    QString email;
    QString password;
};

// What the student is told when the protected store refuses the session (no keyring service, or
// its prompt was cancelled).
inline constexpr auto kSessionNotSavedText =
    "Your session could not be saved, so the next start will ask you to sign in.";

// What the student is told at start when the protected store cannot give back the saved
// session's token.
inline constexpr auto kSessionNotReadText =
    "Your saved session could not be read, so please sign in again.";

// Starts the writes of a saved session and returns at once. The secrets are written first; when
// the protected store refuses them, nothing of this session is saved, one snack bar tells the
// student and a console line says why, so that a secret never lands in the plain store. The
// sign-in itself goes on either way.
void saveSession(const SignedInStudent& student, const QString& apiToken,
                 const std::optional<QString>& mobile = std::nullopt,
                 const std::optional<TypedLogin>& typed = std::nullopt);

struct RestoredSession {
    bool exists = false;   // the store holds "LoginUser"
    bool loggedIn = false; // its value
    // The store holds "LoginUser", but the protected store could not be read (no keyring service,
    // its unlock cancelled) and no copy of the token is kept elsewhere: no session exists, and
    // the student must sign in again.
    bool unreadable = false;
};

// Reads the saved session and, when one exists, sets the session values in one step once the
// token has been read from the protected store. A token that cannot be read sets nothing: the
// session is not restored, rather than send every request with an empty token, and a console
// line says why. `done` runs on the event loop unless `context` is gone by then.
void restoreSession(const QObject* context, std::function<void(const RestoredSession&)> done);

// Empties the whole preference store (drill results included) and the protected entries of the
// saved session. Not awaited; the session values in memory stay as they are.
void clearSavedSession();

// The login page's pre-fill: the last typed e-mail address and password, empty when not stored.
// When the protected store has refused a read in this run (at start, most often), the password
// is only taken from a copy an earlier version kept in the clear: the store is not asked again.
void readTypedLogin(const QObject* context, std::function<void(const TypedLogin&)> done);
