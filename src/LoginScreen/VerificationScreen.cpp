/*
 * Builds the code page of phone recovery and keeps the code the back end sent and the address for
 * the next step. NEXT needs a non-empty code, then Account::verifyCode compares it with the kept
 * value, and only a match pushes NewPasswordScreen with the address.
 */
#include "LoginScreen/VerificationScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "LoginScreen/LoginScreen.h"
#include "LoginScreen/NewPasswordScreen.h"
#include "Widgets/Navigator.h"

#include <QVBoxLayout>

VerificationScreen::VerificationScreen(const QJsonValue& code, const QString& email)
    : MobileAccountPage(QStringLiteral(":/assets/images/verification1.JPG"),
                        QStringLiteral("VERIFY OTP")),
      m_expected(code), m_emailAddress(email),
      m_code(new TextFormField(QString(), QStringLiteral("Enter OTP"),
                               Rules::required(QStringLiteral("Please enter OTP.")))),
      m_next(new ActionButton(QStringLiteral("NEXT"))), m_resend(resendCodeLine()),
      m_back(backToLoginLink())
{
    m_code->setLeadingIcon(OutlineIcon::Asterisk);
    m_code->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form()->addWidget(m_code);
    form()->addWidget(m_resend);
    form()->addSpacing(10);
    form()->addWidget(m_next);
    form()->addSpacing(20);
    form()->addWidget(m_back);

    connect(m_next, &ActionButton::clicked, this, &VerificationScreen::submit);
    connect(m_back, &LinkLine::clicked, this, [] { Navigator::current().push(new LoginScreen); });
}

void VerificationScreen::submit()
{
    if (m_code->validate())
        varifiyOTP(m_code->text());
}

void VerificationScreen::varifiyOTP(const QString& code)
{
    // A mismatch pushes nothing from here, so this page stays showing.
    if (Account::verifyCode(m_expected, code))
        Navigator::current().push(new NewPasswordScreen(m_emailAddress));
}
