#include "DesktopScreen/DeskTopView/SupportScreen.h"

SupportScreen::SupportScreen() : PlaceholderPage(QStringLiteral("Support")) {}
