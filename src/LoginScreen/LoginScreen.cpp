/*
 * Builds the phone sign-in page and carries a sign-in through. The fields are pre-filled from the
 * stored login, and LOGIN validates both fields and posts "/login" with the device details. An
 * accepted reply is read, applied to the session and saved, and the home, cart and notification
 * loads start before Home is pushed. The forgot link opens the recovery pages, and the back action
 * is turned into an exit question.
 */
#include "LoginScreen/LoginScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "LoginScreen/ForegtPasswordScreen.h"
#include "platform/Console.h"
#include "Provider/GetCartProvider.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

LoginScreen::LoginScreen()
    : MobileAccountPage(QStringLiteral(":/assets/images/logo2.png"),
                        QStringLiteral("LOGIN TO YOUR ACCOUNT")),
      m_email(new TextFormField(QString(), QStringLiteral("Email Address"),
                                Rules::email(QStringLiteral("Email is Required *"),
                                             QStringLiteral("Enter valid email id")))),
      m_password(new TextFormField(QString(), QStringLiteral("Password"),
                                   Rules::password(QStringLiteral("Password is Required *")))),
      m_login(new ActionButton(QStringLiteral("LOGIN"))),
      m_forgot(new LinkLine(QString(), QStringLiteral("FORGOT PASSWORD ?"), Theme::brandNavy,
                            Theme::brandNavy, 14, true))
{
    m_email->setLeadingIcon(OutlineIcon::Mail);
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password->setLeadingIcon(OutlineIcon::Lock);
    m_password->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhHiddenText);
    m_password->addVisibilityToggle();

    form()->addWidget(m_email);
    form()->addWidget(m_password);
    auto* linkRow = new QHBoxLayout;
    linkRow->addStretch();
    linkRow->addWidget(m_forgot);
    form()->addLayout(linkRow);
    form()->addSpacing(10);
    form()->addWidget(m_login);

    connect(m_login, &ActionButton::clicked, this, &LoginScreen::submit);
    connect(m_forgot, &LinkLine::clicked, this,
            [] { Navigator::current().push(new ForegtPasswordScreen); });

    // The device address and type go to the console while the page is built, before the stored
    // login is asked for.
    Console::write(Session::deviceIp);
    Console::write(Session::deviceType);
    getLoginDetails();
}

void LoginScreen::getLoginDetails()
{
    // Runs from the constructor, so the fields already exist when the stored values are written
    // into them.
    readTypedLogin(this, [this](const TypedLogin& typed) {
        // The stored values arrive a moment later; what the student typed meanwhile stays.
        if (m_email->text().isEmpty())
            m_email->setText(typed.email);
        if (m_password->text().isEmpty())
            m_password->setText(typed.password);
    });
}

void LoginScreen::submit()
{
    // Both fields are checked before anything is sent; a refusal leaves only a console line.
    if (!validateAll({m_email, m_password})) {
        Console::write(QStringLiteral("Not Validated"));
        return;
    }
    loginUser(m_email->text(), m_password->text());
    Console::write(QStringLiteral("Validated"));
}

void LoginScreen::loginUser(const QString& email, const QString& password)
{
    // The typed password goes into the session before the call, so it is set whether or not the
    // sign-in is accepted.
    Session::typedPassword = password;
    const Form form = {{QStringLiteral("email"), email},
                       {QStringLiteral("password"), password},
                       {QStringLiteral("device_type"), Session::deviceType},
                       {QStringLiteral("device_ip"), Session::deviceIp},
                       {QStringLiteral("device_token"), Session::deviceToken},
                       {QStringLiteral("device_id"), Session::deviceId},
                       {QStringLiteral("device_name"), Session::deviceName}};
    // The callback captures the sent address and password rather than the page, so it reads no
    // widget; LOGIN is handed to Account::submit along with the form.
    Account::submit(
        QStringLiteral("/login"), form, m_login, [email, password](const Account::Reply& reply) {
            const auto signIn = Account::readSignIn(reply.body, Account::Mobile::Ignored);
            // A reply whose record cannot be read in full ends here, with nothing written and no
            // message, and the student stays on this page.
            if (!signIn)
                return;
            Account::applySignIn(*signIn);
            // The pre-fill keeps what was sent, not what the fields hold by now.
            saveSession(signIn->student, signIn->apiToken, std::nullopt,
                        TypedLogin{email, password});
            // These loads start only after the session values and the saved record are in place.
            state<HomeScreenProvider>().loadHomeScreenDetails();
            state<GetCartProvider>().loadCartDetails();
            state<NotificationsListProvider>().loadNotificationsList();
            Navigator::current().showSnackBar(reply.shown(QStringLiteral("message")));
            Navigator::current().push(new Home);
        });
}

// The back action pushes the exit confirmation and returns false, so this page is never popped by
// it.
bool LoginScreen::canPop()
{
    Navigator::current().push(ConfirmDialog::exitApp());
    return false;
}
