#include "Provider/NotificationsListProvider.h"

void NotificationsListProvider::loadNotificationsList()
{
}
