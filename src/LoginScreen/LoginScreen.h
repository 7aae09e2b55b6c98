#pragma once

#include "LoginScreen/MobileAccountPage.h"

class ActionButton;
class LinkLine;
class TextFormField;

// The phone sign-in page. It offers the last signed-in address and password, and its back action
// asks whether to end the application instead of leaving.
class LoginScreen : public MobileAccountPage {
    Q_OBJECT
public:
    LoginScreen();

    TextFormField* emailField() const { return m_email; }
    TextFormField* passwordField() const { return m_password; }
    ActionButton* loginButton() const { return m_login; }
    LinkLine* forgotPasswordLink() const { return m_forgot; }

    void loginUser(const QString& email, const QString& password);
    bool canPop() override;

private:
    void getLoginDetails();
    void submit();

    TextFormField* m_email;
    TextFormField* m_password;
    ActionButton* m_login;
    LinkLine* m_forgot;
};
