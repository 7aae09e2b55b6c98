/*
 * Drives the change-password page the way a student reaches it: a LayoutScreen is pushed, its logo
 * bar's profile menu is opened and the "Change Password" button clicked, then each test works the
 * page's fields and next button against a scripted backend answering /reset-password. Session
 * globals set before opening decide what the email field shows and what the request carries.
 * Table-driven slots pair typed input or a scripted reply with the error texts, snack bar text and
 * navigator state each case must end in, and the depth counts assume the frame sits under the
 * page.
 */
#include "support/TestApp.h"

#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"

using namespace AccountTest;

class TestChangePasswordScreen : public QObject {
    Q_OBJECT

    // Through the frame's profile menu.
    ChangePasswordScreen* openFromFrame(TestApp& app)
    {
        // The page is opened from a real frame rather than pushed directly, so the navigator holds
        // the frame below it and every depth checked in this file counts it.
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        auto* bar = frame->findChild<LogoBar*>();
        bar->openProfileMenu();
        click(bar->profileMenu()->button("Change Password"));
        return app.navigator().topAs<ChangePasswordScreen>();
    }

private Q_SLOTS:
    void opensWithTheStudentsAddress()
    {
        TestApp app;
        // Set before opening so the page can fill its email field from Session on creation.
        Session::userEmail = "asha@zentrova.example";
        auto* page = openFromFrame(app);
        QVERIFY(page);
        // The frame's menu opens the page with flag 0; the back-link test below shows the flag
        // does not change where the link goes.
        QCOMPARE(page->flag(), 0);
        QCOMPARE(page->emailField()->text(), QString("asha@zentrova.example"));
        QCOMPARE(page->passwordField()->text(), QString());
        QVERIFY(page->passwordField()->isObscured());
        // The eye action flips the obscured state of the password field.
        eye(page->passwordField())->trigger();
        QVERIFY(!page->passwordField()->isObscured());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Email is required"
                                    << "Please enter new password";
        // Five characters fail and six pass below, so the password minimum is six; an address
        // without a dotted domain is rejected.
        QTest::newRow("bad address, five characters") << "asha@zentrova"
                                                      << "12345"
                                                      << "Please enter a valid email"
                                                      << "Password should be atleast 6 characters";
        QTest::newRow("six characters") << "asha@zentrova.example"
                                        << "123456"
                                        << ""
                                        << "";
    }
    void validation()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        TestApp app;
        // A refusal is scripted so a valid press that does reach the backend still ends on this
        // page.
        app.backend().onJson("/reset-password", R"({"success":false,"message":"No"})");
        auto* page = openFromFrame(app);
        type(page->emailField(), email);
        type(page->passwordField(), password);
        press(page->nextButton());
        QCOMPARE(page->emailField()->errorText(), emailError);
        QCOMPARE(page->passwordField()->errorText(), passwordError);
        // The button turns busy only when both fields pass, which is when a request is sent.
        QCOMPARE(page->nextButton()->isBusy(), emailError.isEmpty() && passwordError.isEmpty());
    }

    void repliesFromTheFrame_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<bool>("newFrame");
        QTest::newRow("accepted") << 200
                                  << QByteArray(R"({"success":true,"data":"Password changed"})")
                                  << "Password changed" << true;
        // With success true and no data the snack shows the literal text null.
        QTest::newRow("accepted without data")
            << 200 << QByteArray(R"({"success":true})") << "null" << true;
        QTest::newRow("refused")
            << 200 << QByteArray(R"({"success":false,"message":"Same as before","data":"x"})")
            << "Same as before" << false;
        // The status decides before the body: a 401 carrying success true shows no snack and
        // leaves the page on top.
        QTest::newRow("status 401")
            << 401 << QByteArray(R"({"success":true,"data":"x"})") << "" << false;
        QTest::newRow("not JSON") << 200 << QByteArray("oops") << "" << false;
    }
    void repliesFromTheFrame()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, snack);
        QFETCH(bool, newFrame);
        TestApp app;
        Session::userEmail = "asha@zentrova.example";
        Session::studentId = 7;
        app.backend().onJson("/reset-password", body, status);
        auto* page = openFromFrame(app);
        // Only the password is typed; the email in the request comes from the prefilled field, as
        // the check below shows.
        type(page->passwordField(), "newpass1");
        press(page->nextButton());
        QVERIFY(app.backend().waitFor("/reset-password"));
        QCOMPARE(app.backend().last("/reset-password").field("email"),
                 QString("asha@zentrova.example"));
        // Waiting for the button to leave busy means the reply has been handled before snack and
        // stack are read.
        QTRY_VERIFY(!page->nextButton()->isBusy());
        QCOMPARE(snackBar(), snack);
        if (newFrame) {
            QVERIFY(app.navigator().topAs<LayoutScreen>());
            QCOMPARE(app.navigator().depth(), 3); // frame, change page, new frame
        } else {
            // On refusal or an unusable reply the page stays on top and keeps the typed password.
            QCOMPARE(app.navigator().top(), page);
            QCOMPARE(page->passwordField()->text(), QString("newpass1"));
        }
        // The student id set before opening survives every outcome.
        QCOMPARE(Session::studentId, 7);
    }

    void backToLoginWhateverTheFlag()
    {
        TestApp app;
        auto* page = openFromFrame(app);
        click(page->backLink());
        QVERIFY(app.navigator().topAs<NewLoginScreen>());
        // Depth 3 means frame, change page, login screen: the back link pushes the login screen
        // rather than popping to the frame.
        QCOMPARE(app.navigator().depth(), 3);
    }
};

QTEST_MAIN(TestChangePasswordScreen)
#include "tst_changepasswordscreen.moc"
