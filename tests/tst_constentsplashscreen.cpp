#include "support/TestApp.h"

#include "ConstentSplashScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"
#include "Widgets/Navigator.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

class TestConstentSplashScreen : public QObject {
    Q_OBJECT

    static void storeSession(TestApp& app, bool loggedIn)
    {
        app.preferences().setValue("LoginUser", loggedIn);
        app.preferences().setValue("customers_id", 7);
        app.preferences().setValue("user_email", "asha@zentrova.example");
        app.preferences().setValue("user_name", "Asha");
        bool written = false;
        app.secrets().write("api_token", "tok-abc", [&](bool ok, const QString&) { written = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(written, 10000);
    }

    // Waits until a page other than the splash is on top; returns how long that took since
    // `clock` started, or -1 when no page came. A loaded machine only makes that longer, so the
    // tests bound it from below alone: a bound from above was also met by a sound client whose
    // machine was busy.
    static qint64 waitForFirstPage(TestApp& app, const QElapsedTimer& clock)
    {
        if (!QTest::qWaitFor([&] { return !app.navigator().topAs<SplashHostPage>(); }, kRestMs))
            return -1;
        return clock.elapsed();
    }

private Q_SLOTS:
    // Linux takes the look of its screen; every other system keeps the look of its kind.
    void deviceTypeOfTheSystem_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("Linux phone") << OperatingSystem::Linux << QSize(360, 720) << "Android";
        QTest::newRow("Linux phone, 599 wide")
            << OperatingSystem::Linux << QSize(599, 1200) << "Android";
        QTest::newRow("Linux, portrait 600 wide")
            << OperatingSystem::Linux << QSize(600, 1024) << "Windows";
        QTest::newRow("Linux, small landscape")
            << OperatingSystem::Linux << QSize(540, 360) << "Windows";
        QTest::newRow("Linux, square") << OperatingSystem::Linux << QSize(480, 480) << "Windows";
        QTest::newRow("Linux desktop") << OperatingSystem::Linux << QSize(1366, 768) << "Windows";
        QTest::newRow("Linux, no screen") << OperatingSystem::Linux << QSize() << "Windows";
        QTest::newRow("other system, portrait")
            << OperatingSystem::Other << QSize(360, 720) << "Windows";
        QTest::newRow("Windows, portrait")
            << OperatingSystem::Windows << QSize(360, 720) << "Windows";
        QTest::newRow("macOS, portrait") << OperatingSystem::MacOS << QSize(360, 720) << "MacOS";
        QTest::newRow("Android, landscape")
            << OperatingSystem::Android << QSize(1366, 768) << "Android";
        QTest::newRow("iOS") << OperatingSystem::iOS << QSize(1024, 768) << "iOS";
    }
    void deviceTypeOfTheSystem()
    {
        QFETCH(OperatingSystem, system);
        QFETCH(QSize, screen);
        QFETCH(QString, deviceType);
        QCOMPARE(ConstentSplashScreen::getDeviceType(system, screen), deviceType);
    }

    void withoutSavedSessionTheLoginPageFollows_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("page");
        QTest::newRow("Linux, landscape screen") << OperatingSystem::Linux << "Windows"
                                                 << "NewLoginScreen";
        QTest::newRow("other system") << OperatingSystem::Other << "Windows"
                                      << "NewLoginScreen";
        QTest::newRow("macOS") << OperatingSystem::MacOS << "MacOS"
                               << "NewLoginScreen";
        QTest::newRow("Android") << OperatingSystem::Android << "Android"
                                 << "LoginScreen";
        QTest::newRow("iOS") << OperatingSystem::iOS << "iOS"
                             << "LoginScreen";
    }
    void withoutSavedSessionTheLoginPageFollows()
    {
        QFETCH(OperatingSystem, system);
        QFETCH(QString, deviceType);
        QFETCH(QString, page);
        TestApp app;
        ConsoleCapture console;
        QElapsedTimer clock;
        clock.start();
        app.root().showFirstPage(system);
        QCOMPARE(Session::deviceType, deviceType);
        QVERIFY(console.contains("Device type: " + deviceType));

        // Measured from before the splash starts its 2 s wait, which a coarse timer may end
        // up to 5 % early.
        const qint64 elapsed = waitForFirstPage(app, clock);
        QVERIFY2(elapsed >= 1900, qPrintable(QString::number(elapsed)));
        QCOMPARE(app.navigator().top()->metaObject()->className(), page.toLatin1());
        QCOMPARE(app.navigator().depth(), 2); // the splash stays below
        QCOMPARE(Session::studentId, 0);
        QVERIFY(app.registry().createdNames().isEmpty());

        // The logo has slid to its end, 0.6 of its height below the centre.
        auto* splash = app.navigator().pages().first()->findChild<ConstentSplashScreen*>();
        QTRY_VERIFY(qAbs(splash->logoOffset() - 0.6) < 1e-9);
    }

