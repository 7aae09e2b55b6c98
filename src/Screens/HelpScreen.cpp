#include "Screens/HelpScreen.h"

HelpScreen::HelpScreen() : PlaceholderPage(QStringLiteral("Help")) {}
