/*
 * Runs each account page (desktop and mobile login, sign-up, recovery, new and changed password)
 * against a scripted back end whose reply to the page's endpoint is cut off, closed after reading,
 * or not JSON. Each opener pushes its page onto the current navigator, fills it in validly and
 * returns its action button. The first test presses that button, waits for exactly one call and
 * for the button to stop being busy, then checks the snack bar, that the same page stays on top
 * and that no second call went out. The second test checks that a press after an unreachable reply
 * sends again and shows the server's own message.
 */
#include "support/AccountTestHelpers.h"
#include "support/TestApp.h"

#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/NewForgetPassword.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewSignUpScreen.h"
#include "LoginScreen/ForegtPasswordScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "LoginScreen/NewPasswordScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QTest>

#include <functional>

using namespace AccountTest;

namespace {
// Opens one account page, fills it in validly and gives its action button.
using Opener = std::function<ActionButton*()>;

ActionButton* desktopLogin()
{
    auto* page = new NewLoginScreen;
    Navigator::current().push(page);
    type(page->emailField(), "asha@zentrova.example");
    type(page->passwordField(), "secret1");
    return page->loginButton();
}

ActionButton* mobileLogin()
{
    Session::deviceType = "Android";
    auto* page = new LoginScreen;
    Navigator::current().push(page);
    type(page->emailField(), "asha@zentrova.example");
    type(page->passwordField(), "secret1");
    return page->loginButton();
}

ActionButton* signUp()
{
    auto* page = new NewSignUpScreen;
    Navigator::current().push(page);
    type(page->firstNameField(), "Asha");
    type(page->lastNameField(), "Rao");
    type(page->emailField(), "asha@zentrova.example");
    type(page->passwordField(), "secret1");
    type(page->mobileField(), "9876543210");
    return page->signUpButton();
}

// One opener serves both recovery pages: each gives an email field and a next button, and only the
// email is filled in.
template <class Page> ActionButton* askForCode()
{
    auto* page = new Page;
    Navigator::current().push(page);
    type(page->emailField(), "asha@zentrova.example");
    return page->nextButton();
}

ActionButton* newPassword()
{
    Session::deviceType = "Android";
    auto* page = new NewPasswordScreen("asha@zentrova.example");
    Navigator::current().push(page);
    type(page->passwordField(), "secret1");
    type(page->confirmationField(), "secret1");
    return page->saveButton();
}

ActionButton* changePassword()
{
    auto* page = new ChangePasswordScreen("asha@zentrova.example", 0);
    Navigator::current().push(page);
    type(page->passwordField(), "secret1");
    return page->nextButton();
}
} // namespace

// Registers the opener type so a QTest data column can hold it and QFETCH can take it out.
Q_DECLARE_METATYPE(Opener)

class TestAccountRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A tap whose call never reaches the back end says so once, and the button comes back for
    // another try; a reply that came, even one that is no JSON, keeps its own quiet handling.
    void callsThatCannotReachTheBackEndSaySo_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Opener>("open");
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("snack");
        // The expected snack text for the two cut-off replies; the not-JSON row expects an empty
        // snack bar, since that reply did come.
        const QString unreachable = QString::fromLatin1(Navigator::kUnreachableText);
        const struct {
            const char* name;
            const char* endpoint;
            Opener open;
        } pages[] = {
            {"desktop login", "/login", desktopLogin},
            {"mobile login", "/login", mobileLogin},
            {"sign-up", "/register", signUp},
            {"desktop recovery", "/forget-password", askForCode<NewForgetPassword>},
            {"mobile recovery", "/forget-password", askForCode<ForegtPasswordScreen>},
            {"mobile new password", "/reset-password", newPassword},
            {"change password", "/reset-password", changePassword},
        };
        // Three rows for each page, named like "sign-up, reset"; seven pages give 21 rows.
        for (const auto& p : pages) {
            QTest::addRow("%s, reset", p.name)
                << p.endpoint << p.open << ScriptedReply::dropped() << unreachable;
            QTest::addRow("%s, closed after reading", p.name)
                << p.endpoint << p.open << ScriptedReply::closedAfterReading() << unreachable;
            QTest::addRow("%s, not JSON", p.name)
                << p.endpoint << p.open << ScriptedReply::json("oops") << QString();
        }
    }
    void callsThatCannotReachTheBackEndSaySo()
    {
        QFETCH(QString, endpoint);
        QFETCH(Opener, open);
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, snack);
        TestApp app;
        app.backend().on(endpoint, reply);
        // The opener pushes its page, so the top read next is that page, and comparing it after
        // the press shows the failed call led nowhere.
        ActionButton* button = open();
        Page* page = app.navigator().top();
        press(button);
        // Waiting for the call to be counted first keeps a button that is not busy yet, its press
        // not yet handled, from passing the next check.
        QTRY_VERIFY_WITH_TIMEOUT(app.backend().count(endpoint) == 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!button->isBusy(), 5000);
        QVERIFY(app.settle());
        QCOMPARE(snackBar(), snack);
        QCOMPARE(app.navigator().top(), page);
        QVERIFY(button->button()->isVisible());
        // Still one after settling: the failed call was not sent again on its own.
        QCOMPARE(app.backend().count(endpoint), 1);
    }

    // The server being unreachable is not the server refusing: nothing runs that would after a
    // reply, and the next press sends again.
    void theStudentTriesAgain()
    {
        TestApp app;
        // The first /login call gets the dropped reply and the second the refusal, as the two
        // snack checks below expect.
        app.backend().once("/login", ScriptedReply::dropped());
        app.backend().onJson("/login", R"({"success":false,"message":"Wrong password"})");
        ActionButton* button = desktopLogin();
        press(button);
        QTRY_COMPARE_WITH_TIMEOUT(snackBar(), QString::fromLatin1(Navigator::kUnreachableText),
                                  5000);
        // Pressed again only once the snack shows, when the button has come back from the first
        // call.
        press(button);
        QTRY_COMPARE_WITH_TIMEOUT(snackBar(), QString("Wrong password"), 5000);
        QCOMPARE(app.backend().count("/login"), 2);
    }
};

QTEST_MAIN(TestAccountRequest)
#include "tst_accountrequest.moc"
