/*
 * Qt Test cases for NotificationScreen and the desktop frame's notification bell. Each test uses a
 * fresh TestApp and scripts the "/notifications" reply, which is a bare JSON array. It starts
 * NotificationsListProvider's load and waits for isLoading to clear before reading the rows the
 * lazy list has made. The checks cover row order and margins in the desktop and phone looks, lazy
 * row building, how created_at is shown under a fixed time zone, which redirect addresses a tap
 * opens, the loading and empty states, and the bell's badge across successful, dropped and empty
 * loads.
 */
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "MyApp.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Notifications/NotificationRow.h"
#include "Screens/NotificationScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <ctime>

namespace {

QList<NotificationRow*> rows(NotificationScreen* page)
{
    QList<NotificationRow*> out;
    for (QWidget* w : page->list()->madeRows())
        out << static_cast<NotificationRow*>(w);
    return out;
}

// The order is: script the reply, start the load, push the page, then wait. The page is therefore
// built while the load may still be running.
NotificationScreen* openWith(TestApp& app, const QByteArray& reply)
{
    app.backend().onJson("/notifications", reply);
    state<NotificationsListProvider>().loadNotificationsList();
    auto* page = new NotificationScreen;
    app.navigator().push(page);
    if (!QTest::qWaitFor([] { return !state<NotificationsListProvider>().isLoading; }, kRestMs))
        qWarning("the notices did not load");
    return page;
}

} // namespace

class TestNotificationScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The zone is set for the whole run, and tzset makes the C library read it. The POSIX form
    // "IST-5:30" means local time is UTC + 5:30, which fixes the expected dates below.
    void initTestCase()
    {
        // A device five and a half hours ahead of UTC.
        qputenv("TZ", "IST-5:30");
        tzset();
    }

    void rowsInReplyOrderInBothLooks_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::newRow("desktop 1366") << "Windows" << 1366;
        QTest::newRow("phone 360") << "Android" << 360;
        QTest::newRow("phone 412") << "iOS" << 412;
    }
    void rowsInReplyOrderInBothLooks()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(width, 768);
        NotificationScreen* page = openWith(app, testData("notifications.json"));
        QCOMPARE(page->appBar()->title(), QString("Notifications"));
        QVERIFY(page->appBar()->backButton()->isVisible());
        // Only "Windows" gives the desktop look; "iOS" is treated as a phone like "Android".
        QCOMPARE(page->desktopLook(), device == "Windows");
        QTRY_COMPARE(rows(page).size(), 3);
        const QList<NotificationRow*> shown = rows(page);
        QCOMPARE(shown[0]->messageText(), QString("First"));
        QCOMPARE(shown[2]->messageText(), QString("Third"));
        // Rows begin at kDesktopMargin in the desktop look and at 0 on a phone, and each lies
        // whole inside the page.
        const int margin = device == "Windows" ? NotificationScreen::kDesktopMargin : 0;
        for (NotificationRow* row : shown) {
            const QRect box(row->mapTo(page, QPoint(0, 0)), row->size());
            QCOMPARE(box.left(), margin);
            QVERIFY(page->rect().contains(box));
        }
        QVERIFY(!page->emptyView()->isVisible());
    }

    void aThousandNoticesMakeOnlyTheRowsInSight()
    {
        TestApp app;
        app.root().resize(1366, 768);
        QJsonArray many;
        for (int i = 0; i < 1000; ++i)
            many.append(QJsonObject{{"id", i},
                                    {"message", QStringLiteral("Notice %1").arg(i)},
                                    {"created_at", "2025-03-09T06:30:00Z"}});
        // 1000 notices, of which fewer than 40 rows may be built.
        NotificationScreen* page = openWith(app, QJsonDocument(many).toJson());
        QCOMPARE(page->list()->count(), 1000);
        QTRY_VERIFY(!rows(page).isEmpty());
        QVERIFY(rows(page).size() < 40);
    }

    void aUtcTimeShowsInLocalTime_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("shown");
        // 09:37 UTC + 5:30 = 15:07, shown as 03:07 PM. In the next row, 10:07 at +06:00 is 04:07
        // UTC, and 04:07 + 5:30 = 09:37 AM. A time with no zone is shown unchanged, and text that
        // is not a date gives an empty string.
        QTest::newRow("UTC") << "2024-01-05T09:37:00.000000Z"
                             << "Jan 05, 2024 03:07 PM";
        QTest::newRow("offset") << "2024-01-05T10:07:00+06:00"
                                << "Jan 05, 2024 09:37 AM";
        QTest::newRow("no zone, taken as local") << "2024-03-05 09:30:00"
                                                 << "Mar 05, 2024 09:30 AM";
        QTest::newRow("no date") << "soon"
                                 << "";
    }
    void aUtcTimeShowsInLocalTime()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, shown);
        TestApp app;
        const QJsonArray reply{
            QJsonObject{{"id", 1}, {"message", "Mock"}, {"created_at", createdAt}}};
        NotificationScreen* page = openWith(app, QJsonDocument(reply).toJson());
        QTRY_COMPARE(rows(page).size(), 1);
        QCOMPARE(rows(page).first()->dateText(), shown);
    }

    // Only web addresses from the back end open; a notice without one ignores taps.
    void aTapOpensTheNoticesAddress_data()
    {
        // Each row gives the redirect_url value and the list of URLs expected to open. Only the
        // web address opens; null, empty, file and javascript values open nothing.
        QTest::addColumn<QJsonValue>("address");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("web") << QJsonValue("https://zentrova.example/live/31")
                             << QList<QUrl>{QUrl("https://zentrova.example/live/31")};
        QTest::newRow("none") << QJsonValue(QJsonValue::Null) << QList<QUrl>{};
        QTest::newRow("empty") << QJsonValue("") << QList<QUrl>{};
        QTest::newRow("a local file") << QJsonValue("file:///etc/passwd") << QList<QUrl>{};
        QTest::newRow("a script") << QJsonValue("javascript:alert(1)") << QList<QUrl>{};
    }
    void aTapOpensTheNoticesAddress()
    {
        QFETCH(QJsonValue, address);
        QFETCH(QList<QUrl>, opened);
        TestApp app;
        QJsonObject notice{{"id", 1}, {"message", "Live class"}};
        notice.insert("redirect_url", address);
        NotificationScreen* page = openWith(app, QJsonDocument(QJsonArray{notice}).toJson());
        QTRY_COMPARE(rows(page).size(), 1);
        // Console output is captured around the tap. A refused address that is present, including
        // an empty one, must log "Could not launch " followed by the address, while a null one
        // needs no message.
        ConsoleCapture console;
        QTest::mouseClick(rows(page).first(), Qt::LeftButton);
        QCOMPARE(app.links().opened, opened);
        if (opened.isEmpty() && !address.isNull())
            QVERIFY(console.contains("Could not launch " + address.toString()));
    }

    void emptyAndLoading_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void emptyAndLoading()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        // The desktop look is tested at 1366 wide and the phone at 360.
        app.root().resize(device == "Windows" ? 1366 : 360, 768);
        // The 200 ms delay keeps the load running when the page is pushed, so the progress circle
        // is visible and the empty view hidden.
        app.backend().on("/notifications", ScriptedReply::json("[]").after(200));
        auto& notices = state<NotificationsListProvider>();
        notices.loadNotificationsList();
        auto* page = new NotificationScreen;
        app.navigator().push(page);
        QVERIFY(page->progress()->isVisible());
        QVERIFY(!page->emptyView()->isVisible());
        QTRY_VERIFY(!notices.isLoading);
        QVERIFY(!page->progress()->isVisible());
        QCOMPARE(page->list()->count(), 0);
        // After an empty load only the desktop look shows the empty view, which is 768 / 1.5 = 512
        // high.
        QCOMPARE(page->emptyView()->isVisible(), device == "Windows");
        if (device == "Windows")
            QCOMPARE(page->emptyView()->height(), qRound(768 / 1.5));
    }

    // The bell follows the count of the last completed load, through a load that fails too.
    void theBellFollowsTheCount()
    {
        TestApp app;
        app.root().resize(1366, 768);
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        NotificationBell* bell = frame->logoBar()->bell();
        QVERIFY(!bell->badge()->isVisible());

        QJsonArray many;
        for (int i = 0; i < 128; ++i)
            many.append(QJsonObject{{"id", i}, {"message", QStringLiteral("Notice %1").arg(i)}});
        // once() scripts a single reply, so each load in this test gets its own answer.
        app.backend().once("/notifications", ScriptedReply::json(QJsonDocument(many)));
        state<NotificationsListProvider>().loadNotificationsList();
        QTRY_VERIFY(bell->badge()->isVisible());
        QCOMPARE(bell->badge()->text(), QString("128"));
        // The badge must be wide enough for its text and lie whole inside the bell.
        QVERIFY(bell->badge()->width() >= bell->badge()->fontMetrics().horizontalAdvance("128"));
        QVERIFY(bell->rect().contains(bell->badge()->geometry()));
        QCOMPARE(bell->accessibleName(), QString("Notifications, 128"));

        app.backend().once("/notifications", ScriptedReply::dropped());
        state<NotificationsListProvider>().loadNotificationsList();
        // settle lets the dropped request finish; the badge keeps 128 from the last completed
        // load.
        QVERIFY(app.settle());
        QCOMPARE(bell->badge()->text(), QString("128"));

        app.backend().once("/notifications", ScriptedReply::json("[]"));
        // The bell opens the notification screen, whose load gets the scripted empty reply and so
        // hides the badge.
        QTest::mouseClick(bell, Qt::LeftButton);
        auto* page = app.navigator().topAs<NotificationScreen>();
        QVERIFY(page);
        // isVisibleTo(bell) checks the badge's own visibility, regardless of whether the frame
        // behind the pushed screen is showing.
        QTRY_VERIFY(!bell->badge()->isVisibleTo(bell));
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        QTRY_COMPARE(app.navigator().top(), frame);
    }
};

QTEST_MAIN(TestNotificationScreen)
#include "tst_notificationscreen.moc"
