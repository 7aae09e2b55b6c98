#pragma once

#include "DesktopScreen/DesktopAccountPage.h"

class ActionButton;
class LinkLine;
class TextFormField;

// The first desktop recovery page: asks the back end to send a one-time code to the address.
class NewForgetPassword : public DesktopAccountPage {
    Q_OBJECT
public:
    NewForgetPassword();

    TextFormField* emailField() const { return m_email; }
    ActionButton* nextButton() const { return m_next; }
    LinkLine* backLink() const { return m_back; }

    void foregtPassword(const QString& email);

private:
    void submit();

    TextFormField* m_email;
    ActionButton* m_next;
    LinkLine* m_back;
};
