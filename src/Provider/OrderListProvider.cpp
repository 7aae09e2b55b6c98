#include "Provider/OrderListProvider.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

void OrderListProvider::loadAllOrderList()
{
    // The menu entry can be used again before the first answer came; the newest answer counts.
    const int ticket = m_latest.start();
    clearData();
    isLoading = true;
    notifyListeners();
    const Form form{{"id", QString::number(Session::customerId)}};
    // The address is written once as text and once more by the transport, as it goes out.
    Console::write(Platform::current().http().apiBaseUrl() + QStringLiteral("/my-orders"));
    Platform::current().http().post("/my-orders", form, this,
                                    [this, ticket](const HttpResult& reply) {
                                        if (!m_latest.isCurrent(ticket))
                                            return;
                                        // Both ways here are the student's taps on "My Courses".
                                        if (reply.isTransportFailure()) {
                                            Navigator::current().showUnreachable();
                                            return;
                                        }
                                        // The orders read before a bad one stay, and the
                                        // load stays busy.
                                        const auto rows = reply.array();
                                        if (!rows || !JsonReader::appendRows(orders, *rows))
                                            return;
                                        Console::write(QString::number(orders.size()));
                                        isLoading = false;
                                        notifyListeners();
                                    });
}

void OrderListProvider::clearData()
{
    orders.clear();
    notifyListeners();
}

void OrderListProvider::forgetStudentData()
{
    m_latest.start();
    orders.clear();
    isLoading = false;
    notifyListeners();
}
