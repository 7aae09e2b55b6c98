/*
 * Declares the sign-up page, with accessors that hand out each field, the button and the link. Its
 * mobile length constant is shared by the field's cap and by the mobile number rule in the source
 * file.
 */
#pragma once

#include "DesktopScreen/DesktopAccountPage.h"

class ActionButton;
class LinkLine;
class TextFormField;

// The desktop sign-up page. An accepted sign-up signs the student in at once and is always saved.
class NewSignUpScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    // The one mobile number length that the rule accepts, and the cap given to the field.
    static constexpr int kMobileLength = 10;

    NewSignUpScreen();

    TextFormField* firstNameField() const { return m_firstName; }
    TextFormField* lastNameField() const { return m_lastName; }
    TextFormField* emailField() const { return m_email; }
    TextFormField* passwordField() const { return m_password; }
    TextFormField* mobileField() const { return m_mobile; }
    ActionButton* signUpButton() const { return m_signUp; }
    LinkLine* loginLink() const { return m_login; }

    // Public, and it sends its arguments as given, without the checks that submit runs first.
    void registerUser(const QString& email, const QString& password, const QString& firstName,
                      const QString& lastName, const QString& mobile);

private:
    void submit();

    TextFormField* m_firstName;
    TextFormField* m_lastName;
    TextFormField* m_email;
    TextFormField* m_password;
    TextFormField* m_mobile;
    ActionButton* m_signUp;
    LinkLine* m_login;
};
