/*
 * Builds the address page of phone recovery: a validated address field, NEXT and a link back to
 * sign-in. NEXT runs submit, which passes a valid address on to Account::sendCode, and the code
 * that call hands back goes, with the address, to a new VerificationScreen.
 */
#include "LoginScreen/ForegtPasswordScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "LoginScreen/LoginScreen.h"
#include "LoginScreen/VerificationScreen.h"
#include "Widgets/Navigator.h"

#include <QVBoxLayout>

ForegtPasswordScreen::ForegtPasswordScreen()
    : MobileAccountPage(QStringLiteral(":/assets/images/forget_img.JPG"),
                        QStringLiteral("FORGOT PASSWORD")),
      m_email(new TextFormField(QString(), QStringLiteral("Enter Your Email"),
                                Rules::email(QStringLiteral("Email is Required *"),
                                             QStringLiteral("Enter valid email id")))),
      m_next(new ActionButton(QStringLiteral("NEXT"))), m_back(backToLoginLink())
{
    m_email->setLeadingIcon(OutlineIcon::Mail);
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form()->addWidget(m_email);
    form()->addSpacing(10);
    form()->addWidget(m_next);
    form()->addSpacing(20);
    form()->addWidget(m_back);

    connect(m_next, &ActionButton::clicked, this, &ForegtPasswordScreen::submit);
    connect(m_back, &LinkLine::clicked, this, [] { Navigator::current().push(new LoginScreen); });
}

void ForegtPasswordScreen::submit()
{
    if (m_email->validate())
        foregtPassword2(m_email->text());
}

// The code is handed on unchanged as a JSON value, and the new page is pushed over this one rather
// than replacing it.
void ForegtPasswordScreen::foregtPassword2(const QString& email)
{
    Account::sendCode(email, m_next, [email](const QJsonValue& code) {
        Navigator::current().push(new VerificationScreen(code, email));
    });
}
