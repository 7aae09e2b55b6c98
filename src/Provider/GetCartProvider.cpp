#include "Provider/GetCartProvider.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"

void GetCartProvider::loadCartDetails()
{
    const int ticket = m_latest.start();
    clearData();
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)}};
    Platform::current().http().post(
        "/get-cart", form, this, [this, ticket](const HttpResult& reply) {
            if (!m_latest.isCurrent(ticket))
                return;
            // The rows read before a bad one stay; the totals are left as they were.
            const auto rows = reply.array();
            if (!rows || !JsonReader::appendRows(cartList, *rows))
                return;
            Console::write(QString::number(cartList.size()));
            if (!cartList.isEmpty())
                Console::write("NewCheck:  " + jsonText(cartList.first().full_price));
            if (!calculation_total())
                return;
            notifyListeners();
        });
}

bool GetCartProvider::calculation_total()
{
    Console::write("ok1");
    // Summed aside first: a price that cannot be read must not leave a total of half the cart.
    double sum = 0;
    for (const GetCartModel& row : cartList) {
        const QString price = row.course ? row.course->full_price.value_or(QString()) : QString();
        bool ok = false;
        const double value = price.toDouble(&ok);
        if (!ok) {
            Console::write("Invalid double: " + price);
            return false;
        }
        sum += value;
    }
    subtotal = sum;
    const double tax = sum * taxPercent / 100.0;
    // Written with every digit: six significant ones would print 15338.82 as 15338.8.
    Console::write("taxPrice: " + jsonText(QJsonValue(tax)));
    total = sum + tax;
    Console::write("total_amount:  " + jsonText(QJsonValue(total)));
    notifyListeners();
    return true;
}

void GetCartProvider::clearData()
{
    cartList.clear();
    notifyListeners();
}

void GetCartProvider::forgetStudentData()
{
    m_latest.start();
    cartList.clear();
    total = 0;
    subtotal = 0;
    notifyListeners();
}
