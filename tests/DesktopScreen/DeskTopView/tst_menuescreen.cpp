/*
 * Tests the desktop side menu of the layout screen: each tap on an entry is checked against the
 * name the menu state records, the class of the page shown in the content area, the entries that
 * are highlighted and the back-end paths that are requested. A Fixture pushes a fresh LayoutScreen
 * onto the test app's navigator. It offers helpers to tap an entry by label, list the highlighted
 * entries, tell whether the test-type group is open, and collect the sorted request paths once the
 * app has settled. The tests cover the Test group opening and closing, the four test types,
 * returning to a remembered test page, leaving the video page and gaps that scale with the window
 * height. They also cover Log Out, which clears stored student data but keeps navigation state,
 * and the page the next sign-in lands on and loads.
 */
#include "support/TestApp.h"

#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/ShadowCard.h"

#include <QLabel>
#include <QTest>

namespace {
// The main entries in menu order; highlighted() reports entries in this order and then the test
// types, so a result reads like {"Test", "Area Test"}.
const QStringList kMainEntries = {"Home",  "Test",       "Learn",   "Notes",  "Analysis",
                                  "Blogs", "My Courses", "Support", "Log Out"};
// The entries shown under Test while its group is open.
const QStringList kTestTypes = {"Area Test", "Sectional", "Mini Mock", "Full Mock"};

// Each test builds its own Fixture; members initialise in declaration order, so the TestApp exists
// before the LayoutScreen is created.
struct Fixture {
    TestApp app;
    LayoutScreen* frame;

    // Pushing the layout makes it the page on show, so its menu entries can be clicked.
    Fixture() : frame(new LayoutScreen) { app.navigator().push(frame); }

    // tap() checks the result for null, but highlighted() and groupOpen() do not, so they rely on
    // every label in the lists having an entry.
    MenueEntry* entry(const QString& label) const { return frame->menu()->entry(label); }
    void tap(const QString& label) const
    {
        MenueEntry* e = entry(label);
        // QVERIFY2 returns from tap() only: the test is marked failed with the label as its
        // message, but the caller's following lines still run.
        QVERIFY2(e && e->isVisible(), qPrintable(label));
        QTest::mouseClick(e, Qt::LeftButton);
    }
    QStringList highlighted() const
    {
        QStringList out;
        // The main entries come first, then the test types, which fixes the order the comparisons
        // expect.
        for (const QString& label : kMainEntries + kTestTypes) {
            if (entry(label)->isHighlighted())
                out << label;
        }
        return out;
    }
    // True only when the provider says the group is expanded and each test-type entry's visibility
    // matches that of Test; one mismatch or a false flag gives false.
    bool groupOpen() const
    {
        for (const QString& label : kTestTypes) {
            if (entry(label)->isVisible() != entry("Test")->isVisible() ||
                !state<MenueProveder>().isTestMenuExpanded)
                return false;
        }
        return true;
    }
    // The page class name, compared against names such as "GetExamScreen".
    QString content() const { return frame->content()->metaObject()->className(); }
    // The paths requested so far, sorted: loads started together may arrive in any order.
    QStringList requested(int expected)
    {
        (void)QTest::qWaitFor([&] { return app.backend().requests().size() >= expected; }, kRestMs);
        (void)app.settle(); // every request the client made has arrived
        // The wait's timeout is ignored and settle() runs anyway, so a request beyond the expected
        // count still shows up and fails the comparison; requests accumulate over the whole
        // Fixture, so a later call repeats earlier paths.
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
    // The video engine is set up once for all tests, with null video and audio outputs so playback
    // runs without a device.
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    // Per entry: the label tapped, the screenName the menu state should record (which may differ
    // from the label), the page class, the main entry expected to be highlighted, and the paths
    // its loads request.
    void entry_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QStringList>("requests");
        auto row = [](const char* label, const char* screenName, const char* page,
                      const char* highlighted, const QStringList& requests) {
            // The label doubles as the row name.
            QTest::newRow(label) << label << screenName << page << highlighted << requests;
        };
        row("Home", "Home", "Dashboard", "Home", {});
        row("Test", "Test", "GetExamScreen", "Test", {"/getExam"});
        row("Learn", "Learn", "AllLectureScreen", "Learn", {"/get-subjects", "/live_lectures"});
        row("Notes", "Notes", "StudyMateralsDesktopPage", "Notes", {"/study-materials"});
        row("Analysis", "Analysis", "DesktopAnalyzeScreen", "Analysis", {"/getExam"});
        // The row lists its paths already sorted, as requested() returns them: "/blog_" comes
        // before "/blogs" because '_' sorts below 's'.
        row("Blogs", "Blog", "BlogScreen", "Blogs", {"/blog_category", "/blogs/"});
        row("My Courses", "My Course", "PopularCouresScreen", "My Courses", {"/my-orders"});
        // An empty highlighted value means no main entry lights up, leaving only "Area Test".
        row("Support", "support", "SupportScreen", "", {});
    }

