// Hostile replies, one family: addresses without a host, and a picture that redirects to itself.
// What the families share, and why they exist, is in support/HostileReplies.h.
#include "support/AccountTestHelpers.h"
#include "support/HostileReplies.h"

#include "MyApp.h"
#include "platform/Platform.h"
#include "platform/WebFetcher.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/LectureProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/CoursesScreen.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/NotificationScreen.h"
#include "Session/Session.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/LazyColumn.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Hostile;
using namespace AccountTest;

class TestHostileAddresses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // Addresses from replies that name no host are never handed to the system; a picture that
    // redirects to itself costs six requests: the first and the five redirects that are followed.
    void addresses_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("address");
        for (const char* address :
             {"http:relative", "https:///etc/passwd", "https:", "javascript:alert(1)"}) {
            QTest::addRow("notice, %s", address) << "notice" << address;
            QTest::addRow("live lecture, %s", address) << "lecture" << address;
        }
        QTest::newRow("picture redirecting to itself") << "picture"
                                                       << "/media/loop.png";
    }
    void addresses()
    {
        QFETCH(QString, where);
        QFETCH(QString, address);
        TestApp app;
        app.root().resize(412, 900);
        Session::deviceType = "Android";
        ConsoleCapture console;
        StallWatch watch;
        if (where == "notice") {
            app.backend().onJson(
                "/notifications",
                json(QJsonArray{QJsonObject{{"id", 1},
                                            {"message", "Open me"},
                                            {"redirect_url", address},
                                            {"created_at", "2024-01-05T09:37:00Z"}}}));
            state<NotificationsListProvider>().loadNotificationsList();
            auto* page = push(app, new NotificationScreen);
            QTRY_COMPARE(page->list()->count(), 1);
            click(page->list()->scrollToRow(0));
            QTRY_VERIFY(console.contains("Could not launch " + address));
        } else if (where == "lecture") {
            app.backend().onJson("/get-subjects", "[]");
            app.backend().onJson(
                "/live_lectures",
                json(QJsonObject{
                    {"data", QJsonArray{QJsonObject{
                                 {"id", 31}, {"title", "Algebra live"}, {"url", address}}}}}));
            app.backend().onJson("/join_lecture", R"({"success":true})");
            auto& lectures = state<LectureProveder>();
            lectures.loadSubjectData();
            lectures.loadLiveLecturesData();
            Session::learnInitialTab = 0;
            auto* page = push(app, new LearnScreen);
            QTRY_COMPARE(page->upcomingList()->count(), 1);
            click(static_cast<LectureRow*>(page->upcomingList()->scrollToRow(0))->button());
            QTRY_VERIFY(console.contains("Could not launch " + address));
        } else {
            // The course list shows the picture again on each change of its state.
            app.backend().on(address, ScriptedReply::redirect(address.toLatin1()));
            app.backend().onJson("/get-courses",
                                 json(QJsonArray{QJsonObject{{"id", 1},
                                                             {"course_name", "Bank PO"},
                                                             {"image", address.mid(7)},
                                                             {"full_price", "999"}}}));
            auto& courses = state<CoursesDetailsProveder>();
            courses.loadCoursesDetails(1);
            auto* page = push(app, new CoursesScreen(QString()));
            QTRY_COMPARE(page->list()->count(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(app.backend().count(address), 6, 10000);
            for (int i = 0; i < 5; ++i)
                courses.notifyListeners();
            // An ask of our own comes after the page's: had the page asked the network again,
            // this one would wait for that request and its redirects.
            std::optional<QImage> picture;
            app.platform().fetcher().fetchPicture(QUrl(app.backend().url(address)), this,
                                                  [&](const QImage& i) { picture = i; });
            QTRY_VERIFY_WITH_TIMEOUT(picture.has_value(), 10000);
            QVERIFY(picture->isNull());
            QCOMPARE(app.backend().count(address), 6);
        }
        QVERIFY(app.links().opened.isEmpty());
        VERIFY_NO_STALL(watch, "while the address was refused");
    }
};

QTEST_MAIN(TestHostileAddresses)
#include "tst_hostileaddresses.moc"
