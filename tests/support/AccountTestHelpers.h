#pragma once

#include "support/Waits.h"

#include "Account/AccountWidgets.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// Driving the account forms the way a student does.
namespace AccountTest {

inline void type(TextFormField* field, const QString& text)
{
    field->edit()->clear();
    QTest::keyClicks(field->edit(), text);
}

inline void press(ActionButton* button)
{
    QTest::mouseClick(button->button(), Qt::LeftButton);
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

inline QAction* eye(TextFormField* field)
{
    return field->edit()->findChild<QAction*>(QStringLiteral("visibilityToggle"));
}

// Fills in a sign-in page of either look and presses its button.
template <typename LoginPage>
void signIn(LoginPage* page, const QString& email = QStringLiteral("asha@zentrova.example"),
            const QString& password = QStringLiteral("secret1"))
{
    type(page->emailField(), email);
    type(page->passwordField(), password);
    press(page->loginButton());
}

// Opens the first recovery page of either look, sends `email` and gives the code page that the
// reply opens; null when none opens.
template <typename ForgetPage, typename CodePage> CodePage* askForCode(const QString& email)
{
    auto* page = new ForgetPage;
    Navigator::current().push(page);
    type(page->emailField(), email);
    press(page->nextButton());
    if (!QTest::qWaitFor([] { return Navigator::current().topAs<CodePage>(); }, kRestMs))
        return nullptr;
    return Navigator::current().topAs<CodePage>();
}

// The snack bar's text while one shows, otherwise empty.
inline QString snackBar()
{
    SnackBarHost& bars = Navigator::current().snackBars();
    return bars.isShowing() ? bars.text() : QString();
}

} // namespace AccountTest
