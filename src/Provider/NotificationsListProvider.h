#pragma once

#include "Provider/ChangeNotifier.h"

class NotificationsListProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void loadNotificationsList();
};
