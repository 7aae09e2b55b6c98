/*
 * Tests for the mobile password-recovery road, which runs from ForegtPasswordScreen through
 * VerificationScreen and NewPasswordScreen to a fresh LoginScreen. They check the new-password
 * rules, the handling of refused, failed, dropped and malformed reset replies with their snack
 * colours, and the forget page's own validation. They also check that resending from the
 * verification page sends nothing. Backend replies are scripted per endpoint, with once() replies
 * consumed before the onJson ones.
 */
#include "support/TestApp.h"

#include "LoginScreen/ForegtPasswordScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "LoginScreen/NewPasswordScreen.h"
#include "LoginScreen/VerificationScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Theme.h"

using namespace AccountTest;

class TestMobileRecovery : public QObject {
    Q_OBJECT

    NewPasswordScreen* reachNewPassword(TestApp& app, const QString& email)
    {
        Session::deviceType = "Android";
        app.root().resize(390, 844);
        auto* code = askForCode<ForegtPasswordScreen, VerificationScreen>(email);
        if (!code)
            return nullptr;
        type(code->codeField(), "1111");
        press(code->nextButton());
        if (snackBar() != QLatin1String(" Wrong OTP") || app.navigator().top() != code)
            return nullptr;
        type(code->codeField(), "004821");
        press(code->nextButton());
        return app.navigator().topAs<NewPasswordScreen>();
    }

private Q_SLOTS:
    void codeRoadToANewPassword()
    {
        TestApp app;
        app.backend().onJson("/forget-password", R"({"success":true,"otp":4821})");
        // The first reset is refused; any later reset gets the success reply below.
        app.backend().once(
            "/reset-password",
            ScriptedReply::json(R"({"success":false,"data":"Use another password"})"));
        app.backend().onJson("/reset-password", R"({"success":true,"data":"Password reset"})");
        ConsoleCapture console;
        auto* page = reachNewPassword(app, "asha@zentrova.example");
        QVERIFY(page);
        QCOMPARE(page->emailField()->text(), QString("asha@zentrova.example"));
        // The email is carried over from the forget page and cannot be edited.
        QVERIFY(page->emailField()->edit()->isReadOnly());
        QVERIFY(!console.contains("4821"));

        type(page->passwordField(), "newpass1");
        type(page->confirmationField(), "newpass1");
        press(page->saveButton());
        QVERIFY(console.contains("Validated"));
        QVERIFY(app.backend().waitFor("/reset-password"));
        QCOMPARE(app.backend().last("/reset-password").fieldNames(),
                 QStringList({"email", "password"}));
        QTRY_COMPARE(snackBar(), QString("Use another password"));
        // A refusal uses this background with black text; a success below uses Theme::snackBlue.
        QCOMPARE(Navigator::current().snackBars().background(), Theme::argb(0xFF2A4255));
        QCOMPARE(Navigator::current().snackBars().textColor(), QColor(Qt::black));
        QCOMPARE(app.navigator().top(), page);

        // The same page is reused: new texts are typed over the old ones and saved again.
        type(page->passwordField(), "other-pass");
        type(page->confirmationField(), "other-pass");
        press(page->saveButton());
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<LoginScreen>(), 5000);
        QCOMPARE(snackBar(), QString("Password reset"));
        QCOMPARE(Navigator::current().snackBars().background(), Theme::snackBlue);
        QCOMPARE(app.backend().last("/reset-password").field("password"), QString("other-pass"));
        // The four pages are forget, verification, new password and login, since no page was
        // pushed before askForCode.
        QCOMPARE(app.navigator().depth(), 4); // every step stays below the new login page
        QVERIFY(app.preferences().keys().isEmpty());
    }

    void newPasswordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("confirmationError");
        // An empty password gets its own message. "12345" fails the six-character minimum.
        // "Secret1" against "secret1" shows that the comparison is case-sensitive.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Please enter new password"
                                    << "Please re-enter new password";
        QTest::newRow("too short for the login page") << "12345"
                                                      << "12345"
                                                      << "Password should be atleast 6 characters"
                                                      << "";
        QTest::newRow("case differs") << "Secret1"
                                      << "secret1"
                                      << ""
                                      << "New and confirm password mismatched";
        QTest::newRow("same") << "secret1"
                              << "secret1"
                              << ""
                              << "";
    }
    void newPasswordRules()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, passwordError);
        QFETCH(QString, confirmationError);
        TestApp app;
        app.backend().onJson("/reset-password", R"({"success":true,"data":"ok"})");
        auto* page = new NewPasswordScreen("asha@zentrova.example");
        app.navigator().push(page);
        type(page->passwordField(), password);
        type(page->confirmationField(), confirmation);
        // Capture starts just before the press, so only the validation log of this press is
        // checked.
        ConsoleCapture console;
        press(page->saveButton());
        QCOMPARE(page->passwordField()->errorText(), passwordError);
        QCOMPARE(page->confirmationField()->errorText(), confirmationError);
        // Only when both expected errors are empty should the button be busy.
        const bool valid = passwordError.isEmpty() && confirmationError.isEmpty();
        QCOMPARE(page->saveButton()->isBusy(), valid);
        QVERIFY(console.contains(valid ? "Validated" : "Not Validated"));
    }

    void resetFailures_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<bool>("caught");
        // A success given as the string "false" gets the fixed snack. A 422 gets no snack. A
        // dropped connection shows Navigator::kUnreachableText. A body that is not JSON shows
        // nothing. Only the last two log "catch some data".
        QTest::newRow("success neither true nor false")
            << ScriptedReply::json(R"({"success":"false","data":"x"})")
            << "Something Went to Be Wrong " << false;
        QTest::newRow("status 422")
            << ScriptedReply::json(R"({"success":false,"data":"x"})", 422) << "" << false;
        QTest::newRow("dropped") << ScriptedReply::dropped()
                                 << QString::fromLatin1(Navigator::kUnreachableText) << true;
        QTest::newRow("not JSON") << ScriptedReply::json("oops") << "" << true;
    }
    void resetFailures()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, snack);
        QFETCH(bool, caught);
        TestApp app;
        app.backend().on("/reset-password", reply);
        auto* page = new NewPasswordScreen("asha@zentrova.example");
        app.navigator().push(page);
        type(page->passwordField(), "secret1");
        type(page->confirmationField(), "secret1");
        ConsoleCapture console;
        press(page->saveButton());
        // Every row ends with the button no longer busy, even after a dropped connection; the wait
        // is up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!page->saveButton()->isBusy(), 5000);
        QCOMPARE(snackBar(), snack);
        QCOMPARE(console.contains("catch some data"), caught);
        QCOMPARE(app.navigator().top(), page);
    }

    void forgetRefusalAndBackToLogin()
    {
        TestApp app;
        Session::deviceType = "iOS";
        app.backend().onJson("/forget-password",
                             R"({"success":false,"message":"Email not found"})");
        auto* page = new ForegtPasswordScreen;
        app.navigator().push(page);
        // An empty email is checked before any request. "asha zentrova" lacks an @ and fails next,
        // and only the third press reaches the backend.
        press(page->nextButton());
        QCOMPARE(page->emailField()->errorText(), QString("Email is Required *"));
        type(page->emailField(), "asha zentrova");
        press(page->nextButton());
        QCOMPARE(page->emailField()->errorText(), QString("Enter valid email id"));
        type(page->emailField(), "asha@zentrova.example");
        press(page->nextButton());
        // The server's "Email not found" is not shown; the fixed text is.
        QTRY_COMPARE(snackBar(), QString("Something Went to Be Wrong "));
        QCOMPARE(app.navigator().top(), page);

        // The back link pushes a fresh LoginScreen rather than popping, and that page asks before
        // leaving.
        click(page->backLink());
        auto* login = app.navigator().topAs<LoginScreen>();
        QVERIFY(login);
        QVERIFY(!app.navigator().maybePop()); // a fresh login page asks before anything leaves
        QVERIFY(app.navigator().topAs<ConfirmDialog>());
    }

    void resendSendsNothing()
    {
        TestApp app;
        // The page is built directly from the code 4821 and the email, with no forget request
        // before it.
        auto* page = new VerificationScreen(QJsonValue(4821), "asha@zentrova.example");
        app.navigator().push(page);
        // Resend sends no request at all, so the backend's recorded list stays empty.
        click(page->resendLine());
        QVERIFY(app.settle());
        QVERIFY(app.backend().requests().isEmpty());
        QCOMPARE(app.navigator().top(), page);
        // A code containing a letter is refused silently, with no snack and no navigation.
        type(page->codeField(), "12a");
        press(page->nextButton());
        QCOMPARE(snackBar(), QString());
        QCOMPARE(app.navigator().top(), page);
    }
};

// QTEST_MAIN supplies main; the .moc include is needed for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestMobileRecovery)
#include "tst_mobilerecovery.moc"
