#include "DesktopScreen/NewLoginScreen.h"

NewLoginScreen::NewLoginScreen() : PlaceholderPage(QStringLiteral("Login"))
{
}
