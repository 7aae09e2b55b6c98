#pragma once

#include "Widgets/OutlineIcons.h"

#include <QIcon>
#include <QLineEdit>
#include <QWidget>

#include <functional>

class ProgressCircle;
class QLabel;
class QPushButton;
class QStackedLayout;

// A text field of the account forms: an optional label above, the field, and below it the
// message of its rule once the form was validated. Enter moves on to the next control.
class TextFormField : public QWidget {
    Q_OBJECT
public:
    // Gives the message of the first rule the text breaks, or an empty text when it passes.
    using Rule = std::function<QString(const QString&)>;

    TextFormField(const QString& label, const QString& hint, Rule rule, QWidget* parent = nullptr);

    void setRule(Rule rule) { m_rule = std::move(rule); }

    QLineEdit* edit() const { return m_edit; }
    QString text() const { return m_edit->text(); }
    void setText(const QString& text) { m_edit->setText(text); }

    // A grey outline icon before the text, as the eye after it.
    void setLeadingIcon(OutlineIcon icon);
    // An eye at the end that shows and hides the text; the text starts hidden.
    void addVisibilityToggle();
    bool isObscured() const { return m_edit->echoMode() == QLineEdit::Password; }
    void toggleObscured();
    // At most `count` characters, with "n/count" under the field.
    void limitLength(int count);

    // Runs the rule and shows its message; true when the text passes.
    bool validate();
    QString errorText() const;

private:
    void updateCounter();

    QLineEdit* m_edit;
    QLabel* m_error;
    QLabel* m_counter = nullptr;
    QAction* m_eye = nullptr;
    Rule m_rule;
};

// Validates every field, so that each shows its own message; true when all pass.
bool validateAll(const QList<TextFormField*>& fields);

// The full-width navy action button of the account pages; a progress circle stands in its place
// while the page is busy.
class ActionButton : public QWidget {
    Q_OBJECT
public:
    explicit ActionButton(const QString& label, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const;
    QPushButton* button() const { return m_button; }

Q_SIGNALS:
    void clicked();

private:
    QStackedLayout* m_stack;
    QPushButton* m_button;
    ProgressCircle* m_progress;
};

// A line of text that acts as one link: a lead in one colour, the link word in another, and an
// optional icon before them.
class LinkLine : public QWidget {
    Q_OBJECT
public:
    LinkLine(const QString& lead, const QString& link, const QColor& leadColor,
             const QColor& linkColor, int pixelSize, bool bold, QWidget* parent = nullptr);

    void setIcon(const QIcon& icon, int size);
    QString text() const;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_icon;
    QLabel* m_lead;
    QLabel* m_link;
};

// "BACK TO LOGIN" with its arrow, in navy.
LinkLine* backToLoginLink(QWidget* parent = nullptr);

// "DIDN'T RECEIVE OTP ? RESEND" of the code pages. It sends nothing: a new code takes a new
// request from the first recovery page.
LinkLine* resendCodeLine(QWidget* parent = nullptr);

// The messages of the account forms' rules.
namespace Rules {
// Empty gives `required`; otherwise a text that is no e-mail address gives `invalid`.
TextFormField::Rule email(const QString& required, const QString& invalid);
// Empty gives `required`; 1 to 5 characters give "Password should be atleast 6 characters".
TextFormField::Rule password(const QString& required);
// Empty gives `required`.
TextFormField::Rule required(const QString& message);
} // namespace Rules
