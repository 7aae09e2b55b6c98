/*
 * Tests for the mobile login page. They check validation that runs only on press, and an accepted
 * sign-in that reaches Home and fills the Session. They also check the follow-up loads of index,
 * cart and notifications, saved credentials being offered to the next login page, and replies that
 * must leave everything untouched. The last tests cover layout at phone widths and the exit
 * confirmation on back. Each test opens the page through open, which fixes the device type and a
 * phone-sized window, and drives it with the AccountTest and support helpers against a scripted
 * backend.
 */
#include "support/TestApp.h"

#include "LoginScreen/ForegtPasswordScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"
#include "Widgets/DialogPage.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>

using namespace AccountTest;

class TestLoginScreen : public QObject {
    Q_OBJECT

    LoginScreen* open(TestApp& app)
    {
        Session::deviceType = "Android";
        app.root().resize(390, 844);
        app.navigator().push(new Page); // the splash below
        auto* page = new LoginScreen;
        app.navigator().push(page);
        return page;
    }

private Q_SLOTS:
    void validatesOnlyOnPress_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Email is Required *"
                                    << "Password is Required *";
        // The leading space makes the email invalid, so it is not trimmed before the check. The
        // uppercase address in the next rows passes.
        QTest::newRow("blank before") << " asha@zentrova.example"
                                      << "secret1"
                                      << "Enter valid email id"
                                      << "";
        QTest::newRow("five characters") << "ASHA@ZENTROVA.EXAMPLE"
                                         << "12345"
                                         << ""
                                         << "Password should be atleast 6 characters";
        QTest::newRow("valid") << "ASHA@ZENTROVA.EXAMPLE"
                               << "123456"
                               << ""
                               << "";
    }
    void validatesOnlyOnPress()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        TestApp app;
        // A refusal is scripted so a valid pair only leaves the button busy.
        app.backend().onJson("/login", R"({"success":false,"message":"No"})");
        auto* page = open(app);
        ConsoleCapture console;
        signIn(page, email, password);
        QCOMPARE(page->emailField()->errorText(), emailError);
        QCOMPARE(page->passwordField()->errorText(), passwordError);
        const bool valid = emailError.isEmpty() && passwordError.isEmpty();
        QCOMPARE(page->loginButton()->isBusy(), valid);
        QVERIFY(console.contains(valid ? "Validated" : "Not Validated"));
    }

    void acceptedSignInOpensTheHomePage()
    {
        TestApp app;
        app.backend().onJson("/login", testData("account_signin.json"));
        app.backend().onJson("/index", testData("index.json"));
        app.backend().onJson("/get-cart", "[]");
        // The first notifications reply is held until released. Later notifications requests get
        // the onJson reply straight away.
        app.backend().once("/notifications",
                           ScriptedReply::json(testData("notifications.json")).heldUntilReleased());
        app.backend().onJson("/notifications", testData("notifications.json"));
        Session::deviceIp = "203.0.113.7";
        Session::deviceId = "android-id";
        Session::deviceName = "Pixel 7";
        // deviceToken is the four-letter string "null", set before the request is built.
        Session::deviceToken = "null";
        Session::userMobile = "kept";
        auto* page = open(app);
        // A notification load already under way: its late reply must not double the list.
        state<NotificationsListProvider>().loadNotificationsList();
        ConsoleCapture console;
        signIn(page, "Asha@Zentrova.example", "pass word ");

        QVERIFY(app.backend().waitFor("/login"));
        const RecordedRequest request = app.backend().last("/login");
        // Exactly these seven fields, in this order. Unlike sign-up, there is no mobile and there
        // is a device_name.
        QCOMPARE(request.fieldNames(), QStringList({"email", "password", "device_type", "device_ip",
                                                    "device_token", "device_id", "device_name"}));
        // The password keeps its inner and trailing spaces.
        QCOMPARE(request.field("password"), QString("pass word "));
        QCOMPARE(request.field("device_type"), QString("Android"));
        QCOMPARE(request.field("device_name"), QString("Pixel 7"));

        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<Home>(), 5000);
        QCOMPARE(snackBar(), QString("Login successfully"));
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7f3a"));
        // userMobile keeps "kept"; the sign-in reply does not overwrite it.
        QCOMPARE(Session::userMobile, QString("kept"));
        QCOMPARE(Session::examCategoryId, 1);
        QVERIFY(app.backend().waitFor("/index"));
        QVERIFY(app.backend().waitFor("/get-cart"));
        // Two notifications requests are expected: the held earlier one and the one sign-in
        // starts.
        QVERIFY(app.backend().waitFor("/notifications", 2));
        // Follow-up loads use the id from the reply, sent as the text "7".
        QCOMPARE(app.backend().last("/index").field("student_id"), QString("7"));
        QCOMPARE(app.backend().last("/get-cart").field("student_id"), QString("7"));
        QVERIFY(app.settle()); // the sign-in's own load is in
        QCOMPARE(state<NotificationsListProvider>().notifications.size(), 3);
        // Releasing the held reply must leave count and size at 3, so the late reply replaces the
        // list or is ignored rather than appending a second copy.
        QVERIFY(app.backend().release("/notifications"));
        QVERIFY(app.settle()); // and the earlier one's, late
        QCOMPARE(state<NotificationsListProvider>().count, 3);
        QCOMPARE(state<NotificationsListProvider>().notifications.size(), 3);

        // Always saved, with the typed values and without a mobile number.
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);
        QVERIFY(!app.preferences().contains("mobile"));
        QCOMPARE(app.preferences().value("email").toString(), QString("Asha@Zentrova.example"));
        // The password is stored in the secret store exactly as typed, spaces included, and the
        // token never appears on the console.
        QCOMPARE(app.readSecret("pass"), QString("pass word "));
        QVERIFY(!console.contains("tok-7f3a"));

        // The next login page offers that sign-in, the password hidden.
        auto* next = new LoginScreen;
        app.navigator().push(next);
        // The prefill arrives after the page is pushed, hence QTRY.
        QTRY_COMPARE(next->emailField()->text(), QString("Asha@Zentrova.example"));
        QTRY_COMPARE(next->passwordField()->text(), QString("pass word "));
        QVERIFY(next->passwordField()->isObscured());
    }

    void unacceptedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snack");
        // "no message" shows the literal text "null". A 500 status and an empty user_data show no
        // snack. In every row the page stays, no session starts and nothing is saved.
        QTest::newRow("refused") << 200
                                 << QByteArray(R"({"success":false,"message":"Wrong password"})")
                                 << "Wrong password";
        QTest::newRow("no message") << 200 << QByteArray(R"({"success":false})") << "null";
        QTest::newRow("status 500")
            << 500 << QByteArray(R"({"success":false,"message":"x"})") << "";
        QTest::newRow("empty user_data")
            << 200 << QByteArray(R"({"success":true,"api_token":"t","user_data":[]})") << "";
    }
    void unacceptedReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, snack);
        TestApp app;
        app.backend().onJson("/login", body, status);
        auto* page = open(app);
        signIn(page);
        QVERIFY(app.backend().waitFor("/login"));
        // The test waits until the reply is handled before reading the snack bar.
        QTRY_VERIFY(!page->loginButton()->isBusy());
        QCOMPARE(snackBar(), snack);
        QCOMPARE(app.navigator().top(), page);
        QCOMPARE(Session::studentId, 0);
        QVERIFY(app.preferences().keys().isEmpty());
    }

    void nullMobileDoesNotMatterHere()
    {
        TestApp app;
        // A null mobile in user_data still completes sign-in; the student id comes from
        // user_data's id, 5.
        app.backend().onJson(
            "/login", R"({"success":true,"message":"Hi","api_token":"t",)"
                      R"("user_data":[{"id":5,"email":"a@b.co","first_name":"A","mobile":null}]})");
        auto* page = open(app);
        signIn(page);
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<Home>(), 5000);
        QCOMPARE(Session::studentId, 5);
    }

    void layoutAndLinks()
    {
        TestApp app;
        auto* page = open(app);
        // At 390 wide the side margin is 0.
        QTRY_COMPARE(page->width(), 390);
        QCOMPARE(page->sideMargin(), 0);
        // The narrowest phone wraps the title rather than push the form past the edge.
        app.root().resize(320, 844);
        QTRY_COMPARE(page->width(), 320);
        // At 320 wide, the login button's right edge maps to x = 320, the page's edge, and not
        // beyond it.
        QTRY_COMPARE(page->loginButton()->mapTo(page, QPoint(page->loginButton()->width(), 0)).x(),
                     320);
        app.root().resize(601, 844);
        // At 601 wide the margin becomes 150.
        QTRY_COMPARE(page->sideMargin(), 150);
        // The eye action reveals the password; the field starts obscured.
        eye(page->passwordField())->trigger();
        QVERIFY(!page->passwordField()->isObscured());
        click(page->forgotPasswordLink());
        QVERIFY(app.navigator().topAs<ForegtPasswordScreen>());
    }

    // Last: ending the application ends every event loop of the test too.
    void backAsksBeforeEndingTheApplication()
    {
        TestApp app;
        auto* page = open(app);
        type(page->emailField(), "asha@zentrova.example");
        // maybePop refuses to pop and pushes a ConfirmDialog instead.
        QVERIFY(!app.navigator().maybePop());
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("dialogTitle")->text(), QString("Exit App"));
        QCOMPARE(dialog->findChild<QLabel*>("dialogText")->text(),
                 QString("Do you want to exit an App?"));
        // "No" closes only the dialog; the page and its typed email stay.
        click(dialog->noButton());
        QCOMPARE(app.navigator().top(), page);
        QCOMPARE(page->emailField()->text(), QString("asha@zentrova.example"));

        // A tap beside the question answers it "No" too.
        QVERIFY(!app.navigator().maybePop());
        dialog = app.navigator().topAs<ConfirmDialog>();
        // The click lands 4 px in from the dialog's left and bottom edges.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, dialog->height() - 4));
        QCOMPARE(app.navigator().top(), page);

        QVERIFY(!app.navigator().maybePop());
        dialog = app.navigator().topAs<ConfirmDialog>();
        QEventLoop running;
        // "Yes" ends the application, which also ends this loop with 0. If nothing ends it, the
        // 3000 ms timer exits with 7, so 0 shows the app quit and the test did not time out.
        QTimer::singleShot(0, dialog, [dialog] { click(dialog->yesButton()); });
        QTimer::singleShot(3000, &running, [&running] { running.exit(7); });
        QCOMPARE(running.exec(), 0);
    }
};

// QTEST_MAIN supplies main; the .moc include is needed for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestLoginScreen)
#include "tst_loginscreen.moc"