    void entry()
    {
        QFETCH(QString, label);
        QFETCH(QString, screenName);
        QFETCH(QString, page);
        QFETCH(QString, highlighted);
        QFETCH(QStringList, requests);
        // Start on a page the menu does not offer: nothing of the main entries is highlighted.
        Fixture f;
        auto& menu = state<MenueProveder>();
        menu.updateScreen(QStringLiteral("CourseList"));
        // "Area Test" is highlighted from the start, before any tap.
        QCOMPARE(f.highlighted(), QStringList{"Area Test"});

        f.tap(label);
        QCOMPARE(menu.screenName, screenName);
        QCOMPARE(f.content(), page);
        // The highlighted test type stays as it was.
        QCOMPARE(f.highlighted(),
                 QStringList(highlighted.isEmpty() ? QStringList{"Area Test"}
                                                   : QStringList{highlighted, "Area Test"}));
        // Waits for as many requests as the row lists; for "Home" and "Support" that is zero, and
        // the settle still catches any stray load.
        QCOMPARE(f.requested(requests.size()), requests);
        // No main entry changes the remembered test type, and the video page name stays empty.
        QCOMPARE(menu.testScreenName, QString("Area Test"));
        QCOMPARE(menu.videoScreenName, QString());
    }

    void testGroupOpensAndCloses()
    {
        Fixture f;
        auto& menu = state<MenueProveder>();
        QVERIFY(!f.groupOpen());
        // arrow() gives a pointer to the icon, dereferenced to compare; the group starts closed
        // with the down arrow.
        QCOMPARE(*f.entry("Test")->arrow(), OutlineIcon::ArrowDown);

        f.tap("Test");
        QCOMPARE(menu.screenName, QString("Test"));
        QVERIFY(f.groupOpen());
        QCOMPARE(*f.entry("Test")->arrow(), OutlineIcon::ArrowUp);
        QCOMPARE(f.highlighted(), (QStringList{"Test", "Area Test"}));
        QCOMPARE(f.content(), QString("GetExamScreen"));
        QCOMPARE(f.requested(1), QStringList{"/getExam"});
        // Tapping Test alone selects type 1, the same value the "Area Test" row expects.
        QCOMPARE(state<AllTestListProveder>().chosenTestType, 1);

        f.tap("Test");
        // A second tap on Test closes the group and moves to Home.
        QCOMPARE(menu.screenName, QString("Home"));
        QVERIFY(!f.groupOpen());
        QCOMPARE(*f.entry("Test")->arrow(), OutlineIcon::ArrowDown);
        // Still one path: Home loads nothing, and requested() would have seen a second request
        // after settling.
        QCOMPARE(f.requested(1), QStringList{"/getExam"}); // going home loads nothing
    }

