/*
 * Checks how NotificationsListProvider loads the notification list from the scripted back end. The
 * request carries only page 1, and the rows and count come from a JSON array. An unreadable or
 * unreachable reply keeps the count and leaves isLoading set, with the rows emptied. A reply to an
 * older overlapping load is dropped, and forgetStudentData clears everything. onJson and on script
 * every call to an endpoint, once only the next one.
 */
#include "support/TestApp.h"

#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"

#include <QSignalSpy>
#include <QTest>

class TestNotificationsListProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsOnlyThePageAndCountsTheRows()
    {
        TestApp app;
        app.backend().onJson("/notifications", testData("notifications.json"));
        NotificationsListProvider& list = state<NotificationsListProvider>();
        QSignalSpy changed(&list, &ChangeNotifier::changed);
        list.loadNotificationsList();
        // Both changes happen inside the call, before any reply: the rows are emptied, then the
        // busy flag is set.
        QVERIFY(list.isLoading);
        QCOMPARE(changed.count(), 2); // emptied, then busy
        QTRY_VERIFY(!list.isLoading);

        const RecordedRequest sent = app.backend().last("/notifications");
        QCOMPARE(sent.fieldNames(), QStringList{"page"});
        QCOMPARE(sent.field("page"), QString("1"));
        QCOMPARE(list.count, 3);
        QCOMPARE(list.notifications.size(), 3);
        QCOMPARE(*list.notifications.at(0).message, QString("First"));
        QCOMPARE(*list.notifications.at(2).message, QString("Third"));
        QVERIFY(!list.notifications.at(1).redirect_url);
    }

    // Each row is one way a reply can fail: a top-level object, an id given as text, an element
    // that is no object, or a connection the server drops.
    void aFailedLoadKeepsTheCountAndTheBusyFlag_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::newRow("object instead of array")
            << ScriptedReply::json(R"({"success":false,"message":"later"})");
        QTest::newRow("id as text") << ScriptedReply::json(R"([{"id":"1","message":"x"}])");
        QTest::newRow("element not an object") << ScriptedReply::json(R"(["x"])");
        QTest::newRow("transport failure") << ScriptedReply::dropped();
    }
    void aFailedLoadKeepsTheCountAndTheBusyFlag()
    {
        QFETCH(ScriptedReply, reply);
        TestApp app;
        NotificationsListProvider& list = state<NotificationsListProvider>();
        // A first good load sets the count to 3, so the failing load below can be seen keeping it.
        app.backend().once("/notifications", ScriptedReply::json(testData("notifications.json")));
        list.loadNotificationsList();
        QTRY_COMPARE(list.count, 3);

        app.backend().on("/notifications", reply);
        ConsoleCapture console;
        list.loadNotificationsList();
        QCOMPARE(list.count, 3); // the bell keeps its number while a load runs
        // A reply that cannot be read logs a line starting "requestBodyData: ", and a dropped call
        // logs "transport failure"; either shows the reply has been handled.
        QTRY_VERIFY(console.contains("requestBodyData: ") || console.contains("transport failure"));
        QVERIFY(app.settle());
        // No failure clears isLoading, and the rows emptied when the load began stay empty.
        QVERIFY(list.isLoading);
        QCOMPARE(list.count, 3);
        QVERIFY(list.notifications.isEmpty());
    }

    // The first reply is held, and waitFor makes sure its request reached the back end before the
    // second load starts, so the two truly overlap; only the second reply's single row may be
    // kept.
    void overlappingLoadsKeepOnlyTheNewestReply()
    {
        TestApp app;
        NotificationsListProvider& list = state<NotificationsListProvider>();
        app.backend().once("/notifications",
                           ScriptedReply::json(testData("notifications.json")).heldUntilReleased());
        app.backend().once("/notifications", ScriptedReply::json(R"([{"id":9,"message":"Only"}])"));
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        list.loadNotificationsList();
        QVERIFY(app.backend().waitFor("/notifications"));
        list.loadNotificationsList();
        QTRY_VERIFY(!list.isLoading);
        QCOMPARE(list.count, 1);
        QVERIFY(app.backend().release("/notifications"));
        QTRY_COMPARE(finished.count(), 2); // the older reply has arrived, and was dropped
        QCOMPARE(list.count, 1);
        QCOMPARE(list.notifications.size(), 1);
        QCOMPARE(*list.notifications.at(0).message, QString("Only"));
    }

    void forgetsTheRowsAndTheCount()
    {
        TestApp app;
        app.backend().onJson("/notifications", testData("notifications.json"));
        NotificationsListProvider& list = state<NotificationsListProvider>();
        list.loadNotificationsList();
        QTRY_COMPARE(list.count, 3);
        list.forgetStudentData();
        QCOMPARE(list.count, 0);
        QVERIFY(list.notifications.isEmpty() && !list.isLoading);
    }
};

QTEST_MAIN(TestNotificationsListProvider)
#include "tst_notificationslistprovider.moc"
