#pragma once

#include "LoginScreen/AccountWidgets.h"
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

// The snack bar's text while one shows, otherwise empty.
inline QString snackBar()
{
    SnackBarHost& bars = Navigator::current().snackBars();
    return bars.isShowing() ? bars.text() : QString();
}

} // namespace AccountTest
