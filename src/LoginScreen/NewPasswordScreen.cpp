/*
 * Builds the last recovery page and sends the reset. The address from verification is shown
 * read-only, the new password is typed twice, and SAVE posts "/reset-password" once all three
 * fields pass. The reply picks one of three snack bars, and only an accepted reset returns to the
 * sign-in page.
 */
#include "LoginScreen/NewPasswordScreen.h"

#include "Account/AccountRequest.h"
#include "Account/AccountWidgets.h"
#include "LoginScreen/LoginScreen.h"
#include "platform/Console.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QVBoxLayout>

namespace {
// The snack bar colour for a reply whose "success" is exactly false.
const QColor kRefusalBlue = Theme::argb(0xFF2A4255);
} // namespace

NewPasswordScreen::NewPasswordScreen(const QString& email)
    : MobileAccountPage(QStringLiteral(":/assets/images/new_pass1.JPG"),
                        QStringLiteral("RESET PASSWORD")),
      m_email(new TextFormField(QString(), QStringLiteral("name@example.com"),
                                Rules::email(QStringLiteral("Email is Required *"),
                                             QStringLiteral("Enter valid email id")))),
      // The same length rule as the login page, or the new password could never be used there.
      m_password(new TextFormField(QString(), QStringLiteral("Enter your new password"),
                                   Rules::password(QStringLiteral("Please enter new password")))),
      m_confirmation(new TextFormField(QString(), QStringLiteral("Confirm Your Password"), {})),
      m_save(new ActionButton(QStringLiteral("SAVE"))), m_back(backToLoginLink())
{
    m_email->setLeadingIcon(OutlineIcon::Mail);
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // The address is fixed to the one the code was sent to, but it still goes through the email
    // rule on SAVE.
    m_email->edit()->setReadOnly(true);
    m_email->setText(email);
    m_password->setLeadingIcon(OutlineIcon::Asterisk);
    m_password->edit()->setEchoMode(QLineEdit::Password);
    m_confirmation->setLeadingIcon(OutlineIcon::CheckCircle);
    m_confirmation->edit()->setEchoMode(QLineEdit::Password);
    // The rule reads the password field at the moment of validation, so a password changed after
    // the confirmation was typed is still compared. For example, "abc123" against "abc124" gives
    // the mismatch text; an empty result means the field passes.
    m_confirmation->setRule([this](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Please re-enter new password");
        return text != m_password->text() ? QStringLiteral("New and confirm password mismatched")
                                          : QString();
    });

    form()->addWidget(m_email);
    form()->addWidget(m_password);
    form()->addWidget(m_confirmation);
    form()->addSpacing(10);
    form()->addWidget(m_save);
    form()->addSpacing(20);
    form()->addWidget(m_back);

    connect(m_save, &ActionButton::clicked, this, &NewPasswordScreen::submit);
    connect(m_back, &LinkLine::clicked, this, [] { Navigator::current().push(new LoginScreen); });
}

void NewPasswordScreen::submit()
{
    if (!validateAll({m_email, m_password, m_confirmation})) {
        Console::write(QStringLiteral("Not Validated"));
        return;
    }
    resetPassword(m_email->text(), m_password->text());
    Console::write(QStringLiteral("Validated"));
}

void NewPasswordScreen::resetPassword(const QString& email, const QString& password)
{
    // The new password is kept in the session before sending, whatever the reply turns out to be.
    Session::newPassword = password;
    m_save->setBusy(true);
    const Form form = {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    Account::post(QStringLiteral("/reset-password"), form, Account::ConsoleStyle::Bare, this,
                  [this](const std::optional<Account::Reply>& reply) {
                      // The button is released first, so every outcome, including no answer at
                      // all, leaves it usable again.
                      m_save->setBusy(false);
                      if (!reply) {
                          Console::write(QStringLiteral("catch some data"));
                          return;
                      }
                      // Any status other than 200 ends here silently, with the button already
                      // released.
                      if (!reply->isOk())
                          return;
                      const QJsonValue success = reply->body.value(QStringLiteral("success"));
                      if (reply->succeeded()) {
                          Navigator::current().showSnackBar(reply->shown(QStringLiteral("data")));
                          Navigator::current().push(new LoginScreen);
                      } else if (success == QJsonValue(false)) {
                          Navigator::current().showSnackBar(reply->shown(QStringLiteral("data")),
                                                            kRefusalBlue, Qt::black);
                      } else {
                          Navigator::current().showSnackBar(
                              QStringLiteral("Something Went to Be Wrong "));
                      }
                  });
}