    void savedSessionOpensTheSignedInPage_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::addColumn<bool>("withId");
        QTest::addColumn<QString>("page");
        QTest::newRow("Linux") << OperatingSystem::Other << true << "LayoutScreen";
        QTest::newRow("Android") << OperatingSystem::Android << true << "Home";
        QTest::newRow("Linux, no customers_id")
            << OperatingSystem::Other << false << "LayoutScreen";
    }
    void savedSessionOpensTheSignedInPage()
    {
        QFETCH(OperatingSystem, system);
        QFETCH(bool, withId);
        QFETCH(QString, page);
        TestApp app;
        storeSession(app, true);
        if (!withId)
            app.preferences().remove("customers_id");
        Session::deviceIp = "203.0.113.7";
        Session::deviceId = "machine-1";
        Session::deviceName = "ThinkBook 14";
        Session::deviceToken = "null";
        // The replies have not come when the first page is due: it opens on time regardless.
        app.backend().on("/index", ScriptedReply::json(testData("index.json")).heldUntilReleased());
        app.backend().on("/notifications",
                         ScriptedReply::json(testData("notifications.json")).heldUntilReleased());
        ConsoleCapture console;
        QElapsedTimer clock;
        clock.start();
        app.root().showFirstPage(system);

        // The loads start right after the restore, while the splash still shows.
        QVERIFY(app.backend().waitFor("/index"));
        QVERIFY(app.backend().waitFor("/notifications"));
        QVERIFY(app.navigator().topAs<SplashHostPage>());
        QVERIFY(console.contains("SSSSSSS1"));
        const QString id = withId ? "7" : "0";
        const RecordedRequest index = app.backend().last("/index");
        QCOMPARE(index.fieldNames(),
                 QStringList({"exam_category_id", "student_id", "device_type", "device_ip",
                              "device_token", "api_token", "device_id", "device_name"}));
        const QStringList values = {index.field("exam_category_id"), index.field("student_id"),
                                    index.field("device_type"),      index.field("device_ip"),
                                    index.field("device_token"),     index.field("api_token"),
                                    index.field("device_id"),        index.field("device_name")};
        QCOMPARE(values, (QStringList{"1", id, Session::deviceType, "203.0.113.7", "null",
                                      "tok-abc", "machine-1", "ThinkBook 14"}));
        QCOMPARE(app.backend().last("/notifications").fieldNames(), QStringList({"page"}));
        QCOMPARE(app.backend().last("/notifications").field("page"), QString("1"));
        QCOMPARE(Session::customerId, id.toInt());

        // The page waits its 2 s after the loads have started, which a coarse timer may end up to
        // 5 % early; measured from before the start, a loaded machine only makes it longer.
        const qint64 elapsed = waitForFirstPage(app, clock);
        QVERIFY2(elapsed >= 1900, qPrintable(QString::number(elapsed)));
        QCOMPARE(app.backend().heldCount(), 2);
        QCOMPARE(app.navigator().top()->metaObject()->className(), page.toLatin1());
        auto* splash = app.navigator().pages().first()->findChild<ConstentSplashScreen*>();
        QVERIFY(splash->isLoggedIn());
    }

    void storedFalseRestoresAndOpensTheLoginPage()
    {
        TestApp app;
        storeSession(app, false);
        ConsoleCapture console;
        QElapsedTimer clock;
        clock.start();
        app.root().showFirstPage(OperatingSystem::Other);
        QVERIFY(waitForFirstPage(app, clock) >= 0);
        // The login page follows the restore, not the wait of a student who never signed in.
        QVERIFY(console.contains("SSSSSSS1"));
        QVERIFY(app.navigator().topAs<NewLoginScreen>());
        QCOMPARE(Session::studentId, 7);
        QVERIFY(!app.registry().isCreated<HomeScreenProvider>());
    }

    // The keyring cannot give the saved token back (no keyring service, its unlock cancelled):
    // no session is restored and no request goes out with an empty token; the login page of the
    // look says why, and the sign-in there saves the session again.
    void unreadableSavedSessionOpensTheLoginPageAndSaysSo_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::newRow("desktop") << OperatingSystem::Other;
        QTest::newRow("phone") << OperatingSystem::Android;
    }
    void unreadableSavedSessionOpensTheLoginPageAndSaysSo()
    {
        QFETCH(OperatingSystem, system);
        TestApp app;
        storeSession(app, true);
        app.preferences().setValue("email", "asha@zentrova.example");
        auto unavailable = std::make_unique<UnavailableProtectedStore>();
        const UnavailableProtectedStore* keyring = unavailable.get();
        app.platform().setSecrets(std::move(unavailable));
        ConsoleCapture console;
        QElapsedTimer clock;
        clock.start();
        app.root().showFirstPage(system);
        QVERIFY(waitForFirstPage(app, clock) >= 0);
        const bool desktop = system == OperatingSystem::Other;
        QVERIFY(desktop ? bool(app.navigator().topAs<NewLoginScreen>())
                        : bool(app.navigator().topAs<LoginScreen>()));
        QCOMPARE(AccountTest::snackBar(), QString::fromLatin1(kSessionNotReadText));
        QVERIFY(console.contains("protected store cannot be read"));
        QVERIFY(app.settle());
        QCOMPARE(app.backend().requests().size(), 0);
        // The keyring was asked once, at start: the phone page's pre-fill does not ask it again
        // (another unlock question), and still fills in the address kept in the clear.
        QCOMPARE(keyring->reads, 1);
        if (auto* phone = app.navigator().topAs<LoginScreen>()) {
            QTRY_COMPARE(phone->emailField()->text(), QString("asha@zentrova.example"));
            QCOMPARE(phone->passwordField()->text(), QString());
        }
        QCOMPARE(Session::studentId, 0);
        QCOMPARE(Session::apiToken, QString());
        QVERIFY(!app.registry().isCreated<HomeScreenProvider>());

        // The keyring answers again: the sign-in keeps the session as usual.
        app.platform().setSecrets(std::make_unique<KeychainStore>(app.keychainService()));
        app.backend().onJson("/login", testData("account_signin.json"));
        if (auto* page = app.navigator().topAs<NewLoginScreen>()) {
            AccountTest::click(page->keepLoggedIn());
            AccountTest::signIn(page);
        } else {
            AccountTest::signIn(app.navigator().topAs<LoginScreen>());
        }
        QTRY_COMPARE_WITH_TIMEOUT(app.readSecret("api_token"), QString("tok-7f3a"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(app.preferences().value("customers_id").toInt(), 7, 10000);
    }

    void unreadableStoreOpensTheLoginPage()
    {
        TestApp app;
        const QString folder = app.folder().filePath("not-a-file.ini");
        QVERIFY(QDir().mkpath(folder));
        app.platform().setPreferences(std::make_unique<PreferenceStore>(folder));
        QElapsedTimer clock;
        clock.start();
        app.root().showFirstPage(OperatingSystem::Android);
        QVERIFY(waitForFirstPage(app, clock) >= 0);
        QVERIFY(app.navigator().topAs<LoginScreen>());
    }
};

QTEST_MAIN(TestConstentSplashScreen)
#include "tst_constentsplashscreen.moc"
