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

    // Secrets inside the reply's texts, on both lines the sign-in writes: the reply as it came and
    // as it was read. Both stay JSON.
    void secretsInsideTexts_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QStringList>("secrets");
        QTest::newRow("every shape")
            << QJsonObject{{"message", "Login successfully; your password is p&amp;ss&lt;w0rd"},
                           {"debug", "Authorization: Bearer hdr-5521"},
                           {"trace", "sent Bearer brr-5522"},
                           {"keys", "X-Api-Key: xak-5523"},
                           {"note", "access_token: at-5524"},
                           {"note_2", "see access_token: at-5525"},
                           {"redirect", "https://e.example/cb?next=%2Fhome%3Fapi_token%3Denc-5526"},
                           {"question__options", R"({"api_token": "js-5527", "opt": "A"})"}}
            << QStringList{"p&amp;ss&lt;w0rd", "hdr-5521", "brr-5522", "xak-5523",
                           "at-5524",          "at-5525",  "enc-5526", "js-5527"};
        // A drawing's path is long and full of commas; the pair after it is still found, and
        // each comma of the path costs a step, not a search of the rest of the path.
        const QString path = QStringLiteral("M0,0") + QStringLiteral("L1,2").repeated(50000);
        QTest::newRow("a pair after a long drawing")
            << QJsonObject{{"message", "Login successfully"},
                           {"explanation",
                            QStringLiteral("<svg><path d=\"%1\"/></svg> api_token=qp-5529")
                                .arg(path)}}
            << QStringList{"qp-5529"};
        // Each level of a record inside a text doubles the escapes, so this is about as deep as
        // a line that is still written can hold.
        QString nested = R"({"api_token":"deep-5528"})";
        for (int level = 0; level < 14; ++level) {
            nested = QString::fromUtf8(
                QJsonDocument(QJsonObject{{"level", nested}}).toJson(QJsonDocument::Compact));
        }
        QTest::newRow("a record in a text in a text, as deep as a line holds")
            << QJsonObject{{"message", "Login successfully"}, {"question__options", nested}}
            << QStringList{"deep-5528"};
    }
    void secretsInsideTexts()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QStringList, secrets);
        TestApp app;
        app.root().resize(1366, 768);
        QJsonObject reply = QJsonDocument::fromJson(testData("account_signin.json")).object();
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            reply.insert(it.key(), it.value());
        app.backend().onJson("/login", json(reply));
        auto* login = push(app, new NewLoginScreen);
        ConsoleCapture console;
        StallWatch watch;
        signIn(login, QStringLiteral("asha@zentrova.example"), QStringLiteral("p&ss<w0rd"));
        QTRY_COMPARE_WITH_TIMEOUT(Session::apiToken, QString("tok-7f3a"), 20000);
        VERIFY_NO_STALL(watch, "while the reply was written");

        qsizetype replyLines = 0;
        for (const QString& line : console.lines()) {
            for (const QString& secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line.left(2000)));
            if (!line.contains(QLatin1String("Login successfully")))
                continue;
            ++replyLines;
            QJsonParseError error;
            QJsonDocument::fromJson(line.mid(line.indexOf(QLatin1Char('{'))).toUtf8(), &error);
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(line.left(2000)));
        }
        QCOMPARE(replyLines, 2);
    }
};

QTEST_MAIN(TestHostileSecrets)
#include "tst_hostilesecrets.moc"