    void testTypeEntries_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("testType");
        // The expected chosenTestType for each type entry; the codes used are 1, 2, 4 and 5.
        QTest::newRow("Area Test") << "Area Test" << 1;
        QTest::newRow("Sectional") << "Sectional" << 2;
        QTest::newRow("Mini Mock") << "Mini Mock" << 4;
        QTest::newRow("Full Mock") << "Full Mock" << 5;
    }

    void testTypeEntries()
    {
        QFETCH(QString, label);
        QFETCH(int, testType);
        Fixture f;
        auto& menu = state<MenueProveder>();
        f.tap("Test");
        // Lets the load started by the Test tap arrive first, so the type tap's own /getExam makes
        // the second of the two that requested(2) expects.
        QVERIFY(f.app.backend().waitFor("/getExam"));

        f.tap(label);
        QCOMPARE(menu.screenName, QString("Test"));
        QCOMPARE(menu.testScreenName, label);
        QCOMPARE(menu.selectedTestMenu, label);
        QVERIFY(f.groupOpen());
        QCOMPARE(f.highlighted(), (QStringList{"Test", label}));
        QCOMPARE(f.content(), QString("GetExamScreen"));
        QCOMPARE(f.requested(2), (QStringList{"/getExam", "/getExam"}));
        QCOMPARE(state<AllTestListProveder>().chosenTestType, testType);
    }

    void testPageRemembersTheLastChoice()
    {
        Fixture f;
        auto& menu = state<MenueProveder>();
        f.tap("Test");
        f.tap("Full Mock");
        // testTypeData moves the content to the given page and records it as testScreenName, as
        // the later comparison shows.
        menu.testTypeData(QStringLiteral("all_test_screen")); // a category chosen
        QCOMPARE(f.content(), QString("AllTestScreen"));
        f.tap("Home");
        QVERIFY(!f.groupOpen());
        // Leaving for Home keeps the type Full Mock selected.
        QCOMPARE(state<AllTestListProveder>().chosenTestType, 5);

        f.tap("Test");
        QCOMPARE(f.content(), QString("AllTestScreen"));
        QCOMPARE(menu.testScreenName, QString("all_test_screen"));
        QCOMPARE(f.highlighted(), (QStringList{"Test", "Full Mock"}));
        // Coming back through Test resets the type to 1, although Full Mock stays highlighted;
        // three /getExam calls in all, from Test, Full Mock and Test again.
        QCOMPARE(state<AllTestListProveder>().chosenTestType, 1);
        QCOMPARE(f.requested(3), (QStringList{"/getExam", "/getExam", "/getExam"}));
    }

    void learnOnTheVideoPageReturnsToTheList()
    {
        Fixture f;
        auto& menu = state<MenueProveder>();
        // The video page is reached through the menu state directly, with no taps; showFullScreen
        // is called twice and the content is still the video page afterwards.
        menu.updateScreen(QStringLiteral("Learn"));
        menu.videoTypeData(QStringLiteral("play_video"));
        menu.showFullScreen();
        menu.showFullScreen();
        QCOMPARE(f.content(), QString("LectureVideoScreen"));

        f.tap("Learn");
        QCOMPARE(menu.screenName, QString("Learn"));
        QCOMPARE(menu.videoScreenName, QString());
        QCOMPARE(f.content(), QString("AllLectureScreen"));
        // With zero expected the wait ends at once, and the settle would still reveal any request
        // that tapping Learn made.
        QCOMPARE(f.requested(0), QStringList{}); // nothing reloads
    }

