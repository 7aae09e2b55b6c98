#pragma once

#include "LoginScreen/MobileAccountPage.h"

class ActionButton;
class LinkLine;
class TextFormField;

// The last phone recovery page: the new password, typed twice, for the address of the road.
class NewPasswordScreen : public MobileAccountPage {
    Q_OBJECT
public:
    explicit NewPasswordScreen(const QString& email);

    TextFormField* emailField() const { return m_email; }
    TextFormField* passwordField() const { return m_password; }
    TextFormField* confirmationField() const { return m_confirmation; }
    ActionButton* saveButton() const { return m_save; }
    LinkLine* backLink() const { return m_back; }

    void resetPassword(const QString& email, const QString& password);

private:
    void submit();

    TextFormField* m_email;
    TextFormField* m_password;
    TextFormField* m_confirmation;
    ActionButton* m_save;
    LinkLine* m_back;
};
