#pragma once

#include "Widgets/DialogPage.h"

class QLabel;
class QPushButton;

// "New Update": the back end's message and the way to the update page. An urgent update has no
// button that closes the dialog; "UPDATE NOW" leaves it open, so the page can be opened again.
class NewUpdateDialog : public DialogPage {
    Q_OBJECT
public:
    NewUpdateDialog(const QString& message, bool urgent, const QString& address,
                    QWidget* parent = nullptr);

    QLabel* messageLabel() const { return m_message; }
    // Null for an urgent update.
    QPushButton* ignoreButton() const { return m_ignore; }
    QPushButton* updateButton() const { return m_update; }

private:
    QLabel* m_message;
    QPushButton* m_ignore = nullptr;
    QPushButton* m_update;
};
