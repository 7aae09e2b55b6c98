#include "Screens/CoursesScreen.h"

CoursesScreen::CoursesScreen(const QString& title)
    : PlaceholderPage(title + QStringLiteral(" Courses"))
{
}
