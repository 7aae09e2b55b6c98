#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "SavedSession.h"
#include "Session.h"
#include "Widgets/Navigator.h"

#include <QLabel>
#include <QTest>

namespace {
const QStringList kMainEntries = {"Home",  "Test",       "Learn",   "Notes",  "Analysis",
                                  "Blogs", "My Courses", "Support", "Log Out"};
const QStringList kTestTypes = {"Area Test", "Sectional", "Mini Mock", "Full Mock"};

struct Fixture {
    TestApp app;
    LayoutScreen* frame;

    Fixture() : frame(new LayoutScreen) { app.navigator().push(frame); }

    MenueEntry* entry(const QString& label) const { return frame->menu()->entry(label); }
    void tap(const QString& label) const
    {
        MenueEntry* e = entry(label);
        QVERIFY2(e && e->isVisible(), qPrintable(label));
        QTest::mouseClick(e, Qt::LeftButton);
    }
    QStringList highlighted() const
    {
        QStringList out;
        for (const QString& label : kMainEntries + kTestTypes) {
            if (entry(label)->isHighlighted())
                out << label;
        }
        return out;
    }
    bool groupOpen() const
    {
        for (const QString& label : kTestTypes) {
            if (entry(label)->isVisible() != entry("Test")->isVisible() ||
                !state<MenueProveder>().isTestMenuExpanded)
                return false;
        }
        return true;
    }
    QString content() const { return frame->content()->metaObject()->className(); }
    // The paths requested so far, sorted: loads started together may arrive in any order.
    QStringList requested(int expected)
    {
        (void)QTest::qWaitFor([&] { return app.backend().requests().size() >= expected; }, 5000);
        QTest::qWait(50); // nothing further should follow
        QStringList paths;
        for (const auto& r : app.backend().requests())
            paths << r.path;
        paths.sort();
        return paths;
    }
};
} // namespace

class TestMenueScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    void entry_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("highlighted");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("Home") << "Home"
                              << "Home"
                              << "Dashboard" << QStringList{"Home", "Area Test"} << QStringList{};
        QTest::newRow("Learn") << "Learn"
                               << "Learn"
                               << "AllLectureScreen" << QStringList{"Learn", "Area Test"}
                               << QStringList{"/get-subjects", "/live_lectures"};
        QTest::newRow("Notes") << "Notes"
                               << "Notes"
                               << "StudyMateralsDesktopPage" << QStringList{"Notes", "Area Test"}
                               << QStringList{"/study-materials"};
        QTest::newRow("Blogs") << "Blogs"
                               << "Blog"
                               << "BlogScreen" << QStringList{"Blogs", "Area Test"}
                               << QStringList{"/blog_category", "/blogs/"};
        QTest::newRow("My Courses")
            << "My Courses"
            << "My Course"
            << "PopularCouresScreen" << QStringList{"My Courses", "Area Test"}
            << QStringList{"/my-orders"};
        QTest::newRow("Support") << "Support"
                                 << "support"
                                 << "SupportScreen" << QStringList{"Area Test"} << QStringList{};
    }

    void entry()
    {
        QFETCH(QString, label);
        QFETCH(QString, screenName);
        QFETCH(QString, page);
        QFETCH(QStringList, highlighted);
        QFETCH(QStringList, requests);
        // Start on a page the menu does not offer: nothing of the main entries is highlighted.
        Fixture f;
        auto& menu = state<MenueProveder>();
        menu.updateScreen(QStringLiteral("CourseList"));
        QCOMPARE(f.highlighted(), QStringList{"Area Test"});

        f.tap(label);
        QCOMPARE(menu.screenName, screenName);
        QCOMPARE(f.content(), page);
        QCOMPARE(f.highlighted(), highlighted);
        QCOMPARE(f.requested(requests.size()), requests);
        QCOMPARE(menu.testScreenName, QString("Area Test"));
        QCOMPARE(menu.videoScreenName, QString());
    }

    void learnOnTheVideoPageReturnsToTheList()
    {
        Fixture f;
        auto& menu = state<MenueProveder>();
        menu.updateScreen(QStringLiteral("Learn"));
        menu.videoTypeData(QStringLiteral("play_video"));
        menu.showFullScreen();
        menu.showFullScreen();
        QCOMPARE(f.content(), QString("LectureVideoScreen"));

        f.tap("Learn");
        QCOMPARE(menu.screenName, QString("Learn"));
        QCOMPARE(menu.videoScreenName, QString());
        QCOMPARE(f.content(), QString("AllLectureScreen"));
        QCOMPARE(f.requested(0), QStringList{}); // nothing reloads
    }

    void gapsFollowTheWindowHeight()
    {
        Fixture f;
        f.tap("Test");
        MenueEntry* home = f.entry("Home");
        MenueEntry* test = f.entry("Test");
        MenueEntry* area = f.entry("Area Test");
        MenueEntry* blogs = f.entry("Blogs");
        MenueEntry* courses = f.entry("My Courses");
        const int h = f.frame->height();
        QCOMPARE(test->y() - home->geometry().bottom() - 1, qRound(h * 0.03));
        QCOMPARE(area->y() - test->geometry().bottom() - 1, qRound(h * 0.03));
        QCOMPARE(courses->y() - blogs->geometry().bottom() - 1, qRound(h * 0.02));
        QCOMPARE(area->x() - test->x(), 30);
    }

    void logOutForgetsTheStudentButNotThePage()
    {
        Fixture f;
        auto& menu = state<MenueProveder>();
        Session::studentId = Session::customerId = 7;
        Session::apiToken = QStringLiteral("tok-7");
        Session::userEmail = QStringLiteral("asha@zentrova.example");
        saveSession({7, Session::userEmail, QStringLiteral("Asha"), {{"id", 7}}}, Session::apiToken,
                    QStringLiteral("555"),
                    TypedLogin{Session::userEmail, QStringLiteral("secret1")});
        QTRY_COMPARE(f.app.readSecret("pass"), QString("secret1"));
        f.app.preferences().setValue("speed_score", 9);
        f.app.backend().onJson("/notifications", R"([{"id":1},{"id":2}])");
        auto& notifications = state<NotificationsListProvider>();
        notifications.loadNotificationsList();
        QTRY_COMPARE(notifications.count, 2);
        auto& home = state<HomeScreenProvider>();
        home.homeModel.today = QStringLiteral("2025-03-10");
        f.tap("Test");
        f.tap("Notes");
        VideoPlayer& player = state<LectureProveder>().player();
        player.open(QStringLiteral("av://lavfi:testsrc=size=64x48:rate=5"));
        QTRY_VERIFY(player.isPlaying());

        f.tap("Log Out");
        QVERIFY(f.app.navigator().topAs<NewLoginScreen>());
        QCOMPARE(f.app.navigator().pages().at(f.app.navigator().depth() - 2), f.frame);
        QVERIFY(!player.isPlaying());
        // The saved session goes whole, drill results and protected entries included.
        QCOMPARE(f.app.preferences().keys(), QStringList{});
        QTRY_VERIFY(f.app.readSecret("api_token").isEmpty());
        QTRY_VERIFY(f.app.readSecret("pass").isEmpty());
        // So does what the state objects held of this student.
        QCOMPARE(notifications.count, 0);
        QVERIFY(notifications.notifications.isEmpty());
        QVERIFY(!f.frame->logoBar()->bell()->badge()->isVisibleTo(f.frame));
        QVERIFY(!home.homeModel.today);
        // Navigation state and the session in memory stay as they were.
        QCOMPARE(menu.screenName, QString("Notes"));
        QCOMPARE(menu.testScreenName, QString("Area Test"));
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7"));
    }
};

QTEST_MAIN(TestMenueScreen)
#include "tst_menuescreen.moc"
