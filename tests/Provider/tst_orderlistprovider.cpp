/*
 * Checks how OrderListProvider loads the student's orders, with the request sending the customer
 * id alone. Fields are read, including a nested course and fractional amounts, and the newest of
 * two overlapping loads decides. A failed load leaves isLoading set and keeps the orders read
 * before an unreadable one. Only a failed connection shows the unreachable snack bar, and
 * forgetStudentData empties the list and clears the flag.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

class TestOrderListProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsTheCustomerIdAndReadsTheOrders()
    {
        TestApp app;
        app.backend().onJson("/my-orders", testData("my-orders.json"));
        // Both ids are set so the request can be seen to carry 42 under "id" and nothing of the
        // student id 7.
        Session::studentId = 7;
        Session::customerId = 42;
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        // The flag and the emptied list are in place as soon as the call returns, before any
        // reply.
        QVERIFY(list.isLoading);
        QVERIFY(list.orders.isEmpty());
        QTRY_VERIFY(!list.isLoading);

        const RecordedRequest sent = app.backend().last("/my-orders");
        QCOMPARE(sent.fieldNames(), QStringList{"id"});
        QCOMPARE(sent.field("id"), QString("42"));
        QCOMPARE(list.orders.size(), 2);
        QCOMPARE(*list.orders.at(0).course->course_name, QString("Bank PO Complete"));
        QCOMPARE(*list.orders.at(0).course->full_price, QString("4999"));
        QCOMPARE(*list.orders.at(0).total_price, 5898.0);
        // The fixture's second order has no course; it is read as an empty optional rather than
        // failing the list.
        QVERIFY(!list.orders.at(1).course);
    }

    // An 18 per cent tax is seldom a whole amount; such an order is read, not the whole list lost.
    void amountsMayCarryAFraction()
    {
        TestApp app;
        app.backend().onJson(
            "/my-orders",
            R"([{"id":57,"subtotal":4999,"tax_price":899.82,"total_price":5898.82,"area_mocks":40}])");
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        QTRY_VERIFY(!list.isLoading);
        QCOMPARE(list.orders.size(), 1);
        QCOMPARE(*list.orders.at(0).tax_price, 899.82);
        QCOMPARE(*list.orders.at(0).total_price, 5898.82);
        QCOMPARE(*list.orders.at(0).area_mocks, 40);
    }

    void theNewestOfTwoOverlappingLoadsDecides()
    {
        TestApp app;
        // The first reply waits until released, and waitFor below ensures its request is under way
        // before the second load starts.
        app.backend().once("/my-orders",
                           ScriptedReply::json(R"([{"id":1},{"id":2}])").heldUntilReleased());
        app.backend().once("/my-orders", ScriptedReply::json(R"([{"id":3}])"));
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        QVERIFY(app.backend().waitFor("/my-orders"));
        list.loadAllOrderList();
        QTRY_VERIFY(!list.isLoading);
        QCOMPARE(list.orders.size(), 1);
        QVERIFY(app.backend().release("/my-orders"));
        QVERIFY(app.settle());
        // The older answer, come late, neither replaces nor joins the newer one.
        QCOMPARE(list.orders.size(), 1);
        QCOMPARE(*list.orders.at(0).id, 3);
        QVERIFY(!list.isLoading);
    }

    // kept is how many orders remain after the failure, and unreachable says whether the
    // connection itself failed. A text amount, a text course or a fractional area_mocks fails the
    // first order, so none are kept. In "second order unreadable", order 1 is read before order
    // 2's text total_price fails, leaving 1.
    void aFailedLoadKeepsTheBusyFlag_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<int>("kept");
        QTest::newRow("amount as text")
            << ScriptedReply::json(R"([{"id":1,"subtotal":"499"}])") << false << 0;
        QTest::newRow("course as text")
            << ScriptedReply::json(R"([{"id":1,"course":"Quant"}])") << false << 0;
        QTest::newRow("count with a fraction")
            << ScriptedReply::json(R"([{"id":1,"area_mocks":2.5}])") << false << 0;
        QTest::newRow("object") << ScriptedReply::json(R"({"success":false})") << false << 0;
        // The orders before the bad one stay.
        QTest::newRow("second order unreadable")
            << ScriptedReply::json(R"([{"id":1},{"id":2,"total_price":"5898"}])") << false << 1;
        QTest::newRow("transport failure") << ScriptedReply::dropped() << true << 0;
    }
    void aFailedLoadKeepsTheBusyFlag()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(bool, unreachable);
        QFETCH(int, kept);
        TestApp app;
        app.backend().on("/my-orders", reply);
        // The spy counts handled replies whatever their outcome, so each row waits for exactly
        // one.
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(list.isLoading);
        QCOMPARE(list.orders.size(), kept);
        // The student asked for the orders: a request that reached no one says so.
        QCOMPARE(app.navigator().snackBars().isShowing(), unreachable);
        if (unreachable)
            QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
    }

    void forgetsTheOrders()
    {
        TestApp app;
        app.backend().onJson("/my-orders", testData("my-orders.json"));
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        QTRY_VERIFY(!list.isLoading);
        list.forgetStudentData();
        QVERIFY(list.orders.isEmpty() && !list.isLoading);
    }
};

QTEST_MAIN(TestOrderListProvider)
#include "tst_orderlistprovider.moc"
