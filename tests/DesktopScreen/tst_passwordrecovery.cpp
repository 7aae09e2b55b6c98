/*
 * Tests for the desktop password-recovery road: the forget page requests a code, the verification
 * page compares the typed code with the one in the reply, the change-password page sends the
 * reset, and a login page ends the road. askForCode drives the forget page with an email and
 * returns the verification page, or null. Backend replies are scripted per endpoint. A
 * ConsoleCapture checks that request bodies are logged while the code itself never reaches the
 * console.
 */
#include "support/TestApp.h"

#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/NewForgetPassword.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewVerificationScreen.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"

using namespace AccountTest;

class TestPasswordRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codeRoadEndsOnTheLoginPage()
    {
        TestApp app;
        // The code arrives as the number 4821 in the reply. Later steps compare typed text against
        // it.
        app.backend().onJson("/forget-password",
                             R"({"success":true,"message":"OTP sent","otp":4821})");
        // The last reply echoes the code, which the client knows from then on, under a key that
        // does not say so.
        app.backend().onJson("/reset-password",
                             R"({"success":true,"data":"Password changed","sent":4821})");
        // Everything printed from here on is captured, including output from every later step of
        // this test.
        ConsoleCapture console;
        auto* code = askForCode<NewForgetPassword, NewVerificationScreen>("Asha@Zentrova.example");
        QVERIFY(code);
        // Only the email is sent, with its mixed case kept as typed.
        QCOMPARE(app.backend().last("/forget-password").fieldNames(), QStringList({"email"}));
        QCOMPARE(app.backend().last("/forget-password").field("email"),
                 QString("Asha@Zentrova.example"));
        QVERIFY(console.contains("requestBodyData: "));
        QVERIFY(!console.contains("4821"));

        // 4820 differs only in the last digit. The snack shows " Wrong OTP" with its leading
        // space, the page stays, and the typed code is left in place.
        type(code->codeField(), "4820");
        press(code->nextButton());
        QCOMPARE(snackBar(), QString(" Wrong OTP"));
        QCOMPARE(app.navigator().top(), code);
        QCOMPARE(code->codeField()->text(), QString("4820"));

        // Dismissing the snack lets the next check tell "no message" apart from the previous one
        // still showing.
        Navigator::current().snackBars().dismiss();
        // A code containing a letter is refused silently: no snack and no navigation.
        type(code->codeField(), "48a");
        press(code->nextButton());
        QCOMPARE(snackBar(), QString());
        QCOMPARE(app.navigator().top(), code);

        // A leading zero still matches 4821 and moves on to ChangePasswordScreen.
        type(code->codeField(), "04821");
        press(code->nextButton());
        auto* change = app.navigator().topAs<ChangePasswordScreen>();
        QVERIFY(change);
        QCOMPARE(change->flag(), 1);
        QCOMPARE(change->emailField()->text(), QString("Asha@Zentrova.example"));
        QVERIFY(!console.contains("4821"));

        type(change->passwordField(), "newpass1");
        press(change->nextButton());
        QVERIFY(app.backend().waitFor("/reset-password"));
        const RecordedRequest reset = app.backend().last("/reset-password");
        // The reset sends only email and password; the code is not part of it.
        QCOMPARE(reset.fieldNames(), QStringList({"email", "password"}));
        QCOMPARE(reset.field("password"), QString("newpass1"));
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<NewLoginScreen>(), 5000);
        QCOMPARE(snackBar(), QString("Password changed"));
        QVERIFY2(!console.contains("4821"), qPrintable(console.text()));
        // The four pages are the forget page, the verification page, the change-password page and
        // the new login page.
        QCOMPARE(app.navigator().depth(), 4); // every step stays below
        QCOMPARE(Session::studentId, 0);
        // Recovery starts no session and saves no preferences.
        QVERIFY(app.preferences().keys().isEmpty());
    }

    void forgetPageValidatesAndRefuses_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("snack");
        // The first two rows fail locally and never send a request. "refused" shows a fixed snack
        // instead of the server's message. A 404 shows no snack even though its body reports
        // success.
        QTest::newRow("empty") << "" << 200 << QByteArray() << "Email is required"
                               << "";
        QTest::newRow("no at sign") << "asha" << 200 << QByteArray() << "Enter valid email id"
                                    << "";
        QTest::newRow("refused") << "asha@zentrova.example" << 200
                                 << QByteArray(R"({"success":false,"message":"Email not found"})")
                                 << ""
                                 << "Something Went to Be Wrong ";
        QTest::newRow("status 404")
            << "asha@zentrova.example" << 404 << QByteArray(R"({"success":true,"otp":1})") << ""
            << "";
    }
    void forgetPageValidatesAndRefuses()
    {
        QFETCH(QString, email);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(QString, snack);
        TestApp app;
        app.backend().onJson("/forget-password", body, status);
        auto* page = new NewForgetPassword;
        app.navigator().push(page);
        type(page->emailField(), email);
        press(page->nextButton());
        QCOMPARE(page->emailField()->errorText(), error);
        // Rows that fail locally return here; the button never became busy, so there is nothing to
        // wait for.
        if (!error.isEmpty()) {
            QVERIFY(!page->nextButton()->isBusy());
            return;
        }
        QVERIFY(app.backend().waitFor("/forget-password"));
        // The test waits until the reply has been handled, which clears busy, before reading the
        // snack bar.
        QTRY_VERIFY(!page->nextButton()->isBusy());
        QCOMPARE(snackBar(), snack);
        QCOMPARE(app.navigator().top(), page);
    }

    void codeSentAsTextNeverMatches()
    {
        TestApp app;
        // Here the code is the JSON string "4821". The typed 4821 is still reported wrong, so only
        // a numeric code in the reply has matched in these tests.
        app.backend().onJson("/forget-password", R"({"success":true,"otp":"4821"})");
        auto* code = askForCode<NewForgetPassword, NewVerificationScreen>("asha@zentrova.example");
        QVERIFY(code);
        type(code->codeField(), "");
        press(code->nextButton());
        // An empty code gets a field error rather than the wrong-code snack.
        QCOMPARE(code->codeField()->errorText(), QString("Please enter OTP."));
        type(code->codeField(), "4821");
        press(code->nextButton());
        QCOMPARE(snackBar(), QString(" Wrong OTP"));
        QCOMPARE(app.navigator().top(), code);
    }

    void resendAndBackToLogin()
    {
        TestApp app;
        app.backend().onJson("/forget-password", R"({"success":true,"otp":4821})");
        auto* code = askForCode<NewForgetPassword, NewVerificationScreen>("asha@zentrova.example");
        QVERIFY(code);
        click(code->resendLine());
        QVERIFY(app.settle());
        // Resending sends no further request: the count stays at the single one askForCode caused,
        // and the page stays on top.
        QCOMPARE(app.backend().count("/forget-password"), 1);
        QCOMPARE(app.navigator().top(), code);

        const int depth = app.navigator().depth();
        // The back link pushes a fresh login page with an empty email instead of popping, so depth
        // grows by one.
        click(code->backLink());
        auto* login = app.navigator().topAs<NewLoginScreen>();
        QVERIFY(login);
        QCOMPARE(login->emailField()->text(), QString());
        QCOMPARE(app.navigator().depth(), depth + 1);
    }
};

// QTEST_MAIN supplies main; the .moc include is needed for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestPasswordRecovery)
#include "tst_passwordrecovery.moc"
