#include "Session/SavedSession.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

namespace Key {
const QString loginUser = QStringLiteral("LoginUser");
const QString customersId = QStringLiteral("customers_id");
const QString userEmail = QStringLiteral("user_email");
const QString userName = QStringLiteral("user_name");
const QString mobile = QStringLiteral("mobile");
const QString userData = QStringLiteral("user_data");
const QString apiToken = QStringLiteral("api_token");
const QString email = QStringLiteral("email");
const QString pass = QStringLiteral("pass");
} // namespace Key

// Counts the clears, so that a save whose secrets are still being written when the store is
// cleared (a log-out right after a sign-in) does not bring the session back.
int g_clears = 0;

using Secrets = QList<QPair<QString, QString>>;

// Writes the secrets one after the other; `done` learns whether all of them were written. A
// clear since the save began stops the chain, so no secret is written after its removal.
void writeSecrets(std::shared_ptr<Secrets> pending, int clears,
                  std::function<void(bool ok, const QString& error)> done)
{
    if (pending->isEmpty() || clears != g_clears) {
        done(true, {});
        return;
    }
    const auto [key, value] = pending->takeFirst();
    Platform::current().secrets().write(
        key, value, [pending, clears, done = std::move(done)](bool ok, const QString& error) {
            if (!ok) {
                done(false, error);
                return;
            }
            writeSecrets(pending, clears, done);
        });
}

// The secret from the protected store, or a copy that an earlier version kept in the plain store.
QString secretOrPlainCopy(const ProtectedStore::ReadResult& read, const QString& plainCopy)
{
    return read.status == ProtectedStore::ReadStatus::Found ? read.value : plainCopy;
}

} // namespace

QJsonObject keptRecord(const QJsonObject& record, const QStringList& secrets)
{
    static const QStringList kReadFields = {QStringLiteral("id"), QStringLiteral("email"),
                                            QStringLiteral("first_name"), QStringLiteral("mobile")};
    QJsonObject kept;
    for (const QString& field : kReadFields) {
        const QJsonValue value = record.value(field);
        if (value.isUndefined() || value.isObject() || value.isArray())
            continue;
        if ((value.isString() || value.isDouble()) &&
            Console::holdsSecret(jsonText(value), secrets))
            continue;
        kept.insert(field, value);
    }
    return kept;
}

void saveSession(const SignedInStudent& student, const QString& apiToken,
                 const std::optional<QString>& mobile, const std::optional<TypedLogin>& typed)
{
    PreferenceStore& store = Platform::current().preferences();
    auto secrets = std::make_shared<Secrets>();
    secrets->append({Key::apiToken, apiToken});
    if (typed)
        secrets->append({Key::pass, typed->password});
    else if (store.contains(Key::pass))
        secrets->append({Key::pass, store.value(Key::pass).toString()});

    // What the record must not keep: every secret the client knows, and those of this save.
    QStringList recordSecrets = Session::knownSecrets();
    for (const auto& [key, value] : std::as_const(*secrets))
        recordSecrets << value;

    const int clears = g_clears;
    writeSecrets(
        secrets, clears,
        [student, mobile, typed, clears, recordSecrets](bool ok, const QString& error) {
            if (clears != g_clears)
                return;
            PreferenceStore& store = Platform::current().preferences();
            if (!ok) {
                // The token may already have replaced an earlier session's, so that session must
                // not be restored either. Clear copies of an earlier version cannot be moved, and
                // are not kept in the clear either.
                store.remove(Key::loginUser);
                store.remove(Key::apiToken);
                store.remove(Key::pass);
                store.sync();
                Console::write(QStringLiteral("Session not saved: the protected store cannot be "
                                              "written (%1)")
                                   .arg(error));
                Navigator::current().showSnackBar(QString::fromLatin1(kSessionNotSavedText));
                return;
            }
            store.setValue(Key::loginUser, true);
            store.setValue(Key::userEmail, student.email);
            store.setValue(Key::userName, student.firstName);
            // A save without a number must not restore this student with the number that an earlier
            // kept sign-in left behind.
            if (mobile)
                store.setValue(Key::mobile, *mobile);
            else
                store.remove(Key::mobile);
            store.setValue(Key::userData, jsonText(keptRecord(student.record, recordSecrets)));
            store.setValue(Key::customersId, student.id);
            if (typed)
                store.setValue(Key::email, typed->email);
            // Copies that an earlier version kept in the clear.
            store.remove(Key::apiToken);
            store.remove(Key::pass);
            store.sync();
        });
}

void restoreSession(const QObject* context, std::function<void(const RestoredSession&)> done)
{
    QPointer<const QObject> guard(context);
    PreferenceStore& store = Platform::current().preferences();
    if (!store.contains(Key::loginUser)) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done({}); });
        return;
    }
    // Everything is read before anything is set.
    const bool loggedIn = store.value(Key::loginUser).toBool();
    const int id = store.value(Key::customersId, 0).toInt();
    const QString email = store.value(Key::userEmail).toString();
    const QString name = store.value(Key::userName).toString();
    const QString mobile = store.value(Key::mobile).toString();
    const QString plainToken = store.value(Key::apiToken).toString();

    Platform::current().secrets().read(
        Key::apiToken, [=, done = std::move(done)](const ProtectedStore::ReadResult& read) {
            if (read.status == ProtectedStore::ReadStatus::Failed && plainToken.isEmpty()) {
                Console::write(QStringLiteral("Session not restored: the protected store cannot "
                                              "be read (%1)")
                                   .arg(read.error));
                if (guard)
                    done({false, false, true});
                return;
            }
            const QString token = secretOrPlainCopy(read, plainToken);
            Console::write(QStringLiteral("customers_id: %1").arg(id));
            Console::write(QStringLiteral("GetData%1").arg(loggedIn ? "true" : "false"));
            Console::write(QStringLiteral("api_token:  ") + QLatin1String(Console::mask));

            Session::setSignedIn({id, token, email, name, mobile});
            if (guard)
                done({true, loggedIn});
        });
}

void clearSavedSession()
{
    ++g_clears;
    Platform::current().preferences().clear();
    Platform::current().secrets().remove(Key::apiToken);
    Platform::current().secrets().remove(Key::pass);
}

void readTypedLogin(const QObject* context, std::function<void(const TypedLogin&)> done)
{
    QPointer<const QObject> guard(context);
    const PreferenceStore& store = Platform::current().preferences();
    const QString email = store.value(Key::email).toString();
    const QString plainPass = store.value(Key::pass).toString();
    ProtectedStore& secrets = Platform::current().secrets();
    // The store refused the start's read already (its unlock declined, or no keyring at all):
    // asking again only to fill a field would put the same question a second time.
    if (secrets.refusesReads()) {
        QTimer::singleShot(0, context, [email, plainPass, done = std::move(done)] {
            done({email, plainPass});
        });
        return;
    }
    secrets.read(Key::pass, [=, done = std::move(done)](const ProtectedStore::ReadResult& read) {
        if (guard)
            done({email, secretOrPlainCopy(read, plainPass)});
    });
}
