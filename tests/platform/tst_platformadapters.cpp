/*
 * Checks the platform adapters through a TestApp with a scripted back end: the secret store,
 * closing idle HTTP connections, the preference store, IP lookup and its time-out, the scheme rule
 * of the link opener, and the device information. The lookup helper runs IpLookup against a given
 * address and waits up to ten seconds for its callback. It gives nullopt when no callback came, so
 * a case can tell a missing answer from a failed one.
 */
#include "support/TestApp.h"

#include "BuildSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpTransport.h"
#include "platform/IpLookup.h"
#include "platform/Platform.h"
#include "platform/WebFetcher.h"

#include <QNetworkAccessManager>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

class TestPlatformAdapters : public QObject {
    Q_OBJECT

    std::optional<IpLookup::Result> lookup(const QUrl& address, int timeoutMs)
    {
        QNetworkAccessManager network;
        WebFetcher fetcher(network);
        std::optional<IpLookup::Result> result;
        // The test object is the context for the callback, and the callback fills result by
        // reference.
        IpLookup::lookup(fetcher, address, timeoutMs, this,
                         [&](const IpLookup::Result& r) { result = r; });
        // The ten-second ceiling is separate from the lookup's own timeoutMs; nullopt means the
        // callback never ran.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
            return std::nullopt;
        return result;
    }

private Q_SLOTS:
    void keychainKeepsSecretsOutOfThePreferenceFile()
    {
        TestApp app;
        bool written = false;
        // write reports through its callback whether it worked and why not, and the test waits for
        // that callback.
        app.secrets().write("api_token", "tok-secret", [&](bool ok, const QString& error) {
            QVERIFY2(ok, qPrintable(error));
            written = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(written, 10000);
        QCOMPARE(app.readSecret("api_token"), QString("tok-secret"));

        std::optional<ProtectedStore::ReadStatus> missing;
        // A key that was never written gives the Missing status rather than a value.
        app.secrets().read("never-written", [&](const auto& r) { missing = r.status; });
        QTRY_VERIFY_WITH_TIMEOUT(missing.has_value(), 10000);
        QCOMPARE(*missing, ProtectedStore::ReadStatus::Missing);

        bool removed = false;
        app.secrets().remove("api_token", [&] { removed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(removed, 10000);
        QCOMPARE(app.readSecret("api_token"), QString());

        // sync writes the preferences to disk so the file holds what is stored; if the file cannot
        // be opened, nothing is checked.
        app.preferences().sync();
        QFile file(app.folder().filePath("preferences.ini"));
        if (file.open(QIODevice::ReadOnly))
            QVERIFY(!file.readAll().contains("tok-secret"));
    }

    // Closing the idle connections never takes one a call still waits on; once nothing is on its
    // way they close, and the server sees them go.
    void idleConnectionsCloseOnlyWithNothingOnItsWay()
    {
        TestApp app;
        // The back end holds this reply until it is released, so the call stays on its way.
        app.backend().on("/held", ScriptedReply::json("{}").heldUntilReleased());
        std::optional<HttpResult> result;
        app.platform().http().post("/held", {}, this, [&](const HttpResult& r) { result = r; });
        // Waits until the request has reached the back end, so the call is truly in flight.
        QVERIFY(app.backend().waitFor("/held"));
        // With a call still waiting, closeIdleConnections returns false.
        QVERIFY(!app.platform().closeIdleConnections());
        QVERIFY(app.backend().release("/held"));
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), kRestMs);
        QCOMPARE(result->status(), 200);
        // After the answer the connection stays open: the back end still has its sockets.
        QVERIFY(!app.backend().findChildren<QTcpSocket*>().isEmpty());
        // Now nothing is on its way, so it returns true and the server-side sockets go away.
        QVERIFY(app.platform().closeIdleConnections());
        QTRY_VERIFY_WITH_TIMEOUT(app.backend().findChildren<QTcpSocket*>().isEmpty(), kRestMs);
    }

    void preferenceStoreEmptiesWhole()
    {
        TestApp app;
        // Values of different kinds, so clear must remove every one of them.
        app.preferences().setValue("LoginUser", true);
        app.preferences().setValue("speed_score", 12);
        QVERIFY(app.preferences().isReadable());
        app.preferences().clear();
        QVERIFY(app.preferences().keys().isEmpty());
    }

    void ipLookup()
    {
        TestApp app;
        app.backend().onJson("/ip", R"({"ip":"203.0.113.7"})");
        auto ok = lookup(app.backend().url("/ip"), 3000);
        QVERIFY(ok && ok->ok);
        QCOMPARE(ok->ip, QString("203.0.113.7"));

        // A 503 answer fails even though its body is JSON.
        app.backend().onJson("/ip", R"({"error":"busy"})", 503);
        auto refused = lookup(app.backend().url("/ip"), 3000);
        QVERIFY(refused && !refused->ok);

        // A 200 answer without an ip field also fails.
        app.backend().onJson("/ip", R"({"address":"x"})");
        auto noIp = lookup(app.backend().url("/ip"), 3000);
        QVERIFY(noIp && !noIp->ok);
    }

    void hangingIpLookupEndsAtItsTimeOut()
    {
        QTcpServer silent; // accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        auto hung =
            lookup(QUrl(QStringLiteral("http://127.0.0.1:%1/ip").arg(silent.serverPort())), 300);
        QVERIFY(hung && !hung->ok);
        // Ended by its own time-out, however long a loaded machine took to get there.
        QVERIFY2(hung->failure.contains(QStringLiteral("within 300 ms")),
                 qPrintable(hung->failure));
    }

    void tricklingIpLookupEndsAtItsTimeOut()
    {
        // Answers at once and then sends one byte at a time, never finishing the body.
        QTcpServer trickling;
        QVERIFY(trickling.listen(QHostAddress::LocalHost));
        QTimer drip;
        QList<QTcpSocket*> clients;
        connect(&trickling, &QTcpServer::newConnection, this, [&] {
            QTcpSocket* client = trickling.nextPendingConnection();
            // The Content-Length promises far more than is ever sent, so the body never completes;
            // each client is kept so the timer can feed it.
            client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 100000\r\n\r\n{\"ip\":\"203.0.113.7\"}");
            clients << client;
        });
        connect(&drip, &QTimer::timeout, this, [&] {
            for (QTcpSocket* client : std::as_const(clients))
                client->write(" ");
        });
        // A byte every 50 ms keeps data coming, yet the failure must still name the 300 ms
        // time-out.
        drip.start(50);
        auto trickled =
            lookup(QUrl(QStringLiteral("http://127.0.0.1:%1/ip").arg(trickling.serverPort())), 300);
        QVERIFY(trickled);
        QVERIFY(!trickled->ok);
        QVERIFY2(trickled->failure.contains(QStringLiteral("within 300 ms")),
                 qPrintable(trickled->failure));
    }

    void linkOpenerSchemeRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fromBackEnd");
        QTest::addColumn<bool>("opens");
        // From the back end only http and https with a host open; from a setting tel and mailto
        // open as well; file opens from neither.
        QTest::newRow("https from back end") << "https://example.com/x" << true << true;
        QTest::newRow("http from back end") << "http://example.com/x" << true << true;
        QTest::newRow("file from back end") << "file:///etc/passwd" << true << false;
        QTest::newRow("javascript from back end") << "javascript:alert(1)" << true << false;
        QTest::newRow("tel from back end") << "tel:+1555" << true << false;
        QTest::newRow("mailto from back end") << "mailto:a@b.c" << true << false;
        QTest::newRow("tel from setting") << "tel:+1555" << false << true;
        QTest::newRow("mailto from setting") << "mailto:a@b.c" << false << true;
        QTest::newRow("file from setting") << "file:///tmp/x" << false << false;
        // The scheme is matched regardless of letter case.
        QTest::newRow("capitals from back end") << "HTTPS://Example.com/x" << true << true;
        // A scheme that is allowed still fails without a host.
        QTest::newRow("http without host from back end") << "http:relative" << true << false;
        QTest::newRow("https with an empty host from back end")
            << "https:///etc/passwd" << true << false;
        QTest::newRow("https without host from setting") << "https:/x" << false << false;
        // An empty address never opens.
        QTest::newRow("empty") << "" << true << false;
    }
    void linkOpenerSchemeRule()
    {
        QFETCH(QString, address);
        QFETCH(bool, fromBackEnd);
        QFETCH(bool, opens);
        TestApp app;
        // The console is captured so the log line for a refused link can be checked.
        ConsoleCapture console;
        const bool launched = app.platform().links().launch(
            address, fromBackEnd ? LinkOpener::Source::BackEnd : LinkOpener::Source::Setting);
        QCOMPARE(launched, opens);
        // app.links().opened records each link that was handed on, and nothing is recorded for a
        // refused one.
        QCOMPARE(app.links().opened.size(), opens ? 1 : 0);
        // A refusal logs "Could not launch" followed by the address.
        QCOMPARE(console.contains("Could not launch " + address), !opens);
    }

    void failedOpenIsReported()
    {
        TestApp app;
        // With succeed false the opener fails even for an allowed scheme, so launch returns false
        // and logs the failure.
        app.links().succeed = false;
        ConsoleCapture console;
        QVERIFY(!app.platform().links().launch("https://example.com", LinkOpener::Source::Setting));
        QVERIFY(console.contains("Could not launch https://example.com"));
    }

    void deviceAndPackageInformation()
    {
        // Stable, and never the system's machine id itself.
        const QString id = DeviceInfo::deviceId();
        // The id is always 32 characters long and the same on each call.
        QCOMPARE(id.size(), 32);
        QCOMPARE(DeviceInfo::deviceId(), id);
        const QString machine = QString::fromLatin1(QSysInfo::machineUniqueId());
        // The machine id can be empty; then only the other checks apply, and the comparison
        // ignores letter case.
        QVERIFY(machine.isEmpty() || !id.contains(machine, Qt::CaseInsensitive));
        QVERIFY(!DeviceInfo::model().isEmpty());
        QCOMPARE(DeviceInfo::appVersion(), QString(BuildSettings::appVersion));
        QCOMPARE(DeviceInfo::appBuildNumber(), QString(BuildSettings::appBuildNumber));

        // The token starts with a value so the check can see the callback set it to nullopt; the
        // callback must have run before fetchToken returns.
        std::optional<QString> token = QStringLiteral("unset");
        NoPushService().fetchToken([&](std::optional<QString> t) { token = t; });
        QVERIFY(!token.has_value());
    }
};

QTEST_MAIN(TestPlatformAdapters)
#include "tst_platformadapters.moc"
