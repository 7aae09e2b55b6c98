/*
 * Exercises the desktop sign-in page pushed straight onto the navigator: checks made only on
 * pressing the login button, the request built from typed fields and Session device values, and
 * what an accepted reply writes into Session globals, the preferences store and the secret store.
 * A scripted backend answers /login, sometimes holding its reply until released so the test can
 * act while the page is busy. ConsoleCapture gathers log lines from the press on, so tests can
 * prove tokens, typed passwords and unread record fields never reach the console. Further tests
 * cover the keep box, the links while busy, and a layout that follows the window width, including
 * the side picture kept only while visible.
 */
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewForgetPassword.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewSignUpScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"
#include "Widgets/Navigator.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

using namespace AccountTest;

class TestNewLoginScreen : public QObject {
    Q_OBJECT

    NewLoginScreen* open(TestApp& app)
    {
        // Pushed with nothing below it, so top() equal to the page means a sign-in did not move
        // on.
        auto* page = new NewLoginScreen;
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
                                    << "Email is required"
                                    << "Please enter Password";
        // Blanks alone or a leading blank fail, so the email is checked as typed without trimming;
        // upper case passes.
        QTest::newRow("blanks only") << "   "
                                     << "secret1"
                                     << "Please enter a valid email"
                                     << "";
        QTest::newRow("no at sign") << "asha.zentrova.example"
                                    << "secret1"
                                    << "Please enter a valid email"
                                    << "";
        QTest::newRow("blank before") << " asha@zentrova.example"
                                      << "secret1"
                                      << "Please enter a valid email"
                                      << "";
        QTest::newRow("five characters") << "ASHA@ZENTROVA.EXAMPLE"
                                         << "12345"
                                         << ""
                                         << "Password should be atleast 6 characters";
        // A trailing blank counts toward the six characters, so the password length is not taken
        // after trimming.
        QTest::newRow("six characters") << "ASHA@ZENTROVA.EXAMPLE"
                                        << "12345 "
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
        // A refusal is scripted so a valid press that reaches the backend ends on this page.
        app.backend().onJson("/login", R"({"success":false,"message":"No"})");
        auto* page = open(app);
        type(page->emailField(), email);
        type(page->passwordField(), password);
        QCOMPARE(page->emailField()->errorText(), QString()); // nothing while typing

        // Capture starts here so only what the press logs is examined.
        ConsoleCapture console;
        press(page->loginButton());
        QCOMPARE(page->emailField()->errorText(), emailError);
        QCOMPARE(page->passwordField()->errorText(), passwordError);
        const bool valid = emailError.isEmpty() && passwordError.isEmpty();
        QCOMPARE(page->loginButton()->isBusy(), valid);
        // A valid press logs a line containing "object"; a press that fails the checks logs no
        // such line.
        QCOMPARE(console.contains("object"), valid);
        if (valid) {
            QVERIFY(app.backend().waitFor("/login"));
            // The password goes out exactly as typed, trailing blank included.
            QCOMPARE(app.backend().last("/login").field("password"), password);
        }
    }

