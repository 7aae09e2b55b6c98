/*
 * Tests the start-up sequence that fills the session and then calls the callback that shows the
 * root window. Each test builds a TestApp, puts a SlowPushService into its platform and scripts
 * the backend's "/ip" reply, then runs StartUp with a lookup address and a time-out. The tests
 * check that device values are set at once, that the token request depends on the system, that the
 * IP lookup starts only after the token arrives, and that a failed lookup is logged and ignored.
 * They also check the splash margin and window title of the first page.
 */
#include "support/TestApp.h"

#include "ConstentSplashScreen.h"
#include "MyApp.h"
#include "platform/DeviceInfo.h"
#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "Session/Session.h"
#include "StartUp.h"
#include "Widgets/Navigator.h"

#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {
// A push service that answers later, with or without a token: on the event loop, or when the
// test tells it to.
class SlowPushService : public PushTokenSource {
public:
    // With `held` true, the callback waits until the test calls answer(). Otherwise answer() is
    // posted to the event loop with a zero-delay timer, so the callback never runs inside
    // fetchToken itself.
    explicit SlowPushService(std::optional<QString> token, bool held = false)
        : m_token(std::move(token)), m_held(held)
    {
    }
    // Counts calls to fetchToken; rows compare it with 0 or 1 to see whether start-up asked this
    // system for a token.
    int asked = 0;
    void fetchToken(std::function<void(std::optional<QString>)> done) override
    {
        ++asked;
        // Only the latest callback is kept, so a second request before an answer replaces the
        // first.
        m_done = std::move(done);
        if (!m_held)
            QTimer::singleShot(0, qApp, [this] { answer(); });
    }
    void answer()
    {
        // std::exchange empties m_done before calling it, so each callback runs at most once and a
        // later answer() does nothing.
        if (auto done = std::exchange(m_done, nullptr))
            done(m_token);
    }

private:
    std::optional<QString> m_token;
    bool m_held = false;
    // Empty when no request is waiting.
    std::function<void(std::optional<QString>)> m_done;
};
} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

    // Runs start-up to its end; returns whether the root was shown.
    bool runStartUp(OperatingSystem system, const QUrl& ipLookup, int timeoutMs = 3000)
    {
        bool shown = false;
        // The StartUp object stays alive on the stack for the whole wait below; the braces give
        // the lookup address and its time-out in milliseconds.
        StartUp startUp(system, {ipLookup, timeoutMs});
        startUp.run([&] { shown = true; });
        // False when the callback has not run within 10 seconds.
        return QTest::qWaitFor([&] { return shown; }, 10000);
    }

