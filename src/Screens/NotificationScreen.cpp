#include "Screens/NotificationScreen.h"

NotificationScreen::NotificationScreen() : PlaceholderPage(QStringLiteral("Notifications"))
{
}
