/*
 * Builds the desktop sign-up form: first name, last name, email, password and mobile fields, then
 * a SIGN UP button and a link to sign-in. The form uses a fixed side margin rather than one that
 * follows the window. SIGN UP checks all five fields, then registerUser posts them with the
 * session's device fields to /register. An accepted reply signs the student in and saves the
 * session without asking. Notifications then load, the menu reopens, the signed-in frame is pushed
 * and home details load.
 */
#include "DesktopScreen/NewSignUpScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QVBoxLayout>

namespace {
// Passed as DesktopAccountPage's fixedMargin, so formMargin returns 50 at every window width.
constexpr int kFormMargin = 50;

// The rule returns a message for a bad value and an empty string otherwise. It counts characters
// only: "98765" has five, so it gets the ten-digit message, and ten characters of any kind get the
// empty string.
TextFormField::Rule mobileRule()
{
    return [](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Please enter Number");
        return text.size() != NewSignUpScreen::kMobileLength
                   ? QStringLiteral("Please enter your 10 digit mobile number")
                   : QString();
    };
}
} // namespace

NewSignUpScreen::NewSignUpScreen()
    : DesktopAccountPage(QStringLiteral("Welcome "), QStringLiteral("SIGNUP"), kFormMargin),
      m_firstName(new TextFormField(QStringLiteral("First Name"), QStringLiteral("First Name"),
                                    Rules::required(QStringLiteral("Please enter First Name")))),
      m_lastName(new TextFormField(QStringLiteral("Last Name"), QStringLiteral("Last Name"),
                                   Rules::required(QStringLiteral("Please enter Last Name")))),
      m_email(new TextFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address"),
                                Rules::email(QStringLiteral("Email is required"),
                                             QStringLiteral("Enter valid email id")))),
      m_password(new TextFormField(QStringLiteral("Password"), QStringLiteral("Password"),
                                   Rules::password(QStringLiteral("Please enter Password")))),
      m_mobile(new TextFormField(QStringLiteral("Mobile Number"), QStringLiteral("Number"),
                                 mobileRule())),
      m_signUp(new ActionButton(QStringLiteral("SIGN UP"))),
      m_login(new LinkLine(QStringLiteral("Already Have an Account? "), QStringLiteral("Login"),
                           Theme::argb(0xFF666666), Theme::brandNavy, 16, true))
{
    m_lastName->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // A number keyboard on screens that have one; what is typed is not restricted.
    m_password->edit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhHiddenText);
    m_password->addVisibilityToggle();
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Entry is held to kMobileLength characters, the same length that mobileRule demands.
    m_mobile->limitLength(kMobileLength);

    // Fields stack top to bottom in this order, which matches the order used for validation in
    // submit.
    for (TextFormField* field : {m_firstName, m_lastName, m_email, m_password, m_mobile})
        form()->addWidget(field);
    form()->addSpacing(10);
    form()->addWidget(m_signUp);
    form()->addSpacing(10);
    form()->addWidget(m_login);

    connect(m_signUp, &ActionButton::clicked, this, &NewSignUpScreen::submit);
    connect(m_login, &LinkLine::clicked, this,
            [] { Navigator::current().push(new NewLoginScreen); });
}

void NewSignUpScreen::submit()
{
    // Nothing is sent unless validateAll accepts all five fields.
    if (!validateAll({m_firstName, m_lastName, m_email, m_password, m_mobile}))
        return;
    registerUser(m_email->text(), m_password->text(), m_firstName->text(), m_lastName->text(),
                 m_mobile->text());
}

void NewSignUpScreen::registerUser(const QString& email, const QString& password,
                                   const QString& firstName, const QString& lastName,
                                   const QString& mobile)
{
    // Stored before the request goes out, so it is set even when the reply is later refused.
    Session::typedPassword = password;
    const Form form = {{QStringLiteral("email"), email},
                       {QStringLiteral("password"), password},
                       {QStringLiteral("first_name"), firstName},
                       {QStringLiteral("last_name"), lastName},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("device_type"), Session::deviceType},
                       {QStringLiteral("device_ip"), Session::deviceIp},
                       {QStringLiteral("device_token"), Session::deviceToken},
                       {QStringLiteral("device_id"), Session::deviceId}};
    // The handler captures nothing and does not touch this page; it only reads the reply and the
    // global state.
    Account::submit(QStringLiteral("/register"), form, m_signUp, [](const Account::Reply& reply) {
        // readSignIn is asked with Account::Mobile::Ignored here, where sign-in asks with Read; a
        // refused reply ends the handler here.
        const auto signIn = Account::readSignIn(reply.body, Account::Mobile::Ignored);
        if (!signIn)
            return;
        Account::applySignIn(*signIn);
        // Saved with only the student and the token, and with no choice offered, unlike sign-in,
        // which saves only when its box is ticked.
        saveSession(signIn->student, signIn->apiToken);
        state<NotificationsListProvider>().loadNotificationsList();
        MenueScreen::reopenForNewStudent();
        Navigator::current().push(new LayoutScreen);
        state<HomeScreenProvider>().loadHomeScreenDetails();
    });
}
