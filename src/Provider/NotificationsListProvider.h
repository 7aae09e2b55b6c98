#pragma once

#include "Model/NotificationsModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

// The notices of the service. `count` is what the desktop bell shows: the number of rows of the
// last completed load, kept while a new load runs.
class NotificationsListProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<NotificationsModel> notifications;
    int count = 0;
    bool isLoading = false;

    void loadNotificationsList();
    void clearData();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
