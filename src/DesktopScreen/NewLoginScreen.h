#pragma once

#include "DesktopScreen/DesktopAccountPage.h"

class ActionButton;
class LinkLine;
class QCheckBox;
class TextFormField;

// The desktop sign-in page. A ticked "Keep me logged in" saves the session for the next start.
class NewLoginScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    NewLoginScreen();

    TextFormField* emailField() const { return m_email; }
    TextFormField* passwordField() const { return m_password; }
    QCheckBox* keepLoggedIn() const { return m_keep; }
    ActionButton* loginButton() const { return m_login; }
    LinkLine* forgotPasswordLink() const { return m_forgot; }
    LinkLine* signUpLink() const { return m_signUp; }

    void loginUser(const QString& email, const QString& password);

    // The way in is never left by back: after Log Out, what lies beneath is the frame of the
    // student who just left.
    bool canPop() override { return false; }

private:
    void submit();

    TextFormField* m_email;
    TextFormField* m_password;
    QCheckBox* m_keep;
    ActionButton* m_login;
    LinkLine* m_forgot;
    LinkLine* m_signUp;
};
