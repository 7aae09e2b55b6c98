/*
 * Loads the first page of notices into a list and keeps count, the bell's number, equal to its
 * size after each reply that reads; forgetStudentData voids any reply on its way and empties both.
 */
#include "Provider/NotificationsListProvider.h"

#include "platform/Console.h"
#include "platform/Platform.h"

void NotificationsListProvider::loadNotificationsList()
{
    // A sign-in starts this twice in a row; only the newest reply may fill the list, or the
    // rows and the bell's count would come twice.
    const int ticket = m_latest.start();
    // clearData empties the rows but leaves count, so the bell keeps the last number until a new
    // reply has been read.
    clearData();
    isLoading = true;
    notifyListeners();
    Platform::current().http().post("/notifications", Form{{"page", "1"}}, this,
                                    [this, ticket](const HttpResult& reply) {
                                        if (!m_latest.isCurrent(ticket))
                                            return;
                                        auto read = reply.list<NotificationsModel>();
                                        // A reply that does not read as notices changes nothing
                                        // more: the list stays empty and isLoading stays true.
                                        if (!read)
                                            return;
                                        notifications = std::move(*read);
                                        Console::write(QString::number(notifications.size()));
                                        count = int(notifications.size());
                                        isLoading = false;
                                        notifyListeners();
                                    });
}

void NotificationsListProvider::clearData()
{
    notifications.clear();
    notifyListeners();
}

void NotificationsListProvider::forgetStudentData()
{
    m_latest.start();
    notifications.clear();
    count = 0;
    isLoading = false;
    notifyListeners();
}
