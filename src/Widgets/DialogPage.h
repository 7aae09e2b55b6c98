#pragma once

#include "Widgets/Page.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A dialog as an entry of the navigation stack: a dimmed layer over the page below with a
// white card in its middle.
class DialogPage : public Page {
    Q_OBJECT
public:
    explicit DialogPage(QWidget* parent = nullptr);

    bool isOverlay() const override { return true; }

    // A raised dialog button: white text on a navy fill.
    static void styleRaised(QPushButton* button);

    // The button that Return and Enter press while the focus is in the dialog: on the dialog
    // itself or on a field that leaves Return alone. A focused button takes the key itself, and a
    // field that uses Return (a text of several lines) keeps it.
    void setMainButton(QAbstractButton* button) { m_main = button; }
    QAbstractButton* mainButton() const { return m_main; }

    // Whether a tap on the dimmed layer outside the card closes the dialog, as `dismiss` does.
    // Off unless asked for: most dialogs stay until one of their buttons is pressed.
    void setClosesOnTapOutside(bool closes) { m_closesOnTapOutside = closes; }

    // Closes the dialog without any of its buttons.
    virtual void dismiss();

protected:
    QWidget* card() const { return m_card; }
    QVBoxLayout* cardLayout() const { return m_cardLayout; }
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isOutsideCard(const QMouseEvent* event) const;

    QWidget* m_card;
    QVBoxLayout* m_cardLayout;
    QPointer<QAbstractButton> m_main;
    bool m_closesOnTapOutside = false;
    // A tap is a press and a release both outside the card.
    bool m_pressedOutside = false;
};

// The confirmation dialog: a title, a text, and the buttons "No" and "Yes". "No" closes the
// dialog unless the caller gives it something else to do; "Yes" runs the caller's action and
// leaves closing to it. "Yes" is the main button.
class ConfirmDialog : public DialogPage {
    Q_OBJECT
public:
    ConfirmDialog(const QString& title, const QString& text, std::function<void()> onYes,
                  std::function<void()> onNo = {}, QWidget* parent = nullptr);

    // The application's exit question, the same wherever back would leave the application:
    // "Yes" ends the process; "No", a tap beside it and the system back keep the page.
    static ConfirmDialog* exitApp();

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    // "No" and "Yes" as raised buttons instead of flat text.
    void raiseButtons();

    // A confirmation closed without a button is answered "No".
    void dismiss() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerNo();
    void fitTitle();

    QLabel* m_title;
    QPushButton* m_no;
    QPushButton* m_yes;
    std::function<void()> m_onNo;
};