private Q_SLOTS:
    void stepsRunInOrderBeforeTheRootShows()
    {
        TestApp app;
        // No token, answered only when the test says, so the test can look at the state before the
        // token comes.
        auto push = std::make_unique<SlowPushService>(std::nullopt, true);
        SlowPushService* pushService = push.get();
        app.platform().setPush(std::move(push));
        // The held reply keeps the lookup open until release(), so the test can see that the root
        // is not shown while it is out.
        app.backend().on("/ip", ScriptedReply::json(R"({"ip":"203.0.113.7"})").heldUntilReleased());

        bool shown = false;
        QString ipWhenShown;
        StartUp startUp(OperatingSystem::Other, {QUrl(app.backend().url("/ip")), 3000});
        startUp.run([&] {
            shown = true;
            ipWhenShown = Session::deviceIp;
        });
        // Package and device values are there at once; the address waits for the token.
        QCOMPARE(Session::appVersion, DeviceInfo::appVersion());
        QCOMPARE(Session::appBuildNumber, DeviceInfo::appBuildNumber());
        QCOMPARE(Session::deviceId, DeviceInfo::deviceId());
        QCOMPARE(Session::deviceName, DeviceInfo::model());
        QCOMPARE(pushService->asked, 1);
        // Lets pending events run, so a lookup that had started too early would already be
        // counted.
        QVERIFY(app.settle()); // a lookup started before the token came would be in by now
        QCOMPARE(app.backend().count("/ip"), 0);

        pushService->answer();
        QVERIFY(app.backend().waitFor("/ip"));
        QCOMPARE(Session::deviceToken, QString("null")); // no push service on this system
        QVERIFY(!shown);                                 // the lookup is still out
        QVERIFY(app.backend().release("/ip"));
        QTRY_VERIFY_WITH_TIMEOUT(shown, 5000);
        QCOMPARE(ipWhenShown, QString("203.0.113.7"));
        QVERIFY(VideoEngine::isInitialised());
    }

    void deviceRowsBySystem_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::addColumn<bool>("asksForToken");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("deviceToken");
        const QString model = DeviceInfo::model();
        // iOS and Windows ask for no token and write neither name nor token. macOS asks for a
        // token but keeps the name. The other systems take the model and the token.
        QTest::newRow("iOS") << OperatingSystem::iOS << false << "before"
                             << "before";
        QTest::newRow("Windows") << OperatingSystem::Windows << false << "before"
                                 << "before";
        QTest::newRow("macOS") << OperatingSystem::MacOS << true << "before"
                               << "tok-1";
        QTest::newRow("Android") << OperatingSystem::Android << true << model << "tok-1";
        QTest::newRow("Linux") << OperatingSystem::Linux << true << model << "tok-1";
        QTest::newRow("other systems") << OperatingSystem::Other << true << model << "tok-1";
    }
    void deviceRowsBySystem()
    {
        QFETCH(OperatingSystem, system);
        QFETCH(bool, asksForToken);
        QFETCH(QString, deviceName);
        QFETCH(QString, deviceToken);
        TestApp app;
        auto push = std::make_unique<SlowPushService>(QStringLiteral("tok-1"));
        SlowPushService* pushService = push.get();
        app.platform().setPush(std::move(push));
        app.backend().onJson("/ip", R"({"ip":"203.0.113.7"})");
        // Both fields start as "before", so a row can tell a field start-up left alone from one it
        // wrote.
        Session::deviceName = Session::deviceToken = QStringLiteral("before");

        QVERIFY(runStartUp(system, app.backend().url("/ip")));
        QCOMPARE(pushService->asked, asksForToken ? 1 : 0);
        QCOMPARE(Session::deviceId, DeviceInfo::deviceId());
        QCOMPARE(Session::deviceName, deviceName);
        QCOMPARE(Session::deviceToken, deviceToken);
    }

    void failedIpLookupIsIgnored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("status 503") << "refused";
        QTest::newRow("no ip in reply") << "no ip";
        QTest::newRow("never answers") << "hanging";
        QTest::newRow("nobody listens") << "closed";
    }
    void failedIpLookupIsIgnored()
    {
        QFETCH(QString, kind);
        TestApp app;
        // Accepts connections and never replies, so only the time-out ends a lookup sent here.
        QTcpServer silent; // accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QUrl address(app.backend().url("/ip"));
        // The four failures are a 503 status, a reply without an "ip" key, the silent server, and
        // port 1 for the row named "nobody listens".
        if (kind == "refused")
            app.backend().onJson("/ip", R"({"ip":"203.0.113.7"})", 503);
        else if (kind == "no ip")
            app.backend().onJson("/ip", R"({"address":"203.0.113.7"})");
        else if (kind == "hanging")
            address = QUrl(QStringLiteral("http://127.0.0.1:%1/ip").arg(silent.serverPort()));
        else
            address = QUrl(QStringLiteral("http://127.0.0.1:1/ip"));
        // A known earlier address, so the test can see that a failed lookup leaves it unchanged.
        Session::deviceIp = QStringLiteral("198.51.100.1");

        ConsoleCapture console;
        // A 400 ms time-out keeps the hanging case short.
        QVERIFY(runStartUp(OperatingSystem::Other, address, 400));
        QCOMPARE(Session::deviceIp, QString("198.51.100.1"));
        QVERIFY(console.contains("IP lookup failed"));
        // A lookup that never answers is ended by its time-out, however slow the machine.
        if (kind == "hanging")
            QVERIFY2(console.contains("within 400 ms"), qPrintable(console.text()));
    }

    void aSilentLookupServiceHoldsTheFirstWindowTwoSecondsAtMost()
    {
        TestApp app;
        QTcpServer silent; // accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Keeps the build's own settings, its two-second time-out included, and replaces only the
        // lookup address.
        StartUp::Settings settings = StartUp::buildSettings();
        settings.ipLookupUrl =
            QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        bool shown = false;
        ConsoleCapture console;
        StartUp startUp(OperatingSystem::Windows, settings);
        startUp.run([&] { shown = true; });
        QVERIFY(QTest::qWaitFor([&] { return shown; }, 10000));
        // What ended the wait is the build's time-out of two seconds. A clock would count
        // start-up's other steps too, which a loaded machine stretches.
        QVERIFY2(console.contains("IP lookup failed: no complete answer within 2000 ms"),
                 qPrintable(console.text()));
    }

    void splashMarginOnDesktopSystemsOnly_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::addColumn<int>("margin");
        QTest::newRow("Windows") << OperatingSystem::Windows << 200;
        QTest::newRow("macOS") << OperatingSystem::MacOS << 200;
        QTest::newRow("Linux") << OperatingSystem::Linux << 0;
        QTest::newRow("other systems") << OperatingSystem::Other << 0;
        QTest::newRow("Android") << OperatingSystem::Android << 0;
    }
    void splashMarginOnDesktopSystemsOnly()
    {
        QFETCH(OperatingSystem, system);
        QFETCH(int, margin);
        TestApp app;
        app.root().resize(860, 700);
        // On Windows and macOS the splash keeps a 200 margin, so 860 by 700 gives QRect(200, 200,
        // 460, 300). Elsewhere it fills the whole window.
        app.root().showFirstPage(system);
        auto* host = app.navigator().topAs<SplashHostPage>();
        QVERIFY(host);
        // QTRY waits, because the splash may reach its final geometry only after layout events.
        QTRY_COMPARE(host->splash()->contentRect(),
                     QRect(margin, margin, 860 - 2 * margin, 700 - 2 * margin));
        QCOMPARE(app.root().windowTitle(), QString("Zentrova Student"));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
