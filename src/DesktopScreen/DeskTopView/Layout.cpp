#include "DesktopScreen/DeskTopView/Layout.h"

LayoutScreen::LayoutScreen() : PlaceholderPage(QStringLiteral("Zentrova Student"))
{
}
