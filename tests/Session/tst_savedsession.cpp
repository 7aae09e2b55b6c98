/*
 * Tests the saving and restoring of a signed-in session. saveSession puts plain fields in the
 * preferences file and the token and typed password in the protected store. restoreSession reads
 * them back into Session's static fields and answers by callback, and clearSavedSession empties
 * both stores. Each test builds its own TestApp and checks its preferences, its protected store
 * and the console. Saves finish later, so tests wait for "LoginUser" to appear before reading. The
 * rows cover the sign-in roads, secrets carried in the record, partial or plain stores from
 * before, clearing during a save, and a protected store that cannot be read or written.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {
// Builds a student whose record holds the read fields plus "city", which the client does not read,
// so a save is expected to leave "city" out of "user_data".
SignedInStudent student(int id = 7)
{
    SignedInStudent s;
    s.id = id;
    s.email = QStringLiteral("asha@zentrova.example");
    s.firstName = QStringLiteral("Asha");
    s.record = QJsonObject{{"id", id},
                           {"email", s.email},
                           {"first_name", s.firstName},
                           {"mobile", "9876543210"},
                           {"city", "Pune"}};
    return s;
}

// What is kept of student()'s record: the fields the client reads.
QJsonObject readFields(int id = 7)
{
    // Must equal student()'s record without "city"; the tests compare the stored "user_data"
    // object with it exactly.
    return QJsonObject{{"id", id},
                       {"email", "asha@zentrova.example"},
                       {"first_name", "Asha"},
                       {"mobile", "9876543210"}};
}
} // namespace

class TestSavedSession : public QObject {
    Q_OBJECT

    std::optional<RestoredSession> restore()
    {
        // Empty until the callback fires; the wait runs the event loop for up to ten seconds, so
        // an empty result means restoreSession never answered.
        std::optional<RestoredSession> result;
        restoreSession(this, [&](const RestoredSession& r) { result = r; });
        (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000);
        return result;
    }

    TypedLogin prefill()
    {
        std::optional<TypedLogin> result;
        readTypedLogin(this, [&](const TypedLogin& t) { result = t; });
        (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000);
        // A timeout gives "timed out" in both fields, which no test expects, so a missing answer
        // fails the comparison instead of passing as an empty prefill.
        return result.value_or(TypedLogin{"timed out", "timed out"});
    }

    static QByteArray preferenceFile(TestApp& app)
    {
        // Flushes pending writes so the file holds what preferences() holds; otherwise the "does
        // not contain" checks could pass on a file not yet written.
        app.preferences().sync();
        QFile file(app.folder().filePath("preferences.ini"));
        // A file that cannot be opened reads as empty, which the absence checks accept.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Each row is one sign-in road. "email" is expected among the plain keys only with a typed
    // login, and "mobile" only with a mobile number.
    void saveAndRestoreBySignInRoad_data()
    {
        QTest::addColumn<bool>("withMobile");
        QTest::addColumn<bool>("withTyped");
        QTest::addColumn<QStringList>("plainKeys");
        QTest::newRow("desktop login, kept")
            << true << true << QStringList{"LoginUser", "customers_id", "email",    "mobile",
                                           "user_data", "user_email",   "user_name"};
        QTest::newRow("mobile login")
            << false << true << QStringList{"LoginUser", "customers_id", "email",
                                            "user_data", "user_email",   "user_name"};
        QTest::newRow("sign-up") << false << false
                                 << QStringList{"LoginUser", "customers_id", "user_data",
                                                "user_email", "user_name"};
    }
    void saveAndRestoreBySignInRoad()
    {
        QFETCH(bool, withMobile);
        QFETCH(bool, withTyped);
        QFETCH(QStringList, plainKeys);
        TestApp app;
        const auto mobile = withMobile ? std::optional<QString>("9876543210") : std::nullopt;
        const auto typed = withTyped
                               ? std::optional<TypedLogin>({"Asha@Zentrova.example ", "pass word1"})
                               : std::nullopt;
        // The typed email keeps its capitals and trailing space, to show that prefill gives it
        // back exactly as typed.
        saveSession(student(), "tok-abc", mobile, typed);
        // The save completes later; "LoginUser" appearing is taken as the sign that it reached the
        // preferences.
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);

        // Sorted so the comparison does not depend on the order keys() gives.
        QStringList keys = app.preferences().keys();
        keys.sort();
        QCOMPARE(keys, plainKeys);
        QCOMPARE(app.preferences().value("customers_id").toInt(), 7);
        // Nothing reads the record back, so what the client does not read of it is not kept.
        QCOMPARE(QJsonDocument::fromJson(app.preferences().value("user_data").toString().toUtf8())
                     .object(),
                 readFields());
        QCOMPARE(app.readSecret("api_token"), QString("tok-abc"));
        // The password goes to the protected store only when a typed login came with the save;
        // sign-up leaves "pass" empty.
        QCOMPARE(app.readSecret("pass"), withTyped ? QString("pass word1") : QString());
        const QByteArray file = preferenceFile(app);
        // The raw bytes of the file are searched, so a secret under any key is caught.
        QVERIFY(!file.contains("tok-abc"));
        QVERIFY(!file.contains("pass word1"));

        // Set beforehand to show that restore overwrites userMobile, and clears it when no mobile
        // was saved.
        Session::userMobile = QStringLiteral("from before");
        // Collects the console output of the restore, for the logged id and the masked token
        // below.
        ConsoleCapture console;
        const auto restored = restore();
        QVERIFY(restored && restored->exists && restored->loggedIn);
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::customerId, 7);
        QCOMPARE(Session::apiToken, QString("tok-abc"));
        QCOMPARE(Session::userEmail, QString("asha@zentrova.example"));
        QCOMPARE(Session::userName, QString("Asha"));
        QCOMPARE(Session::userMobile, withMobile ? QString("9876543210") : QString());
        // A restored session sets examCategoryId to 1; when nothing is restored it stays 0.
        QCOMPARE(Session::examCategoryId, 1);
        QVERIFY(console.contains("customers_id: 7"));
        QVERIFY(console.contains("GetDatatrue"));
        QVERIFY(console.contains("api_token:  ****"));
        // The token may be logged only masked, never in full.
        QVERIFY(!console.contains("tok-abc"));

        // The session email above is the record's lowercase one, while prefill returns the email
        // as it was typed.
        const TypedLogin pre = prefill();
        QCOMPARE(pre.email, withTyped ? QString("Asha@Zentrova.example ") : QString());
        QCOMPARE(pre.password, withTyped ? QString("pass word1") : QString());
    }

    // The sign-in record as the reply's JSON gives it, with secrets in it: none is kept in the
    // settings file, whatever its key or shape, known to a list of names or not, and the session
    // still restores whole. Only the fields the client reads are kept, and of those only values
    // that hold no secret the client knows.
    void secretsOfTheRecordStayOutOfTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("secrets");
        // The one-time code the client knows, and the read fields that must go with a secret.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("dropped");
        // By default a row has no one-time code and no read field dropped, so the whole of
        // readFields() is expected in "user_data".
        const auto row = [](const char* name, const QByteArray& secrets, const QString& code = {},
                            const QStringList& dropped = {}) {
            QTest::newRow(name) << secrets << code << dropped;
        };
        row("plain keys", R"("remember_token":"sec-1","Password_Hash":"sec-2","otp":"sec-3")");
        row("escaped keys", R"("remember\u005ftoken":"sec-4","pass\u0077ord":"sec-5")");
        // 74 'k' characters plus "_token" give a key of 80 characters.
        row("key of 80 characters",
            QByteArray(R"("%long%_token":"sec-6")").replace("%long%", QByteArray(74, 'k')));
        row("object and list values", R"("remember_token":{"value":"sec-7","expires":"2031"},)"
                                      R"("password":["sec-8",{"old":"sec-9"}])");
        row("deep in the record",
            R"("devices":[{"name":"Laptop","sessions":[{"refresh_token":"sec-10",)"
            R"("client\u005fsecret":{"v":"sec-11"}}]}])");
        row("password echoed as pwd", R"("pwd":"secret1")");
        row("names of credentials",
            R"("passwd":"sec-12","pin":"sec-13","otp_code":"sec-14",)"
            R"("verification_code":"sec-15","api_key":"sec-16",)"
            R"("Authorization":"sec-17","sessionId":"sec-18","jwt":"sec-19",)"
            R"("cookie":"sec-20","credentials":"sec-21","private_key":"sec-22")");
        row("names no list knows",
            R"("laravel_session":"sec-23","passphrase":"sec-24","reset_code":"sec-25",)"
            R"("recovery_codes":["sec-26"],"totp":"sec-27","PHPSESSID":"sec-28","sid":"sec-29",)"
            R"("refreshTok":"sec-30","mfa_code":"sec-31")");
        // The token must go even where it is a key or a list element, not only a value.
        row("the token as a key and as a list element",
            R"("tok-abc":true,"devices":["Laptop","tok-abc"],"seen":{"tok-abc":1})");
        // Values equal to the typed password, the token or the one-time code must go whatever
        // their key: "hint" holds "secret1" inside a longer text, and "note" holds the code
        // 482913.
        row("known secrets under other names",
            R"("echo":"secret1","hint":"was secret1!","remember":["tok-abc"],)"
            R"("sent":482913,"note":"code 482913")",
            "482913");
        // A read field whose value is a known secret is dropped from "user_data" rather than kept.
        row("known secrets in the read fields", R"("mobile":"482913","email":"tok-abc")", "482913",
            {"mobile", "email"});
        // A one-character code does not drop read fields that merely contain it: "mobile" is
        // "9876543210", which holds a "5", and it is still kept whole.
        row("one-character code", R"("code_echo":"5","class":5,"pincode":"411005")", "5");
        // Read fields given as an object or a list replace the string ones and are dropped, not
        // kept in that shape.
        row("read fields as objects and lists",
            R"("mobile":{"number":"9876543210","otp":"sec-32"},"email":["sec-33"])", {},
            {"mobile", "email"});
    }
    void secretsOfTheRecordStayOutOfTheSettingsFile()
    {
        QFETCH(QByteArray, secrets);
        QFETCH(QString, code);
        QFETCH(QStringList, dropped);
        TestApp app;
        // The one-time code the save treats as known; it is set before the save reads it.
        Session::oneTimeCode = code;
        SignedInStudent s = student();
        const QJsonObject carried =
            QJsonDocument::fromJson("{" + secrets + ",\"city\":\"Pune\"}").object();
        // Guards against a fragment that fails to parse, which would carry nothing and pass
        // trivially.
        QVERIFY(!carried.isEmpty());
        for (auto it = carried.begin(); it != carried.end(); ++it)
            s.record.insert(it.key(), it.value());
        // "tok-abc" and "secret1" are the known secrets the regular expression below looks for.
        saveSession(s, "tok-abc", QString("9876543210"), TypedLogin{"a@b.example", "secret1"});
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);

        const QByteArray file = preferenceFile(app);
        static const QRegularExpression secret(QStringLiteral("sec-[0-9]+|tok-abc|secret1"));
        // Prints the file on failure, showing where a secret was left.
        QVERIFY2(!QString::fromUtf8(file).contains(secret), file.constData());
        const QJsonObject stored =
            QJsonDocument::fromJson(app.preferences().value("user_data").toString().toUtf8())
                .object();
        QJsonObject expected = readFields();
        for (const QString& field : dropped)
            expected.remove(field);
        QCOMPARE(stored, expected);

        // Cleared so the checks below show that restore set them again from the stores.
        Session::studentId = 0;
        Session::apiToken.clear();
        const auto restored = restore();
        QVERIFY(restored && restored->exists && restored->loggedIn);
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-abc"));
        // The mobile comes from the save's own argument, not from a record value that may have
        // been replaced.
        QCOMPARE(Session::userMobile, QString("9876543210"));
    }

    void restoreWithoutSavedSessionChangesNothing()
    {
        TestApp app;
        Session::studentId = 3;
        const auto restored = restore();
        // With empty stores, the restore answers that no session exists and leaves the Session
        // fields untouched: studentId stays 3.
        QVERIFY(restored && !restored->exists && !restored->loggedIn);
        QCOMPARE(Session::studentId, 3);
        QCOMPARE(Session::examCategoryId, 0);
    }

    void partialStoresRestoreDefaults()
    {
        TestApp app;
        // "LoginUser" alone: no id, no token, no names.
        app.preferences().setValue("LoginUser", true);
        Session::studentId = Session::customerId = 9;
        Session::apiToken = QStringLiteral("old");
        auto restored = restore();
        QVERIFY(restored && restored->exists && restored->loggedIn);
        // Missing keys restore as zero or empty and replace the old values instead of keeping
        // them.
        QCOMPARE(Session::studentId, 0);
        QCOMPARE(Session::customerId, 0);
        QCOMPARE(Session::apiToken, QString());
        QCOMPARE(Session::userEmail, QString());

        // A stored false still restores the values.
        app.preferences().setValue("LoginUser", false);
        app.preferences().setValue("customers_id", 12);
        restored = restore();
        QVERIFY(restored && restored->exists && !restored->loggedIn);
        QCOMPARE(Session::studentId, 12);
    }

    // Earlier versions kept the token and password in plain preferences; restore and prefill still
    // read them.
    void plainCopiesOfAnEarlierVersionAreReadThenMoved()
    {
        TestApp app;
        app.preferences().setValue("LoginUser", true);
        app.preferences().setValue("customers_id", 4);
        app.preferences().setValue("api_token", "tok-plain");
        app.preferences().setValue("email", "old@zentrova.example");
        app.preferences().setValue("pass", "plain-pass");

        QVERIFY(restore());
        QCOMPARE(Session::apiToken, QString("tok-plain"));
        const TypedLogin pre = prefill();
        QCOMPARE(pre.email, QString("old@zentrova.example"));
        QCOMPARE(pre.password, QString("plain-pass"));

        // A save that brings no typed password (sign-up) keeps the old one, protected.
        saveSession(student(), "tok-new");
        QTRY_VERIFY_WITH_TIMEOUT(!app.preferences().contains("api_token"), 10000);
        QVERIFY(!app.preferences().contains("pass"));
        QCOMPARE(app.readSecret("api_token"), QString("tok-new"));
        QCOMPARE(app.readSecret("pass"), QString("plain-pass"));
        QCOMPARE(prefill().password, QString("plain-pass"));
        QVERIFY(!preferenceFile(app).contains("plain-pass"));
    }

    // Clearing removes every preference key, including unrelated ones such as "speed_score", and
    // both secrets, but leaves the in-memory Session as it was.
    void clearEmptiesBothStoresButNotTheSession()
    {
        TestApp app;
        saveSession(student(), "tok-abc", std::nullopt, TypedLogin{"a@b.example", "secret1"});
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);
        app.preferences().setValue("speed_score", 12);
        app.preferences().setValue("checkList", "1,2");
        Session::studentId = 7;
        Session::apiToken = QStringLiteral("tok-abc");

        clearSavedSession();
        QVERIFY(app.preferences().keys().isEmpty());
        // Removing the secrets finishes later, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(app.readSecret("api_token"), QString(), 10000);
        QCOMPARE(app.readSecret("pass"), QString());
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-abc"));
        // If the restore times out, value_or reports exists as true, so the check fails.
        QVERIFY(restore().value_or(RestoredSession{true, true}).exists == false);
    }

    void clearWhileASaveIsUnderWayWins()
    {
        TestApp app;
        saveSession(student(), "tok-abc", std::nullopt, TypedLogin{"a@b.example", "secret1"});
        // Called at once, before the save's later writes have finished.
        clearSavedSession();
        QVERIFY(app.settle()); // the keychain has done what the save had started
        QVERIFY(!app.preferences().contains("LoginUser"));
        // The typed password, written after the token, must not outlive the log-out either.
        QCOMPARE(app.readSecret("api_token"), QString());
        QCOMPARE(app.readSecret("pass"), QString());
        QCOMPARE(prefill().password, QString());
    }

    // A token that cannot be read is no session: nothing is set, rather than an empty token. A
    // copy that an earlier version kept in the clear still restores it.
    void unreadableProtectedStoreRestoresNothing()
    {
        TestApp app;
        app.preferences().setValue("LoginUser", true);
        app.preferences().setValue("customers_id", 4);
        // From here the protected store cannot be read or written.
        app.platform().setSecrets(std::make_unique<UnavailableProtectedStore>());
        Session::studentId = 3;
        ConsoleCapture console;
        auto restored = restore();
        // unreadable is set, and nothing is restored rather than a session with an empty token.
        QVERIFY(restored && !restored->exists && !restored->loggedIn && restored->unreadable);
        QCOMPARE(Session::studentId, 3);
        QCOMPARE(Session::examCategoryId, 0);
        QVERIFY(console.contains("protected store cannot be read (No secret service)"));

        // A plain copy of the token restores the session even though the protected store cannot be
        // read.
        app.preferences().setValue("api_token", "tok-plain");
        restored = restore();
        QVERIFY(restored && restored->exists && restored->loggedIn && !restored->unreadable);
        QCOMPARE(Session::studentId, 4);
        QCOMPARE(Session::apiToken, QString("tok-plain"));
    }

    void unwritableProtectedStoreSavesNothing()
    {
        TestApp app;
        app.preferences().setValue("LoginUser", true); // an earlier session
        app.preferences().setValue("customers_id", 2);
        // Clear copies left by an earlier version go too, though they cannot be moved.
        app.preferences().setValue("api_token", "tok-plain");
        app.preferences().setValue("pass", "plain-pass");
        app.platform().setSecrets(std::make_unique<UnavailableProtectedStore>());
        ConsoleCapture console;

        saveSession(student(), "tok-abc", QString("9876543210"),
                    TypedLogin{"a@b.example", "secret1"});
        // The failure is logged and shown in a snack bar. The earlier session's keys and plain
        // copies are removed rather than left behind.
        QTRY_VERIFY_WITH_TIMEOUT(console.contains("protected store cannot be written"), 5000);
        QVERIFY(app.navigator().snackBars().isShowing());
        QCOMPARE(app.navigator().snackBars().text(), QString::fromLatin1(kSessionNotSavedText));
        QVERIFY(!app.preferences().contains("LoginUser"));
        QVERIFY(!app.preferences().contains("user_data"));
        const QByteArray file = preferenceFile(app);
        QVERIFY(!file.contains("tok-abc"));
        QVERIFY(!file.contains("secret1"));
        QVERIFY(!file.contains("tok-plain"));
        QVERIFY(!file.contains("plain-pass"));
        QVERIFY(!console.contains("tok-abc"));
    }
};

QTEST_MAIN(TestSavedSession)
#include "tst_savedsession.moc"
