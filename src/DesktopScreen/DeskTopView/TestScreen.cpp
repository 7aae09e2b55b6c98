#include "DesktopScreen/DeskTopView/TestScreen.h"

TestScreen::TestScreen() : PlaceholderPage(QStringLiteral("Sections"))
{
}