    void gapsFollowTheWindowHeight()
    {
        Fixture f;
        // Opening the Test group first makes Area Test visible and laid out, so its position can
        // be measured.
        f.tap("Test");
        MenueEntry* home = f.entry("Home");
        MenueEntry* test = f.entry("Test");
        MenueEntry* area = f.entry("Area Test");
        MenueEntry* blogs = f.entry("Blogs");
        MenueEntry* courses = f.entry("My Courses");
        const int h = f.frame->height();
        // QRect::bottom() is y + height - 1, so this difference is the empty gap in pixels; at a
        // height of 768 the 3% gap is qRound(23.04) = 23, and the 2% gap further down is
        // qRound(15.36) = 15.
        QCOMPARE(test->y() - home->geometry().bottom() - 1, qRound(h * 0.03));
        QCOMPARE(area->y() - test->geometry().bottom() - 1, qRound(h * 0.03));
        QCOMPARE(courses->y() - blogs->geometry().bottom() - 1, qRound(h * 0.02));
        // The test-type entries are indented 30 pixels from Test.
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
        // The secret store is written asynchronously, so the test waits until the password reads
        // back.
        QTRY_COMPARE(f.app.readSecret("pass"), QString("secret1"));
        f.app.preferences().setValue("speed_score", 9);
        // The back end answers /notifications with two items, giving a count of 2 to clear later.
        f.app.backend().onJson("/notifications", R"([{"id":1},{"id":2}])");
        auto& notifications = state<NotificationsListProvider>();
        notifications.loadNotificationsList();
        QTRY_COMPARE(notifications.count, 2);
        auto& home = state<HomeScreenProvider>();
        home.homeModel.today = QStringLiteral("2025-03-10");
        f.tap("Test");
        f.tap("Notes");
        VideoPlayer& player = state<LectureProveder>().player();
        player.open(f.app.serveSampleVideo());
        // A playing video must be stopped by Log Out.
        QTRY_VERIFY(player.isPlaying());

        f.tap("Log Out");
        QVERIFY(f.app.navigator().topAs<NewLoginScreen>());
        // The login screen sits on top and the old layout directly beneath it.
        QCOMPARE(f.app.navigator().pages().at(f.app.navigator().depth() - 2), f.frame);
        QTRY_VERIFY(!player.isPlaying());
        // The saved session goes whole, drill results and protected entries included.
        QCOMPARE(f.app.preferences().keys(), QStringList{});
        QTRY_VERIFY(f.app.readSecret("api_token").isEmpty());
        QTRY_VERIFY(f.app.readSecret("pass").isEmpty());
        // So does what the state objects held of this student.
        QCOMPARE(notifications.count, 0);
        QVERIFY(notifications.notifications.isEmpty());
        QVERIFY(!f.frame->logoBar()->bell()->badge()->isVisibleTo(f.frame));
        // The home model's date reads as unset again.
        QVERIFY(!home.homeModel.today);
        // Navigation state and the session in memory stay as they were.
        QCOMPARE(menu.screenName, QString("Notes"));
        QCOMPARE(menu.testScreenName, QString("Area Test"));
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7"));

        // The next student signs in here and lands where the last one left, with none of the
        // last one's data.
        f.app.backend().onJson("/login", R"({"success":true,"api_token":"tok-8","user_data":[
            {"id":8,"first_name":"Ravi","email":"ravi@zentrova.example","mobile":"1234567890"}]})");
        f.app.backend().onJson("/notifications", R"([{"id":31}])");
        // An empty /index answer brings no date for the next student, so the date checked later
        // stays unset.
        f.app.backend().onJson("/index", R"({})");
        auto* login = f.app.navigator().topAs<NewLoginScreen>();
        AccountTest::type(login->emailField(), QStringLiteral("ravi@zentrova.example"));
        AccountTest::type(login->passwordField(), QStringLiteral("secret2"));
        AccountTest::press(login->loginButton());
        QTRY_VERIFY(f.app.navigator().topAs<LayoutScreen>());
        auto* next = f.app.navigator().topAs<LayoutScreen>();
        // The sign-in builds a new layout instead of reusing the one left behind.
        QVERIFY(next != f.frame);
        QCOMPARE(next->content()->metaObject()->className(), "StudyMateralsDesktopPage");
        QTRY_COMPARE(notifications.count, 1);
        // The badge shows the new student's single notification.
        QCOMPARE(next->logoBar()->bell()->badge()->text(), QString("1"));
        QTRY_VERIFY(!home.isLoading);
        QVERIFY(!home.homeModel.today);
        QCOMPARE(Session::studentId, 8);
    }

    // After Log Out the next sign-in lands on the page that was shown, and that page loads the
    // new student's data as its entry would, instead of showing "No data found".
    void theNextSignInLoadsThePageItLandsOn_data()
    {
        // Each row gives the taps that reach a page before leaving, the page class the next
        // sign-in should land on, the loads that page makes beyond the sign-in's own, and whether
        // the page is left by Log Out or by the Change Password back link.
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("loggedOut");
        QTest::newRow("categories") << QStringList{"Test", "Full Mock"} << "GetExamScreen"
                                    << QStringList{"/getExam"} << true;
        QTest::newRow("a test list") << QStringList{"Test", "Mini Mock", "tile"} << "GetExamScreen"
                                     << QStringList{"/getExam"} << true;
        QTest::newRow("Learn") << QStringList{"Learn"} << "AllLectureScreen"
                               << QStringList{"/get-subjects", "/live_lectures"} << true;
        QTest::newRow("Notes") << QStringList{"Notes"} << "StudyMateralsDesktopPage"
                               << QStringList{"/study-materials"} << true;
        // The analysis goes on to the first category's analysis once the categories are read.
        QTest::newRow("Analysis") << QStringList{"Analysis"} << "DesktopAnalyzeScreen"
                                  << QStringList{"/getExam", "/analysis"} << true;
        QTest::newRow("Blogs") << QStringList{"Blogs"} << "BlogScreen"
                               << QStringList{"/blog_category", "/blogs/"} << true;
        QTest::newRow("My Courses") << QStringList{"My Courses"} << "PopularCouresScreen"
                                    << QStringList{"/my-orders"} << true;
        QTest::newRow("Home") << QStringList{"Home"} << "Dashboard" << QStringList{} << true;
        // Pages that nothing but the student's tap fills again give way to where they start,
        // rather than a drill bar with no question, an empty analysis or a video without video.
        QTest::newRow("a drill started on the dashboard")
            << QStringList{"Home", "card:speedMathCard"} << "Dashboard" << QStringList{} << true;
        QTest::newRow("the vocabulary drill")
            << QStringList{"page:vocabulary-questions"} << "Dashboard" << QStringList{} << true;
        QTest::newRow("a test's analysis")
            << QStringList{"page:SingleTestAnalyze"} << "Dashboard" << QStringList{} << true;
        QTest::newRow("a lecture video") << QStringList{"Learn", "video"} << "AllLectureScreen"
                                         << QStringList{"/get-subjects", "/live_lectures"} << true;
        // Without a Log Out before it (the password changed, then "BACK TO LOGIN"), the sign-in
        // finds every page as it was left and lands on it: the drill with its question, the
        // test's analysis.
        QTest::newRow("a drill, after Change Password")
            << QStringList{"Home", "card:speedMathCard"} << "SpeedMathTestScreen" << QStringList{}
            << false;
        QTest::newRow("a test's analysis, after Change Password")
            << QStringList{"page:SingleTestAnalyze"} << "SingleTestAnalyze" << QStringList{}
            << false;
    }
    void theNextSignInLoadsThePageItLandsOn()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, page);
        QFETCH(QStringList, requests);
        QFETCH(bool, loggedOut);
        Fixture f;
        Session::studentId = Session::customerId = 7;
        // Canned answers for the exam, section and speed-math calls the tapped pages make.
        f.app.backend().onJson("/getExam", testData("getExam.json"));
        f.app.backend().onJson("/section-tests", testData("section-tests-full.json"));
        f.app.backend().onJson("/speedmath-score", R"({"status":"success","score":[]})");
        f.app.backend().onJson("/speed-math", testData("speed-math.json"));
        f.app.backend().onJson("/save-speedmath-score", R"({"success":true})");
        for (const QString& tap : taps) {
            if (tap.startsWith("card:")) {
                // mid(5) drops the "card:" prefix; the rest is the card's object name within the
                // current page.
                auto* card = f.frame->content()->findChild<ShadowCard*>(tap.mid(5));
                QVERIFY(card);
                QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
                QTRY_COMPARE(f.content(), QString("SpeedMathTestScreen"));
                QTRY_VERIFY(state<SpeedMathTestProvider>().isQuestionOpen());
                continue;
            }
            if (tap.startsWith("page:")) {
                // "page:" is also five characters; the named screen is set on the menu state
                // directly.
                state<MenueProveder>().updateScreen(tap.mid(5));
                continue;
            }
            if (tap == "video") {
                // "video" opens the lecture video page the same way, without a tap.
                state<MenueProveder>().videoTypeData(PageName::PlayVideo);
                QCOMPARE(f.content(), QString("LectureVideoScreen"));
                continue;
            }
            if (tap != "tile") {
                f.tap(tap);
                continue;
            }
            // "tile" needs the categories page on show: it waits for the three tiles from the
            // canned exam data, clicks the first tile's card and waits for the test list to fill.
            auto* categories = qobject_cast<GetExamScreen*>(f.frame->content());
            QTRY_COMPARE(categories->grid()->tiles().size(), 3);
            auto* card = categories->grid()->tiles().at(0)->findChild<ShadowCard*>();
            QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
            QTRY_VERIFY(!state<AllTestListProveder>().testList.isEmpty());
        }
        if (loggedOut) {
            f.tap("Log Out");
        } else {
            // The avatar opens the profile menu window; its Change Password button pushes that
            // screen, whose back link leads to the login screen without a Log Out.
            QTest::mouseClick(f.frame->logoBar()->avatar(), Qt::LeftButton);
            ProfileMenu* menu = f.frame->logoBar()->profileMenu();
            QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu->button("Change Password"), Qt::LeftButton);
            auto* change = f.app.navigator().topAs<ChangePasswordScreen>();
            QVERIFY(change);
            QTest::mouseClick(change->backLink(), Qt::LeftButton);
            QVERIFY(f.app.navigator().topAs<NewLoginScreen>());
        }

        f.app.backend().onJson("/login", R"({"success":true,"api_token":"tok-8","user_data":[
            {"id":8,"first_name":"Ravi","email":"ravi@zentrova.example","mobile":"1234567890"}]})");
        f.app.backend().onJson("/notifications", "[]");
        f.app.backend().onJson("/index", "{}");
        // Waits for the last student's loads, then forgets every request, so only those made for
        // the sign-in are counted.
        QVERIFY(f.app.settle()); // the last student's loads are in
        f.app.backend().clearRequests();
        auto* login = f.app.navigator().topAs<NewLoginScreen>();
        AccountTest::type(login->emailField(), QStringLiteral("ravi@zentrova.example"));
        AccountTest::type(login->passwordField(), QStringLiteral("secret2"));
        AccountTest::press(login->loginButton());
        QTRY_VERIFY(f.app.navigator().topAs<LayoutScreen>());
        auto* next = f.app.navigator().topAs<LayoutScreen>();
        QCOMPARE(next->content()->metaObject()->className(), page);
        // The sign-in's three calls plus the page's own; for the Learn row that is five paths,
        // sorted to match what requested() returns.
        const QStringList expected = (QStringList{"/index", "/login", "/notifications"} + requests);
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(f.requested(expected.size()), sorted);
        // Any request carrying a student id must carry the new student's 8.
        for (const RecordedRequest& r : f.app.backend().requests()) {
            if (r.hasField("student_id"))
                QCOMPARE(r.field("student_id"), QString("8"));
        }
        // A category page must fill its grid with the three tiles and keep its empty view hidden.
        if (page == "GetExamScreen") {
            auto* categories = qobject_cast<GetExamScreen*>(next->content());
            QTRY_COMPARE(categories->grid()->tiles().size(), 3);
            QVERIFY(!categories->emptyView()->isVisible());
        }
    }
};

QTEST_MAIN(TestMenueScreen)
#include "tst_menuescreen.moc"
