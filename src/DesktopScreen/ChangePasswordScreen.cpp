/*
 * Sets a new password for an e-mail address. submit checks both fields, then resetPassword posts
 * them to /reset-password through Account::submit. The reply handler shows the reply's "data" text
 * in a snack bar and pushes the next page. m_flag chooses that page: the login page for 1 and
 * LayoutScreen for any other value.
 */
#include "DesktopScreen/ChangePasswordScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "platform/Console.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QVBoxLayout>

ChangePasswordScreen::ChangePasswordScreen(const QString& email, int flag)
    : DesktopAccountPage(QStringLiteral("Welcome Back"), QStringLiteral("RESET PASSWORD")),
      m_flag(flag),
      m_email(new TextFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address"),
                                Rules::email(QStringLiteral("Email is required"),
                                             QStringLiteral("Please enter a valid email")))),
      m_password(new TextFormField(QStringLiteral("New Password"),
                                   QStringLiteral("Enter your new password"),
                                   Rules::password(QStringLiteral("Please enter new password")))),
      m_next(new ActionButton(QStringLiteral("Next"))), m_back(backToLoginLink())
{
    // From the frame, the student is signed in and may change their mind: back leads there.
    if (flag != 1)
        m_backBar = addBackBar();
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // The field is prefilled with the address the page was opened with, but it stays editable. The
    // address that is sent is whatever the field holds when Next is pressed.
    m_email->setText(email);
    m_password->addVisibilityToggle();

    form()->addWidget(m_email);
    form()->addSpacing(13);
    form()->addWidget(m_password);
    form()->addSpacing(8);
    form()->addWidget(m_next);
    form()->addSpacing(18);
    form()->addWidget(m_back);

    connect(m_next, &ActionButton::clicked, this, &ChangePasswordScreen::submit);
    connect(m_back, &LinkLine::clicked, this,
            [] { Navigator::current().push(new NewLoginScreen); });
}

void ChangePasswordScreen::submit()
{
    // If either rule fails, nothing is sent and the fields show their messages.
    if (!validateAll({m_email, m_password}))
        return;
    Console::write(QStringLiteral("object"));
    resetPassword(m_email->text(), m_password->text());
}

void ChangePasswordScreen::resetPassword(const QString& email, const QString& password)
{
    // Stored in Session before the request leaves, so it is set whatever the reply turns out to
    // be.
    Session::newPassword = password;
    const Form form = {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    Account::submit(QStringLiteral("/reset-password"), form, m_next,
                    [this](const Account::Reply& reply) {
                        Navigator::current().showSnackBar(reply.shown(QStringLiteral("data")));
                        // Flag 1 comes from the recovery road and goes back to login. Any other
                        // flag returns to the signed-in frame.
                        if (m_flag == 1)
                            Navigator::current().push(new NewLoginScreen);
                        else
                            Navigator::current().push(new LayoutScreen);
                    });
}
