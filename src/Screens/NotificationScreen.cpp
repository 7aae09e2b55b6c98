#include "Screens/NotificationScreen.h"

#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"

NotificationScreen::NotificationScreen() : PlaceholderPage(QStringLiteral("Notifications"))
{
    auto& list = state<NotificationsListProvider>();
    showBusyOf(list, [&list] { return list.isLoading; });
}
