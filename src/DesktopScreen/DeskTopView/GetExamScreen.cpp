#include "DesktopScreen/DeskTopView/GetExamScreen.h"

GetExamScreen::GetExamScreen() : PlaceholderPage(QStringLiteral("Exam Categories"))
{
}
