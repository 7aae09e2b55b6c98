// Hostile replies, one family: a reply body over the transport's limit. What the families share,
// and why they exist, is in support/HostileReplies.h.
#include "support/HostileReplies.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Session/Session.h"
#include "Widgets/EmptyListView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Hostile;

class TestHostileBodySize : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // A body over the transport's limit is a transport failure: nothing of it is kept.
    void bodyOverTheLimit_data()
    {
        QTest::addColumn<QByteArray>("padding");
        QTest::newRow("blanks before a list")
            << QByteArray(HttpTransport::kMaxReplyBytes + 1024, ' ');
        QTest::newRow("one long text")
            << "\"" + QByteArray(HttpTransport::kMaxReplyBytes, 'x') + "\",";
    }
    void bodyOverTheLimit()
    {
        QFETCH(QByteArray, padding);
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = "Windows";
        app.backend().onJson("/section-tests",
                             "[" + padding +
                                 json(QJsonObject{{"mocks", QJsonArray{test(1, "A")}}}) + "]");
        ConsoleCapture console;
        StallWatch watch;
        state<AllTestListProveder>().loadSectionTestList(5, "Full Mock", 0, 11);
        auto* list = push(app, new AllTestScreen);
        QTRY_VERIFY_WITH_TIMEOUT(console.contains("transport failure"), 20000);
        // The list stays as the load left it before its reply.
        QVERIFY(state<AllTestListProveder>().testList.isEmpty());
        QVERIFY(state<AllTestListProveder>().isLoading);
        QVERIFY(list->body()->emptyView()->isVisible());
        VERIFY_NO_STALL(watch, "while the body was refused");
    }
};

QTEST_MAIN(TestHostileBodySize)
#include "tst_hostilebodysize.moc"
