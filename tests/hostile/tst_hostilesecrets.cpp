// Hostile replies, one family: secrets in the sign-in record. What the families share, and why
// they exist, is in support/HostileReplies.h.
#include "support/AccountTestHelpers.h"
#include "support/HostileReplies.h"

#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "platform/PreferenceStore.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Hostile;
using namespace AccountTest;

class TestHostileSecrets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // Secrets in the sign-in record never reach the settings file or the console; the session
    // that is kept still works after a restart.
    void secrets_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("nested");
        for (const char* key : {"api_token", "remember_token", "password", "client_secret",
                                "Password_Hash", "refresh_token"})
            QTest::addRow("%s", key) << key << false;
        QTest::newRow("a token in a nested record") << "session_token" << true;
    }
    void secrets()
    {
        QFETCH(QString, key);
        QFETCH(bool, nested);
        const QString secret = QStringLiteral("s3cr3t-value-%1").arg(key);
        TestApp app;
        app.root().resize(1366, 768);
        QJsonObject reply = QJsonDocument::fromJson(testData("account_signin.json")).object();
        QJsonObject record = reply["user_data"].toArray().first().toObject();
        if (nested)
            record["device"] = QJsonObject{{"name", "Laptop"}, {key, secret}};
        else
            record[key] = secret;
        reply["user_data"] = QJsonArray{record};
        app.backend().onJson("/login", json(reply));
        auto* login = push(app, new NewLoginScreen);
        click(login->keepLoggedIn());
        ConsoleCapture console;
        StallWatch watch;
        signIn(login);
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 20000);
        VERIFY_NO_STALL(watch, "while the session was kept");

        app.preferences().sync();
        QFile file(app.folder().filePath("preferences.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        QVERIFY2(!kept.contains(secret.toUtf8()), kept.constData());
        QVERIFY(!console.contains(secret));
        const QJsonObject stored =
            QJsonDocument::fromJson(app.preferences().value("user_data").toString().toUtf8())
                .object();
        // Only what the client reads of the record is kept.
        QCOMPARE(stored, QJsonObject({{"id", 7},
                                      {"email", "asha@zentrova.example"},
                                      {"first_name", "Asha"},
                                      {"mobile", "9876543210"}}));

        // A restart finds the session whole.
        Session::studentId = 0;
        Session::apiToken.clear();
        std::optional<RestoredSession> restored;
        restoreSession(this, [&](const RestoredSession& r) { restored = r; });
        QTRY_VERIFY_WITH_TIMEOUT(restored.has_value(), 10000);
        QVERIFY(restored->exists && restored->loggedIn);
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7f3a"));
    }
};

QTEST_MAIN(TestHostileSecrets)
#include "tst_hostilesecrets.moc"
