#include "DesktopScreen/ChangePasswordScreen.h"

ChangePasswordScreen::ChangePasswordScreen(const QString& email, int flag) : PlaceholderPage(QStringLiteral("Change Password"))
{
    Q_UNUSED(email);
    Q_UNUSED(flag);
}
