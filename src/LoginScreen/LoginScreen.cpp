#include "LoginScreen/LoginScreen.h"

LoginScreen::LoginScreen() : PlaceholderPage(QStringLiteral("Login")) {}