    void keptSignInSendsAndSavesWhatWasTyped()
    {
        TestApp app;
        // These Session device values are copied into the request unchanged, the token even as the
        // text null.
        Session::deviceIp = "203.0.113.7";
        Session::deviceId = "machine-1";
        Session::deviceToken = "null";
        app.backend().on("/login",
                         ScriptedReply::json(testData("account_signin.json")).heldUntilReleased());
        auto* page = open(app);
        click(page->keepLoggedIn());
        QVERIFY(page->keepLoggedIn()->isChecked());
        ConsoleCapture console;
        // Mixed case and inner and trailing blanks show that neither the email nor the password is
        // altered before sending.
        signIn(page, "Asha@Zentrova.example", "pass word ");
        QVERIFY(app.backend().waitFor("/login"));
        // Edits while the attempt runs change neither the request nor what is saved.
        type(page->emailField(), "other@zentrova.example");
        type(page->passwordField(), "edited1");

        const RecordedRequest request = app.backend().last("/login");
        // The form carries exactly these six fields in this order.
        QCOMPARE(request.fieldNames(), QStringList({"email", "password", "device_type", "device_ip",
                                                    "device_token", "device_id"}));
        QCOMPARE(request.field("email"), QString("Asha@Zentrova.example"));
        QCOMPARE(request.field("password"), QString("pass word "));
        QCOMPARE(request.field("device_type"), QString("Windows"));
        QCOMPARE(request.field("device_ip"), QString("203.0.113.7"));
        QCOMPARE(request.field("device_token"), QString("null"));
        QCOMPARE(request.field("device_id"), QString("machine-1"));

        // Releasing the held reply lets the sign-in finish and push the frame.
        QVERIFY(app.backend().release("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<LayoutScreen>(), 5000);
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::customerId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7f3a"));
        // Session takes the lower-case address, while the saved preference below keeps the typed
        // spelling.
        QCOMPARE(Session::userEmail, QString("asha@zentrova.example"));
        QCOMPARE(Session::userName, QString("Asha"));
        QCOMPARE(Session::userMobile, QString("9876543210"));
        QCOMPARE(Session::examCategoryId, 1);
        // Both providers are created in the registry as part of an accepted sign-in.
        QVERIFY(app.registry().isCreated<NotificationsListProvider>());
        QVERIFY(app.registry().isCreated<HomeScreenProvider>());
        QVERIFY(!page->loginButton()->isBusy());
        QCOMPARE(snackBar(), QString()); // the desktop sign-in shows no message

        // The save finishes after the frame appears, so it gets its own, longer wait.
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);
        QCOMPARE(app.preferences().value("customers_id").toInt(), 7);
        QCOMPARE(app.preferences().value("mobile").toString(), QString("9876543210"));
        QCOMPARE(app.preferences().value("email").toString(), QString("Asha@Zentrova.example"));
        // The password and token go to the secret store, keyed pass and api_token, not to
        // preferences.
        QCOMPARE(app.readSecret("pass"), QString("pass word "));
        QCOMPARE(app.readSecret("api_token"), QString("tok-7f3a"));
        // The record line is logged, but neither the token nor the typed password shows anywhere
        // in the console.
        QVERIFY(console.contains("userDataString:  {"));
        QVERIFY(!console.contains("tok-7f3a"));
        QVERIFY(!console.contains("pass word"));
    }

    // No keyring service, or a cancelled keyring prompt: the student is signed in for this run and
    // told that the next start will ask again.
    void keptSignInThatCannotBeSavedSaysSo()
    {
        TestApp app;
        // Every secret-store write fails, as with no keyring service or a cancelled prompt.
        app.platform().setSecrets(std::make_unique<UnavailableProtectedStore>());
        app.backend().onJson("/login", testData("account_signin.json"));
        auto* page = open(app);
        click(page->keepLoggedIn());
        signIn(page);
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<LayoutScreen>(), 5000);
        QCOMPARE(Session::studentId, 7);
        // The warning arrives after the frame is shown, once the failed save is known.
        QTRY_COMPARE_WITH_TIMEOUT(snackBar(), QString::fromLatin1(kSessionNotSavedText), 5000);
        // Without the secret store nothing reaches preferences either, so the next start finds no
        // kept sign-in.
        QVERIFY(!app.preferences().contains("LoginUser"));
        QVERIFY(app.navigator().topAs<LayoutScreen>());
    }

