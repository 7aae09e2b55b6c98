#include "DesktopScreen/DeskTopView/BlogScreen.h"

BlogScreen::BlogScreen() : PlaceholderPage(QStringLiteral("Blog")) {}
