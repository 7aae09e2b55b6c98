#pragma once

#include "LoginScreen/MobileAccountPage.h"

#include <QJsonValue>

class ActionButton;
class LinkLine;
class TextFormField;

// The second phone recovery page: compares the typed code with the one the back end sent, here on
// the device, and then asks for the new password.
class VerificationScreen : public MobileAccountPage {
    Q_OBJECT
public:
    // `code` is the reply's "otp" exactly as it came.
    VerificationScreen(const QJsonValue& code, const QString& email);

    TextFormField* codeField() const { return m_code; }
    ActionButton* nextButton() const { return m_next; }
    LinkLine* resendLine() const { return m_resend; }
    LinkLine* backLink() const { return m_back; }

    void varifiyOTP(const QString& code);

private:
    void submit();

    QJsonValue m_expected;
    QString m_emailAddress;
    TextFormField* m_code;
    ActionButton* m_next;
    LinkLine* m_resend;
    LinkLine* m_back;
};