    void unkeptSignInLeavesTheStoreAlone()
    {
        TestApp app;
        app.preferences().setValue("LoginUser", true); // an earlier, kept sign-in
        app.preferences().setValue("customers_id", 2);
        app.backend().onJson("/login", testData("account_signin.json"));
        auto* page = open(app);
        signIn(page);
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<LayoutScreen>(), 5000);
        QCOMPARE(Session::studentId, 7);
        QVERIFY(app.settle()); // a save would be under way in the keychain
        QStringList keys = app.preferences().keys();
        keys.sort();
        // Only the two earlier keys remain, with the earlier id: a sign-in with the box unticked
        // neither clears nor overwrites a kept one.
        QCOMPARE(keys, QStringList({"LoginUser", "customers_id"}));
        QCOMPARE(app.preferences().value("customers_id").toInt(), 2);
        // No token is written to the secret store when the box is unticked.
        QCOMPARE(app.readSecret("api_token"), QString());
    }

    void unacceptedRepliesSignNobodyIn_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snack");
        QTest::newRow("refused") << 200
                                 << QByteArray(R"({"success":false,"message":"Invalid  email "})")
                                 << "Invalid  email ";
        // Success must be the boolean true; the string "true" is handled as a refusal and its
        // message shown.
        QTest::newRow("success as text")
            << 200 << QByteArray(R"({"success":"true","message":"Check mail"})") << "Check mail";
        // A refusal with no message shows the literal text null.
        QTest::newRow("no message") << 200 << QByteArray(R"({"success":false})") << "null";
        QTest::newRow("message echoes the password")
            << 200 << QByteArray(R"({"success":false,"message":"secret1 is wrong"})")
            << "secret1 is wrong";
        // Any status other than 200 shows no snack, even a 500 whose body is a full accepted
        // reply.
        QTest::newRow("status 401")
            << 401 << QByteArray(R"({"success":false,"message":"Unauthorised"})") << "";
        QTest::newRow("status 500 with success") << 500 << testData("account_signin.json") << "";
        // An empty user_data, a text id, a numeric mobile or a missing token makes the reply
        // unusable: nobody is signed in and no snack shows.
        QTest::newRow("empty user_data")
            << 200 << QByteArray(R"({"success":true,"api_token":"t","user_data":[]})") << "";
        QTest::newRow("id as text")
            << 200
            << QByteArray(R"({"success":true,"api_token":"t","user_data":)"
                          R"([{"id":"7","email":"a@b.co","first_name":"A"}]})")
            << "";
        QTest::newRow("mobile as number")
            << 200
            << QByteArray(R"({"success":true,"api_token":"t","user_data":)"
                          R"([{"id":7,"email":"a@b.co","first_name":"A","mobile":98765}]})")
            << "";
        QTest::newRow("no token") << 200
                                  << QByteArray(R"({"success":true,"user_data":)"
                                                R"([{"id":7,"email":"a@b.co","first_name":"A"}]})")
                                  << "";
        // An HTML body fails to parse and ends like the rejected statuses, silently.
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << "";
    }
    void unacceptedRepliesSignNobodyIn()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, snack);
        TestApp app;
        app.backend().onJson("/login", body, status);
        auto* page = open(app);
        // The box is ticked so a wrongly accepted reply would be seen in preferences.
        click(page->keepLoggedIn());
        ConsoleCapture console;
        signIn(page);
        QVERIFY(app.backend().waitFor("/login"));
        QTRY_VERIFY(!page->loginButton()->isBusy());
        QCOMPARE(snackBar(), snack);
        QVERIFY(!console.contains("secret1")); // the typed password, wherever a reply echoes it
        QCOMPARE(app.navigator().top(), page);
        // Session stays as it was before: no student id, no token.
        QCOMPARE(Session::studentId, 0);
        QCOMPARE(Session::apiToken, QString());
        // The email field still holds what signIn typed.
        QCOMPARE(page->emailField()->text(), QString("asha@zentrova.example"));
        QVERIFY(app.settle()); // a save would be under way in the keychain
        // No preference is written for any of these replies despite the ticked box.
        QVERIFY(app.preferences().keys().isEmpty());
    }

    // A sign-in reply that carries secrets in every shape: under escaped keys, under a key
    // longer than any real one, as objects and lists, deep in the record; and a reply that is not
    // JSON. No console line shows any of them: not the reply as received, not the parsed record.
    void secretsOfEveryShapeStayOutOfTheConsole_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("signsIn");
        // What the reply's console lines still show.
        QTest::addColumn<QStringList>("readable");
        QTest::addColumn<QString>("password");
        // A key of 76 characters, longer than any a real reply has.
        const QByteArray longKey = QByteArray(70, 'k') + "_token";
        // Secrets sit under escaped keys that only match once decoded, under an over-long key, as
        // an object, as a list, and inside a nested list of device sessions.
        QTest::newRow("JSON")
            << QByteArray(
                   R"({"success":true,"message":"Login successfully","api_token":"tok-7f3a",)"
                   R"("remember\u005ftoken":"sec-remember-1","pass\u0077ord":"sec-pass-2",)"
                   R"("user_data":[{"id":7,"first_name":"Asha","email":"asha@zentrova.example",)"
                   R"("mobile":"9876543210","city":"Pune","%long%":"sec-long-3",)"
                   R"("remember_token":{"value":"sec-object-4","expires":"2031"},)"
                   R"("password":["sec-list-5"],)"
                   R"("device":{"sessions":[{"name":"Laptop","refresh_token":"sec-deep-6"}]}}]})")
                   .replace("%long%", longKey)
            << true << QStringList{"Laptop"} << "secret1";
        // This body stops mid-object, so it fails to parse; the raw reply is still logged, but
        // every secret in it must be masked.
        QTest::newRow("not JSON")
            << QByteArray(
                   R"({"success":true,"api_token":"tok-nj-7","user_data":[{"id":7,"city":"Pune",)"
                   R"("pass\u0077ord":"sec-pass-8","remember_token":{"value":"sec-object-9"},)"
                   R"("password":["sec-list-10"],"%long%":"sec-long-11")")
                   .replace("%long%", longKey)
            << false << QStringList{} << "secret1";
        // The typed password echoed under names that do not say password, once with escapes;
        // credentials under their common names; fields that only begin like one stay readable.
        QTest::newRow("password echoed as pwd")
            << QByteArray(
                   R"({"success":true,"message":"Login successfully","api_token":"tok-7f3a",)"
                   R"("user_data":[{"id":7,"first_name":"Asha","email":"asha@zentrova.example",)"
                   R"("mobile":"9876543210","city":"Pune","pwd":"secret1","echo":"secr\u0065t1",)"
                   R"("api_key":"sec-key-12","session_id":"sec-session-13","author":"Asha Rao",)"
                   R"("pincode":"411001"}]})")
            << true << QStringList{"Asha Rao", "411001"} << "secret1";
        // The reply's own token in the record, as a key and as a list element; secrets in the
        // pairs of an address; the typed password as a form body spells it.
        QTest::newRow("token in the record, pairs of an address, password encoded")
            << QByteArray(
                   R"({"success":true,"message":"Login successfully","api_token":"tok-7f3a",)"
                   R"("redirect_url":"https://e.example/?api_token=tok-qs-1&code=sec-code-14",)"
                   R"("retry":"https://e.example/login?email=asha&p=p%40ss+word%21",)"
                   R"("user_data":[{"id":7,"first_name":"Asha",)"
                   R"("email":"asha@zentrova.example","mobile":"9876543210","city":"Pune",)"
                   R"("tok-7f3a":true,"devices":["Laptop","tok-7f3a"]}]})")
            << true
            << QStringList{"Laptop",
                           "https://e.example/?api_token=", "https://e.example/login?email=asha&p="}
            << "p@ss word!";
    }
    void secretsOfEveryShapeStayOutOfTheConsole()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, signsIn);
        QFETCH(QStringList, readable);
        QFETCH(QString, password);
        TestApp app;
        app.backend().onJson("/login", body);
        auto* page = open(app);
        click(page->keepLoggedIn());
        ConsoleCapture console;
        // Each row types its own password, so echoes of that exact text can be searched for below.
        signIn(page, "asha@zentrova.example", password);
        QVERIFY(app.backend().waitFor("/login"));
        QTRY_VERIFY(!page->loginButton()->isBusy());
        if (signsIn)
            QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);
        // Settling lets any queued keychain work finish before console lines and the file are
        // read.
        QVERIFY(app.settle());
        QCOMPARE(Session::studentId, signsIn ? 7 : 0);

        const QStringList lines = console.lines();
        // The reply as received and the decoded reply are written whole, with what is not secret.
        QVERIFY2(lines.filter("Pune").size() >= (signsIn ? 2 : 1), qPrintable(lines.join('\n')));
        for (const QString& part : readable)
            QVERIFY2(!lines.filter(part).isEmpty(), qPrintable(part));
        // The record's line shows the fields the client reads, and nothing else of the record.
        QCOMPARE(lines.filter("userDataString:"),
                 signsIn ? QStringList{R"(userDataString:  {"email":"asha@zentrova.example",)"
                                       R"("first_name":"Asha","id":7,"mobile":"9876543210"})"}
                         : QStringList{});
        // The typed password as well, in any spelling.
        static const QRegularExpression secret(
            QStringLiteral("sec-[a-z]+-[0-9]+|tok-|secret1|p@ss|p%40ss"));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(secret), qPrintable(line));
        // Syncing writes preferences.ini so the file holds what was kept; if it cannot be opened
        // there is nothing to search.
        app.preferences().sync();
        QFile file(app.folder().filePath("preferences.ini"));
        if (file.open(QIODevice::ReadOnly)) {
            const QString kept = QString::fromUtf8(file.readAll());
            QVERIFY2(!kept.contains(secret), qPrintable(kept));
        }
    }

    void droppedConnectionBringsTheButtonBack()
    {
        TestApp app;
        // The connection drops with no reply at all.
        app.backend().on("/login", ScriptedReply::dropped());
        auto* page = open(app);
        signIn(page);
        // The button turns busy as soon as the valid press sends.
        QVERIFY(page->loginButton()->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!page->loginButton()->isBusy(), 5000);
        // After the drop the button comes back and the navigator's unreachable text is shown, with
        // the page still on top.
        QCOMPARE(snackBar(), QString::fromLatin1(Navigator::kUnreachableText));
        QCOMPARE(app.navigator().top(), page);
    }

    void recordWithoutMobileStillSignsIn()
    {
        TestApp app;
        app.backend().onJson("/login",
                             R"({"success":true,"api_token":"tok-1","user_data":)"
                             R"([{"id":3,"email":"b@zentrova.example","first_name":"Ben",)"
                             R"("mobile":null}]})");
        // A value from before is set so an empty result proves a null mobile clears it.
        Session::userMobile = "from before";
        auto* page = open(app);
        click(page->keepLoggedIn());
        signIn(page);
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<LayoutScreen>(), 5000);
        QCOMPARE(Session::studentId, 3);
        QCOMPARE(Session::userMobile, QString());
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);
        // The saved mobile is empty too, not the earlier value.
        QCOMPARE(app.preferences().value("mobile").toString(), QString());
    }

    void keepBoxOnlyAnswersToItself()
    {
        TestApp app;
        auto* page = open(app);
        QLabel* label = nullptr;
        for (QLabel* l : page->findChildren<QLabel*>()) {
            if (l->text() == "Keep me logged in")
                label = l;
        }
        QVERIFY(label);
        // Clicking the label beside the box must not tick it; only the box itself does.
        click(label);
        QVERIFY(!page->keepLoggedIn()->isChecked());
        click(page->keepLoggedIn());
        QVERIFY(page->keepLoggedIn()->isChecked());

        // The eye action toggles obscuring both ways, starting obscured.
        QVERIFY(page->passwordField()->isObscured());
        eye(page->passwordField())->trigger();
        QVERIFY(!page->passwordField()->isObscured());
        eye(page->passwordField())->trigger();
        QVERIFY(page->passwordField()->isObscured());
    }

    void linksWorkEvenWhileBusy()
    {
        TestApp app;
        app.backend().on("/login", ScriptedReply::json(R"({"success":false})").heldUntilReleased());
        auto* page = open(app);
        signIn(page);
        // The held reply keeps the button busy while the links are tried.
        QVERIFY(page->loginButton()->isBusy());
        click(page->forgotPasswordLink());
        QVERIFY(app.navigator().topAs<NewForgetPassword>());
        // Popping the forgot-password page returns to the login page so the second link can be
        // clicked.
        app.navigator().pop();
        click(page->signUpLink());
        QVERIFY(app.navigator().topAs<NewSignUpScreen>());
    }

    void layoutFollowsTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("margin");
        // Up to 899 the panel fills the window; from 900 it is half, 901 giving 450 rounded down.
        // The picture shows only above 900, so 900 halves the panel without it. The margin is 10
        // at 850 and 30 from 899 on.
        QTest::newRow("850") << 850 << 850 << false << 10;
        QTest::newRow("899") << 899 << 899 << false << 30;
        QTest::newRow("900") << 900 << 450 << false << 30;
        QTest::newRow("901") << 901 << 450 << true << 30;
    }
    void layoutFollowsTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, panel);
        QFETCH(bool, picture);
        QFETCH(int, margin);
        TestApp app;
        app.root().resize(width, 800);
        auto* page = open(app);
        // Waiting for the page to take the window width lets the layout settle before the sizes
        // are read.
        QTRY_COMPARE(page->width(), width);
        QCOMPARE(page->panelWidth(), panel);
        QCOMPARE(page->showsPicture(), picture);
        QCOMPARE(page->formMargin(), margin);
        QTRY_COMPARE(page->findChild<QWidget*>("formPanel")->width(), panel);
        QCOMPARE(page->findChild<QLabel*>("sidePicture")->isVisible(), picture);
        // The words "Forgot Password" end where the fields end.
        const auto rightEdge = [page](QWidget* w) {
            // The right edge is mapped into page coordinates so widgets with different parents can
            // be compared.
            return w->mapTo(page, QPoint(w->width(), 0)).x();
        };
        QLabel* forgot = nullptr;
        for (QLabel* label : page->forgotPasswordLink()->findChildren<QLabel*>()) {
            if (label->text() == "Forgot Password")
                forgot = label;
        }
        QVERIFY(forgot);
        // The link text ends at the same x as the email field.
        QCOMPARE(rightEdge(forgot), rightEdge(page->emailField()));
    }

    // The side picture is made at the size it shows at, and let go while another page covers
    // the login page (the signed-in frame, a test): its pixels come back when the page does.
    void theSidePictureIsKeptOnlyWhileItShows()
    {
        TestApp app;
        app.root().resize(1280, 800);
        auto* page = open(app);
        auto* picture = page->findChild<QLabel*>("sidePicture");
        // At 1280 by 800 the picture is built at half the width and full height.
        QTRY_COMPARE(picture->pixmap().size(), QSize(640, 800));
        auto* cover = new Page;
        app.navigator().push(cover);
        QTRY_VERIFY(!page->isVisible());
        // While the cover is on top the picture holds no pixmap.
        QVERIFY(picture->pixmap().isNull());
        app.navigator().pop();
        // Popping the cover rebuilds the picture at the same size.
        QTRY_COMPARE(picture->pixmap().size(), QSize(640, 800));
    }
};

QTEST_MAIN(TestNewLoginScreen)
#include "tst_newloginscreen.moc"
