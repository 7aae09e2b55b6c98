/*
 * Builds the first recovery page on the account page frame: an email field, a NEXT button and a
 * link back to sign-in. NEXT checks the field, and only a valid address goes to foregtPassword.
 * That method asks Account::sendCode for a code and pushes the verification page with the reply's
 * code and the address.
 */
#include "DesktopScreen/NewForgetPassword.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewVerificationScreen.h"
#include "platform/Console.h"
#include "Widgets/Navigator.h"

#include <QVBoxLayout>

NewForgetPassword::NewForgetPassword()
    : DesktopAccountPage(QStringLiteral("Welcome Back"), QStringLiteral("FORGET PASSWORD")),
      m_email(new TextFormField(QStringLiteral("Email Address"), QStringLiteral("Enter Your Email"),
                                Rules::email(QStringLiteral("Email is required"),
                                             QStringLiteral("Enter valid email id")))),
      m_next(new ActionButton(QStringLiteral("NEXT"))), m_back(backToLoginLink())
{
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form()->addWidget(m_email);
    form()->addSpacing(10);
    form()->addWidget(m_next);
    form()->addSpacing(20);
    form()->addWidget(m_back);

    connect(m_next, &ActionButton::clicked, this, &NewForgetPassword::submit);
    // The back link pushes a new sign-in page instead of popping this one.
    connect(m_back, &LinkLine::clicked, this,
            [] { Navigator::current().push(new NewLoginScreen); });
}

void NewForgetPassword::submit()
{
    if (!m_email->validate())
        return;
    Console::write(QStringLiteral("object"));
    foregtPassword(m_email->text());
}

void NewForgetPassword::foregtPassword(const QString& email)
{
    // email is captured by value, so the verification page gets the address that was submitted,
    // not whatever the field holds when the reply arrives.
    Account::sendCode(email, m_next, [email](const QJsonValue& code) {
        Navigator::current().push(new NewVerificationScreen(code, email));
    });
}
