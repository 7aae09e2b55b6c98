#include "DesktopScreen/DeskTopView/AllTestScreen.h"

AllTestScreen::AllTestScreen() : PlaceholderPage(QStringLiteral("Tests"))
{
}
