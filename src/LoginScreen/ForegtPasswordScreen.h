#pragma once

#include "LoginScreen/MobileAccountPage.h"

class ActionButton;
class LinkLine;
class TextFormField;

// The first phone recovery page: asks the back end to send a one-time code to the address.
class ForegtPasswordScreen : public MobileAccountPage {
    Q_OBJECT
public:
    ForegtPasswordScreen();

    TextFormField* emailField() const { return m_email; }
    ActionButton* nextButton() const { return m_next; }
    LinkLine* backLink() const { return m_back; }

    void foregtPassword2(const QString& email);

private:
    void submit();

    TextFormField* m_email;
    ActionButton* m_next;
    LinkLine* m_back;
};
