#pragma once

#include "Widgets/DialogPage.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The "Search" dialog: one field of at most two lines, "No" and "Yes". A tap outside does not
// close it. "Yes" with an empty field says "Please enter " under it and stays open.
class PdfSearchDialog : public DialogPage {
    Q_OBJECT
public:
    static constexpr auto kEmptyFieldText = "Please enter ";

    // `text` is what the field starts with; `edited` hears every change of it, so that the typed
    // text outlives the dialog; `onSearch` runs with the text after "Yes".
    PdfSearchDialog(const QString& text, std::function<void(const QString&)> edited,
                    std::function<void(const QString&)> onSearch, QWidget* parent = nullptr);

    QPlainTextEdit* field() const { return m_field; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void accept();

    QPlainTextEdit* m_field;
    QLabel* m_error;
    QPushButton* m_no;
    QPushButton* m_yes;
    std::function<void(const QString&)> m_onSearch;
};
