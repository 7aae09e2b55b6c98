/*
 * Second recovery step: keeps the code that came back from the send-code request and the address,
 * and shows an OTP field, a resend line, Next and a link back to sign-in. Next needs a non-empty
 * entry, which varifiyOTP then compares with the kept code through Account::verifyCode. A match
 * pushes the change-password page for the address; no match leaves the page as it is.
 */
#include "DesktopScreen/NewVerificationScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "platform/Console.h"
#include "Widgets/Navigator.h"

#include <QVBoxLayout>

NewVerificationScreen::NewVerificationScreen(const QJsonValue& code, const QString& email)
    : DesktopAccountPage(QStringLiteral("Welcome Back"), QStringLiteral("Verification")),
      m_expected(code), m_emailAddress(email),
      m_code(new TextFormField(QStringLiteral("OTP"), QStringLiteral("Enter OTP"),
                               Rules::required(QStringLiteral("Please enter OTP.")))),
      m_next(new ActionButton(QStringLiteral("Next"))), m_resend(resendCodeLine()),
      m_back(backToLoginLink())
{
    m_code->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form()->addWidget(m_code);
    form()->addSpacing(10);
    form()->addWidget(m_resend);
    form()->addSpacing(10);
    form()->addWidget(m_next);
    form()->addSpacing(20);
    form()->addWidget(m_back);

    connect(m_next, &ActionButton::clicked, this, &NewVerificationScreen::submit);
    // The back link pushes a new sign-in page instead of popping back through the recovery pages.
    connect(m_back, &LinkLine::clicked, this,
            [] { Navigator::current().push(new NewLoginScreen); });
}

void NewVerificationScreen::submit()
{
    if (!m_code->validate())
        return;
    Console::write(QStringLiteral("object"));
    varifiyOTP(m_code->text());
}

void NewVerificationScreen::varifiyOTP(const QString& code)
{
    // The check is made against the code held since construction, with no request of its own.
    if (Account::verifyCode(m_expected, code))
        Navigator::current().push(new ChangePasswordScreen(m_emailAddress, 1));
}
