#pragma once

#include "DesktopScreen/DesktopAccountPage.h"

class ActionButton;
class LinkLine;
class TextFormField;

// Sets a new password for an e-mail address. Opened from the frame's profile menu (flag 0) and
// at the end of the recovery road (flag 1), which decides the page that follows a success.
class ChangePasswordScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    explicit ChangePasswordScreen(const QString& email, int flag);

    int flag() const { return m_flag; }
    TextFormField* emailField() const { return m_email; }
    TextFormField* passwordField() const { return m_password; }
    ActionButton* nextButton() const { return m_next; }
    LinkLine* backLink() const { return m_back; }
    // Opened from the frame, the page can be left back to it; none on the recovery road.
    AppBar* backBar() const { return m_backBar; }

    void resetPassword(const QString& email, const QString& password);

private:
    void submit();

    int m_flag;
    TextFormField* m_email;
    TextFormField* m_password;
    ActionButton* m_next;
    LinkLine* m_back;
    AppBar* m_backBar = nullptr;
};
