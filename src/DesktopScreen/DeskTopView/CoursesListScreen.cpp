#include "DesktopScreen/DeskTopView/CoursesListScreen.h"

CoursesListScreen::CoursesListScreen() : PlaceholderPage(QStringLiteral("Courses")) {}
