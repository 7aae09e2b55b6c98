#pragma once

#include "Widgets/DialogPage.h"

class ElidedLabel;
class QLabel;
class QPushButton;

// "New Update": the back end's message and the way to the update page. An urgent update has no
// button that closes the dialog; "UPDATE NOW" leaves it open, so the page can be opened again.
class NewUpdateDialog : public DialogPage {
    Q_OBJECT
public:
    NewUpdateDialog(const QString& message, bool urgent, const QString& address,
                    QWidget* parent = nullptr);

    // The message wraps up to this many lines; a longer one ends in "…" and shows whole in the
    // label's tool tip.
    static constexpr int kMessageLines = 12;

    QLabel* messageLabel() const;
    // Null for an urgent update.
    QPushButton* ignoreButton() const { return m_ignore; }
    QPushButton* updateButton() const { return m_update; }

private:
    ElidedLabel* m_message;
    QPushButton* m_ignore = nullptr;
    QPushButton* m_update;
};
