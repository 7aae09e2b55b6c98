#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

class TestOrderListProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsTheCustomerIdAndReadsTheOrders()
    {
        TestApp app;
        app.backend().onJson("/my-orders", testData("my-orders.json"));
        Session::studentId = 7;
        Session::customerId = 42;
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        QVERIFY(list.isLoading);
        QVERIFY(list.orders.isEmpty());
        QTRY_VERIFY(!list.isLoading);

        const RecordedRequest sent = app.backend().last("/my-orders");
        QCOMPARE(sent.fieldNames(), QStringList{"id"});
        QCOMPARE(sent.field("id"), QString("42"));
        QCOMPARE(list.orders.size(), 2);
        QCOMPARE(*list.orders.at(0).course->course_name, QString("Bank PO Complete"));
        QCOMPARE(*list.orders.at(0).course->full_price, QString("4999"));
        QCOMPARE(*list.orders.at(0).total_price, 5898);
        QVERIFY(!list.orders.at(1).course);
    }

    void aFailedLoadKeepsTheBusyFlag_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::newRow("amount as text") << ScriptedReply::json(R"([{"id":1,"subtotal":"499"}])");
        QTest::newRow("course as text") << ScriptedReply::json(R"([{"id":1,"course":"Quant"}])");
        QTest::newRow("object") << ScriptedReply::json(R"({"success":false})");
        QTest::newRow("transport failure") << ScriptedReply::dropped();
    }
    void aFailedLoadKeepsTheBusyFlag()
    {
        QFETCH(ScriptedReply, reply);
        TestApp app;
        app.backend().on("/my-orders", reply);
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        OrderListProvider& list = state<OrderListProvider>();
        list.loadAllOrderList();
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(list.isLoading);
        QVERIFY(list.orders.isEmpty());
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
