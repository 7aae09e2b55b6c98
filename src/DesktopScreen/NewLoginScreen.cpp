/*
 * Builds the desktop sign-in form: email and password fields, a row holding the keep-logged-in box
 * and the forgot-password link, the LOGIN button and a sign-up link. LOGIN checks both fields,
 * then loginUser posts them with the session's device fields to /login. When readSignIn accepts
 * the reply, the sign-in is applied and the session is saved only if the box is ticked.
 * Notifications then load, the menu reopens for the new student, the signed-in frame is pushed and
 * home details load. The other two links each push a fresh page.
 */
#include "DesktopScreen/NewLoginScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/NewForgetPassword.h"
#include "DesktopScreen/NewSignUpScreen.h"
#include "platform/Console.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Used for the keep-logged-in words and for the leading text of the sign-up link.
const QColor kGrey = Theme::argb(0xFF666666);
}

NewLoginScreen::NewLoginScreen()
    : DesktopAccountPage(QStringLiteral("Welcome Back"), QStringLiteral("LOGIN")),
      m_email(new TextFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address"),
                                Rules::email(QStringLiteral("Email is required"),
                                             QStringLiteral("Please enter a valid email")))),
      m_password(new TextFormField(QStringLiteral("Password"), QStringLiteral("Password"),
                                   Rules::password(QStringLiteral("Please enter Password")))),
      m_keep(new QCheckBox), m_login(new ActionButton(QStringLiteral("LOGIN"))),
      m_forgot(new LinkLine(QString(), QStringLiteral("Forgot Password"), Theme::brandNavy,
                            Theme::brandNavy, 16, false)),
      m_signUp(new LinkLine(QStringLiteral("Don't Have an Account? "), QStringLiteral("Signup"),
                            kGrey, Theme::brandNavy, 16, true))
{
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // A number keyboard on screens that have one; what is typed is not restricted.
    m_password->edit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhHiddenText);
    m_password->addVisibilityToggle();

    // Only the box itself changes the choice; its words are a plain label.
    auto* options = new QHBoxLayout;
    m_keep->setObjectName(QStringLiteral("keepLoggedIn"));
    // The box carries no text of its own, so its accessible name supplies the words that the
    // separate label shows.
    m_keep->setAccessibleName(QStringLiteral("Keep me logged in"));
    auto* keepLabel = new QLabel(QStringLiteral("Keep me logged in"));
    keepLabel->setFont(Theme::font(16));
    keepLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kGrey.name()));
    options->addWidget(m_keep);
    options->addWidget(keepLabel);
    // The stretch pushes the forgot-password link to the right end of the row.
    options->addStretch();
    // The link keeps to its text, so it ends at the row's right edge.
    m_forgot->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    options->addWidget(m_forgot);

    form()->addWidget(m_email);
    form()->addWidget(m_password);
    form()->addLayout(options);
    form()->addSpacing(10);
    form()->addWidget(m_login);
    form()->addSpacing(10);
    form()->addWidget(m_signUp);

    connect(m_login, &ActionButton::clicked, this, &NewLoginScreen::submit);
    connect(m_forgot, &LinkLine::clicked, this,
            [] { Navigator::current().push(new NewForgetPassword); });
    connect(m_signUp, &LinkLine::clicked, this,
            [] { Navigator::current().push(new NewSignUpScreen); });
}

void NewLoginScreen::submit()
{
    // Nothing is sent unless validateAll accepts both fields.
    if (!validateAll({m_email, m_password}))
        return;
    Console::write(QStringLiteral("object"));
    loginUser(m_email->text(), m_password->text());
}

void NewLoginScreen::loginUser(const QString& email, const QString& password)
{
    // Stored before the request goes out, so it is set even when the reply is later refused.
    Session::typedPassword = password;
    // Besides the two credentials, the form carries the four device values held in Session at the
    // moment of the call.
    const Form form = {{QStringLiteral("email"), email},
                       {QStringLiteral("password"), password},
                       {QStringLiteral("device_type"), Session::deviceType},
                       {QStringLiteral("device_ip"), Session::deviceIp},
                       {QStringLiteral("device_token"), Session::deviceToken},
                       {QStringLiteral("device_id"), Session::deviceId}};
    // The handler captures email and password by value, so whatever is saved later matches what
    // was sent.
    Account::submit(QStringLiteral("/login"), form, m_login,
                    [this, email, password](const Account::Reply& reply) {
                        const auto signIn = Account::readSignIn(reply.body, Account::Mobile::Read);
                        // A reply that readSignIn refuses ends the handler here, leaving the
                        // student on this page.
                        if (!signIn)
                            return;
                        // The sign-in is applied first; saving, the loads and the page change all
                        // come after it.
                        Account::applySignIn(*signIn);
                        // The pre-fill keeps what was sent, not what the fields hold by now.
                        if (m_keep->isChecked())
                            saveSession(signIn->student, signIn->apiToken, signIn->mobile,
                                        TypedLogin{email, password});
                        state<NotificationsListProvider>().loadNotificationsList();
                        // The menu is reopened for the new student before the signed-in frame is
                        // pushed, and home details are asked for only after the push.
                        MenueScreen::reopenForNewStudent();
                        Navigator::current().push(new LayoutScreen);
                        state<HomeScreenProvider>().loadHomeScreenDetails();
                    });
}
