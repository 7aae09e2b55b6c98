/*
 * Tests the phone home page and the desktop frame with its dashboard against scripted back-end
 * replies. Each test builds its own TestApp, fills the Session globals, registers replies by path,
 * pushes a page on the navigator and waits for it to settle. Only then does it check the widgets,
 * the page left on top, and the POST requests recorded. Replies must be registered before the page
 * or control sends its request. Recorded requests are cleared after opening, so only those started
 * by the press under test are compared.
 */
#include "support/Clipping.h"
#include "support/ManualClock.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/CoursesListDetails.h"
#include "DesktopScreen/DeskTopView/Dashboard.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "MyApp.h"
#include "platform/PreferenceStore.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/CourseDetails.h"
#include "Screens/Courses/CoursePicture.h"
#include "Screens/Courses/CourseRows.h"
#include "Screens/CoursesScreen.h"
#include "Screens/Home.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Notifications/NotificationRow.h"
#include "Screens/NotificationScreen.h"
#include "Screens/Start/BannerCarousel.h"
#include "Screens/Start/DailyDrills.h"
#include "Screens/Start/NewUpdateDialog.h"
#include "Screens/Start/StartWidgets.h"
#include "Screens/StudyMateralsPage.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/HtmlView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {
// Where a control leads: the page on top afterwards and the requests it started, in order.
using Press = std::function<void(QWidget* page)>;

void signIn(const QString& deviceType)
{
    // Every other Session field is fixed; only the platform varies, Android for the phone page and
    // Windows for the frame. The version, build number and student id are the values updateCheck
    // expects in its request.
    Session::deviceType = deviceType;
    Session::studentId = Session::customerId = 42;
    Session::apiToken = "tok-42";
    Session::userName = "Asha";
    Session::examCategoryId = 1;
    Session::appVersion = "2.4.0";
    Session::appBuildNumber = "31";
}

// The home data of the fixture, or of `reply`, loaded before the page is shown.
void loadHome(TestApp& app, const QByteArray& reply)
{
    // The reply is registered before loading starts so the provider's request finds it.
    // QTRY_VERIFY polls until isLoading drops. On timeout it marks the test failed and returns
    // from this helper only.
    app.backend().onJson("/index", reply);
    state<HomeScreenProvider>().loadHomeScreenDetails();
    QTRY_VERIFY(!state<HomeScreenProvider>().isLoading);
}

QByteArray fullHome()
{
    // The default reply for openHome and openFrame; several expected counts and labels below come
    // from this fixture.
    return testData("index-start-pages.json");
}

// Returns nullptr when the progress circle is still up after kRestMs; otherwise returns the page
// once the app has settled and come to rest.
Home* openHome(TestApp& app, int width, int height, const QByteArray& reply = fullHome())
{
    signIn("Android");
    app.root().resize(width, height);
    // A plain success reply shows no update dialog (the "no update" row of updateCheck), so
    // nothing covers the page.
    app.backend().onJson("/app-update", R"({"status":"success"})");
    loadHome(app, reply);
    auto* home = new Home;
    app.navigator().push(home);
    // The page's own update check is answered at once.
    if (!QTest::qWaitFor([home] { return !home->showsProgress(); }, kRestMs))
        return nullptr;
    // qFail records the failure but does not leave the function, so the page is still returned to
    // the caller.
    if (!app.settle() || !app.waitForRest())
        QTest::qFail("the home page did not come to rest", __FILE__, __LINE__);
    return home;
}

// No /app-update reply is registered here; dashboardRunsNoUpdateCheck expects the frame never to
// send one.
LayoutScreen* openFrame(TestApp& app, int width, int height, const QByteArray& reply = fullHome())
{
    signIn("Windows");
    app.root().resize(width, height);
    loadHome(app, reply);
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    if (!app.settle() || !app.waitForRest())
        QTest::qFail("the frame did not come to rest", __FILE__, __LINE__);
    return frame;
}

Dashboard* dashboardOf(LayoutScreen* frame)
{
    // qobject_cast gives nullptr when the frame's content is not a Dashboard, for instance after a
    // control swaps in another screen; dashboardControlsLeadOn relies on that.
    return qobject_cast<Dashboard*>(frame->content());
}

// Makes every row of a list in turn, so that each is measured where it stands.
QStringList clippedRows(LazyColumn* list)
{
    // Each row comes from scrollToRow and is checked before the next is requested; an empty list
    // adds no faults.
    QStringList faults;
    for (int i = 0; i < list->count(); ++i)
        faults << clippedWidgets(list->scrollToRow(i));
    return faults;
}

QStringList clippedPage(QWidget* page, const QList<LazyColumn*>& lists)
{
    // The content of the first QScrollArea under the page is checked first, then each listed
    // LazyColumn row by row.
    QStringList faults = clippedWidgets(page->findChild<QScrollArea*>()->widget());
    for (LazyColumn* list : lists)
        faults << clippedRows(list);
    return faults;
}

template <class Row> Row* rowOf(LazyColumn* list, int index)
{
    // static_cast is unchecked, so the caller must name the row type the list really holds.
    return static_cast<Row*>(list->scrollToRow(index));
}

void replyEverything(TestApp& app)
{
    // Every path a control on either page can call gets an empty list, so no request waits in the
    // tests that press controls.
    for (const char* path :
         {"/get-subjects", "/live_lectures", "/study-materials", "/getExam", "/notifications",
          "/get-courses", "/speedmath-score", "/vocabulary-score"})
        app.backend().onJson(path, "[]");
    // A join that fails with "not started" keeps the lecture row's page on top, which the Join
    // rows expect.
    app.backend().onJson("/join_lecture", R"({"success":false,"data":"Not started yet"})");
}

QStringList pathsOf(const QList<RecordedRequest>& requests)
{
    QStringList paths;
    // Pictures are fetched apart from the back-end calls.
    for (const RecordedRequest& r : requests) {
        // Recorded order is kept, so callers can compare sequences exactly.
        if (r.method == "POST")
            paths << r.path;
    }
    return paths;
}
} // namespace

// Each private slot is one test function. A slot ending in _data supplies rows to the test of the
// same name, which runs once per row.
class TestStartPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all tests. tzset makes the C runtime reread TZ, so the date labels
        // compared below come out the same on every machine.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    void updateCheck_data()
    {
        // Per row: the HTTP status, the reply body, whether the update dialog appears, and whether
        // it offers an ignore button.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("ignore");
        // An unfinished JSON fragment; each row closes it with a priority and, for the rows that
        // show the dialog, an app_url.
        const QByteArray update = R"(,"update":[{"text_msg":"Version 2.5 is out","priority":)";
        QTest::newRow("no update")
            << 200 << QByteArray(R"({"status":"success"})") << false << false;
        QTest::newRow("ordinary") << 200
                                  << R"({"status":"error")" + update +
                                         R"("Normal",)"
                                         R"("app_url":"https://get.zentrova.example"}]})"
                                  << true << true;
        // The exact priority "Urgent" removes the ignore button, while the lower-case row below
        // keeps it, so the match is case-sensitive.
        QTest::newRow("urgent") << 200
                                << R"({"status":"error")" + update +
                                       R"("Urgent",)"
                                       R"("app_url":"https://get.zentrova.example"}]})"
                                << true << false;
        QTest::newRow("urgent in other letters")
            << 200
            << R"({"status":"error")" + update +
                   R"("urgent",)"
                   R"("app_url":"https://get.zentrova.example"}]})"
            << true << true;
        // "Error" with a capital shows no dialog, so the status word is matched case-sensitively
        // too.
        QTest::newRow("status in capitals")
            << 200 << R"({"status":"Error")" + update + R"("Urgent"}]})" << false << false;
        // A 500 shows nothing even though its body would otherwise bring up the urgent dialog.
        QTest::newRow("refused by the server")
            << 500 << R"({"status":"error")" + update + R"("Urgent"}]})" << false << false;
        // An error status with an empty update list has no message to show, so no dialog appears.
        QTest::newRow("update without details")
            << 200 << QByteArray(R"({"status":"error","update":[]})") << false << false;
    }
    void updateCheck()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, dialog);
        QFETCH(bool, ignore);
        TestApp app;
        signIn("Android");
        app.root().resize(390, 844);
        app.backend().onJson("/app-update", reply, status);
        auto* home = new Home;
        app.navigator().push(home);
        // The check holds the page behind its progress circle until it is answered.
        QVERIFY(home->showsProgress());
        QVERIFY(app.backend().waitFor("/app-update"));
        const RecordedRequest sent = app.backend().last("/app-update");
        // The exact field names and their order, with nothing extra.
        QCOMPARE(sent.fieldNames(),
                 QStringList({"device_type", "version", "build_number", "student_id"}));
        QCOMPARE(sent.field("version"), QString("2.4.0"));
        QCOMPARE(sent.field("build_number"), QString("31"));
        QCOMPARE(sent.field("student_id"), QString("42"));
        QTRY_VERIFY(!home->showsProgress());

        auto* shown = app.navigator().topAs<NewUpdateDialog>();
        QCOMPARE(shown != nullptr, dialog);
        if (!dialog)
            return;
        QCOMPARE(shown->messageLabel()->text(), QString("Version 2.5 is out"));
        QCOMPARE(shown->ignoreButton() != nullptr, ignore);
        // Two presses open the link twice and the dialog stays on top, so updating never dismisses
        // it.
        shown->updateButton()->click();
        shown->updateButton()->click();
        QCOMPARE(app.links().opened, QList<QUrl>({QUrl("https://get.zentrova.example"),
                                                  QUrl("https://get.zentrova.example")}));
        QCOMPARE(app.navigator().top(), static_cast<Page*>(shown));
        // Only a dialog with an ignore button can be closed here; that press returns to the home
        // page beneath.
        if (ignore) {
            shown->ignoreButton()->click();
            QCOMPARE(app.navigator().top(), static_cast<Page*>(home));
        }
    }

    void anUnansweredCheckDoesNotHoldThePage()
    {
        TestApp app;
        signIn("Android");
        // The dropped reply is never answered. The progress circle must still go away and the home
        // page stays on top with no dialog.
        app.backend().on("/app-update", ScriptedReply::dropped());
        auto* home = new Home;
        app.navigator().push(home);
        QVERIFY(app.backend().waitFor("/app-update"));
        QTRY_VERIFY(!home->showsProgress());
        QCOMPARE(app.navigator().top(), static_cast<Page*>(home));
    }

    void phoneHomeShowsTheHomeData_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("390 phone") << 390 << 844;
        QTest::newRow("360 phone") << 360 << 740;
        QTest::newRow("412 phone") << 412 << 892;
        QTest::newRow("tablet") << 800 << 1280;
        // Just wide enough for four tablet tiles of 130 and the side margins of 30.
        QTest::newRow("601 tablet") << 601 << 960;
    }
    void phoneHomeShowsTheHomeData()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        TestApp app;
        Home* home = openHome(app, width, height);
        QCOMPARE(home->appBar()->title(), QString("ZENTROVA "));
        // The name comes from Session::userName, set in signIn.
        QCOMPARE(home->greeting()->text(), QString("Hi Asha !"));
        QVERIFY(home->bell()->badge()->isVisible());
        // The fixture's badge count; the dashboard lists 12 notification rows from the same data.
        QCOMPARE(home->bell()->badge()->text(), QString("12"));
        QVERIFY(home->carousel()->isVisible());
        QCOMPARE(home->carousel()->count(), 3);
        // The phone carousel has a fixed height, whereas the dashboard's follows the window
        // height.
        QCOMPARE(home->carousel()->height(), 150);
        QVERIFY(home->lectureBlock()->isVisible());
        QVERIFY(home->courseBlock()->isVisible());
        QCOMPARE(home->lectureList()->count(), 3);
        QCOMPARE(home->courseList()->count(), 3);

        auto* first = rowOf<LectureRow>(home->lectureList(), 0);
        // Formatted in the zone set in initTestCase.
        QCOMPARE(first->dateLabel()->text(), QString("Mar 5, 2024-2:30 PM"));
        auto* bare = rowOf<PhoneCourseRow>(home->courseList(), 1);
        // The second course has no subtitle in the fixture, so its label is hidden instead of left
        // empty.
        QVERIFY(!bare->subtitle()->isVisible());
        QCOMPARE(bare->priceLabel()->text(), QString("Rs. 499"));
        // The course picture keeps its size on the narrowest phone too.
        QCOMPARE(bare->picture()->size(),
                 QSize(PhoneCourseRow::kPictureWidth, PhoneCourseRow::kPictureHeight));
        // The tiles share the row alike.
        QVERIFY(qAbs(home->tile("Learn")->width() - home->tile("Analyse")->width()) <= 1);

        // The page's scroll content plus every row of both lists.
        const QStringList faults = clippedPage(home, {home->lectureList(), home->courseList()});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Nothing on the page is wider than the room beside its scroll bar: it never scrolls
        // sideways.
        QCOMPARE(home->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
    }

    void phoneHomeHidesWhatItHasNot_data()
    {
        // Per row: the home reply, the platform, and whether the course block shows. Courses show
        // only when courses exist, the purchase list is sent and empty, and the platform is not
        // iOS.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("courses");
        QTest::newRow("empty lists") << QByteArray(R"({"banners":[],"lectures":[],"courses":[],)"
                                                   R"("purchase":[],"notifications":[]})")
                                     << "Android" << false;
        QTest::newRow("absent lists") << QByteArray("{}") << "Android" << false;
        const QByteArray offers = R"({"courses":[{"id":1,"course_name":"Quant"}],"purchase":)";
        QTest::newRow("a student with a purchase") << offers + R"([{"id":3}]})"
                                                   << "Android" << false;
        QTest::newRow("a student without purchases") << offers + "[]}"
                                                     << "Android" << true;
        QTest::newRow("purchases not sent")
            << QByteArray(R"({"courses":[{"id":1,"course_name":"Quant"}]})") << "Android" << false;
        QTest::newRow("no offers on iOS") << offers + "[]}"
                                          << "iOS" << false;
    }
    void phoneHomeHidesWhatItHasNot()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, deviceType);
        QFETCH(bool, courses);
        TestApp app;
        Home* home = openHome(app, 390, 844, reply);
        // openHome always signs in as Android. The platform is changed afterwards and
        // notifyListeners makes the page rebuild, which is how the iOS row takes effect.
        Session::deviceType = deviceType;
        state<HomeScreenProvider>().notifyListeners();
        QVERIFY(!home->bell()->badge()->isVisible());
        QVERIFY(!home->carousel()->isVisible());
        QVERIFY(!home->lectureBlock()->isVisible());
        QCOMPARE(home->courseBlock()->isVisible(), courses);
        // These two blocks need no home data and show in every row.
        QVERIFY(home->queries()->isVisible());
        QVERIFY(home->dailyTest()->isVisible());
    }

    void phoneControlsLeadOn_data()
    {
        // Per row: the control to press, the class name expected on top afterwards, and the POST
        // paths expected in order.
        QTest::addColumn<Press>("press");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("requests");
        // Casts the page handed to a press back to Home.
        auto home = [](QWidget* page) { return static_cast<Home*>(page); };
        // Learn sends its two requests in the opposite order to "lectures view more", and the
        // comparison in the test is order-sensitive.
        QTest::newRow("Learn") << Press([home](QWidget* p) { home(p)->tile("Learn")->click(); })
                               << "LearnScreen" << QStringList({"/live_lectures", "/get-subjects"});
        QTest::newRow("Test") << Press([home](QWidget* p) { home(p)->tile("Test")->click(); })
                              << "TextCategoryScreen" << QStringList();
        QTest::newRow("Notes") << Press([home](QWidget* p) { home(p)->tile("Notes")->click(); })
                               << "StudyMateralsPage" << QStringList({"/study-materials"});
        QTest::newRow("Analyse") << Press([home](QWidget* p) { home(p)->tile("Analyse")->click(); })
                                 << "AnalyzeScreen" << QStringList({"/getExam"});
        QTest::newRow("bell") << Press([home](QWidget* p) { home(p)->bell()->click(); })
                              << "NotificationScreen" << QStringList({"/notifications"});
        QTest::newRow("lectures view more")
            << Press([home](QWidget* p) { home(p)->lecturesMore()->click(); }) << "LearnScreen"
            << QStringList({"/get-subjects", "/live_lectures"});
        QTest::newRow("courses view more")
            << Press([home](QWidget* p) { home(p)->coursesMore()->click(); }) << "CoursesScreen"
            << QStringList({"/get-courses"});
        QTest::newRow("course card") << Press([home](QWidget* p) {
            rowOf<PhoneCourseRow>(home(p)->courseList(), 2)->click();
        }) << "CourseDetails" << QStringList();
        QTest::newRow("Join") << Press([home](QWidget* p) {
            rowOf<LectureRow>(home(p)->lectureList(), 0)->button()->click();
        }) << "Home" << QStringList({"/join_lecture"});
        QTest::newRow("Speed Math") << Press([home](QWidget* p) {
            home(p)->dailyTest()->card(DrillKind::SpeedMath)->clicked();
        }) << "Home" << QStringList({"/speedmath-score"});
        QTest::newRow("Vocabulary") << Press([home](QWidget* p) {
            home(p)->dailyTest()->card(DrillKind::Vocabulary)->clicked();
        }) << "Home" << QStringList({"/vocabulary-score"});
    }
    void phoneControlsLeadOn()
    {
        QFETCH(Press, press);
        QFETCH(QString, page);
        QFETCH(QStringList, requests);
        TestApp app;
        Home* home = openHome(app, 390, 844);
        // Replies are added after opening. clearRequests drops the opening's own requests, so only
        // the press's requests remain.
        replyEverything(app);
        app.backend().clearRequests();
        press(home);
        // The class name must match the row's string exactly.
        QCOMPARE(QString(app.navigator().top()->metaObject()->className()), page);
        // Waits for each expected path, then settles so that any extra or late request is also
        // recorded before the exact comparison.
        for (const QString& path : requests)
            QVERIFY(app.backend().waitFor(path));
        QVERIFY(app.settle());
        QCOMPARE(pathsOf(app.backend().requests()), requests);
    }

    void courseCardOpensItsCourse()
    {
        TestApp app;
        Home* home = openHome(app, 390, 844);
        rowOf<PhoneCourseRow>(home->courseList(), 0)->click();
        auto* details = app.navigator().topAs<CourseDetails>();
        QVERIFY(details);
        // The first course of the fixture; the course fields are optionals and the price is kept
        // as text.
        QCOMPARE(details->course.id, std::optional<int>(11));
        QCOMPARE(details->course.full_price, std::optional<QString>("4999"));
    }

    void callUsOpensTheSupportLine()
    {
        TestApp app;
        Home* home = openHome(app, 390, 844);
        home->queries()->callButton()->click();
        QCOMPARE(app.links().opened.size(), 1);
        // Only the tel scheme is checked; the number itself is not compared.
        QCOMPARE(app.links().opened.first().scheme(), QString("tel"));
    }

    void drillRunLengthFollowsPurchases_data()
    {
        // The purchase value is spliced into an otherwise empty home reply. With none it logs 2,
        // with one purchase 6, and null counts as none, giving 2.
        QTest::addColumn<QByteArray>("purchase");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << QByteArray("[]") << 2;
        QTest::newRow("one") << QByteArray(R"([{"id":3}])") << 6;
        QTest::newRow("not sent") << QByteArray("null") << 2;
    }
    void drillRunLengthFollowsPurchases()
    {
        QFETCH(QByteArray, purchase);
        QFETCH(int, count);
        TestApp app;
        Home* home = openHome(app, 390, 844, R"({"purchase":)" + purchase + "}");
        // The stored score and total are read when the drill starts and echoed in its log.
        app.preferences().setValue("vocabulary_score", 4);
        app.preferences().setValue("vocabulary_total", 6);
        // No running score yet: the run starts with its first question.
        app.backend().onJson("/vocabulary-score", R"({"status":"success"})");
        app.backend().onJson("/vocabulary-questions", testData("vocabulary-questions.json"));
        ConsoleCapture console;
        home->dailyTest()->card(DrillKind::Vocabulary)->clicked();
        // The console log is the only thing checked, by substring.
        QVERIFY(console.contains("vocabulary_score: 4"));
        QVERIFY(console.contains("Total: 6"));
        QVERIFY(console.contains(QStringLiteral("TestCount: %1").arg(count)));
    }

    // Back asks whether to end the application; closing the question in any way but "Yes",
    // a tap beside it included, keeps the page.
    void exitQuestionClosedOtherwiseKeepsThePage()
    {
        TestApp app;
        Home* home = openHome(app, 360, 740);
        // Calling canPop stands for the back press; it must refuse and leave the question on top,
        // or ask yields nullptr and the test fails.
        auto ask = [&app, home] {
            // The system back on the home page, the first page of the stack here.
            return home->canPop() ? nullptr : app.navigator().topAs<ConfirmDialog>();
        };
        ConfirmDialog* dialog = ask();
        QVERIFY(dialog);
        auto* title = dialog->findChild<QLabel*>("dialogTitle");
        QCOMPARE(title->text(), QString("Exit App"));
        // A tap on the question itself is no answer.
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(app.navigator().top(), dialog);
        // A click 4 px in from the lower left corner of the dialog's area counts as a tap beside
        // the question; it closes the dialog and leaves home on top.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, dialog->height() - 4));
        QCOMPARE(app.navigator().top(), home);

        // Asked again to check the second way out.
        dialog = ask();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QCOMPARE(app.navigator().top(), home);
    }

    void carouselSlidesOnlyWhileShown()
    {
        TestApp app;
        Home* home = openHome(app, 390, 844);
        // With the manual clock, slides move only when advance is called, not with real time.
        ManualClock clock;
        BannerCarousel* carousel = home->carousel();
        carousel->setClock(clock);
        QVERIFY(carousel->isRunning());
        QCOMPARE(carousel->currentIndex(), 0);
        clock.advance(BannerCarousel::kSlideEveryMs);
        QVERIFY(carousel->isSliding());
        QTRY_COMPARE(carousel->currentIndex(), 1);
        // Advancing two periods at once still moves one slide, from 1 to 2; two steps would have
        // wrapped to 0.
        clock.advance(2 * BannerCarousel::kSlideEveryMs);
        QTRY_COMPARE(carousel->currentIndex(), 2);
        clock.advance(BannerCarousel::kSlideEveryMs);
        // With three banners, the next index after 2 is 0.
        QTRY_COMPARE(carousel->currentIndex(), 0); // round again from the first

        // Covered by another page, or with its window hidden, it stands still.
        app.navigator().push(new TextCategoryScreen(0));
        QTRY_VERIFY(!carousel->isVisible());
        QVERIFY(!carousel->isRunning());
        app.navigator().maybePop();
        QTRY_VERIFY(carousel->isRunning());
        app.root().hide();
        QVERIFY(!carousel->isRunning());
        // Five periods while hidden leave the index at 0.
        clock.advance(5 * BannerCarousel::kSlideEveryMs);
        QCOMPARE(carousel->currentIndex(), 0);
        app.root().show();
        QTRY_VERIFY(carousel->isRunning());
    }

    void dashboardShowsTheHomeData_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Only 1366 and 1920 reach the 1250 px width at which the drills sit beside the notices.
        QTest::newRow("1366x768") << 1366 << 768;
        QTest::newRow("1920x1080") << 1920 << 1080;
        QTest::newRow("1024x768") << 1024 << 768;
    }
    void dashboardShowsTheHomeData()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        TestApp app;
        Dashboard* page = dashboardOf(openFrame(app, width, height));
        QVERIFY(page);
        QVERIFY(!page->showsProgress());
        QVERIFY(page->carousel()->isVisible());
        // The carousel is 35 % of the window height, e.g. qRound(768 × 0.35) = qRound(268.8) = 269
        // px, and 378 px at 1080.
        QCOMPARE(page->carousel()->height(), qRound(height * 0.35));
        QCOMPARE(page->notificationList()->count(), 12);
        QVERIFY(page->lectureBlock()->isVisible());
        QVERIFY(page->courseBlock()->isVisible());
        // At 1024 the drills are placed below instead.
        QCOMPARE(page->drillsBesideNotices(), width >= 1250);
        QCOMPARE(page->dailyTest()->card(DrillKind::SpeedMath)->height(), 200);

        auto* notice = rowOf<NotificationRow>(page->notificationList(), 0);
        // Notices use a different date format from lecture rows: a zero-padded day and a space
        // before the time.
        QCOMPARE(notice->dateText(), QString("Mar 05, 2024 09:30 AM"));
        // The first notice in the fixture has no address to open.
        QVERIFY(!notice->opensAddress());
        auto* lecture = rowOf<LectureRow>(page->lectureList(), 0);
        QCOMPARE(lecture->dateLabel()->text(), QString("Mar 5, 2024-2:30 PM"));
        // The third course's amount keeps two decimals.
        QCOMPARE(rowOf<DesktopListRow>(page->courseList(), 2)->amountLabel()->text(),
                 QString("Rs. 12999.50"));

        const QStringList faults =
            clippedPage(page, {page->notificationList(), page->lectureList(), page->courseList()});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void dashboardFollowsTheWindow_data()
    {
        // Per row: width, drills beside notices, side margin, and whether there are gaps above the
        // carousel. The margin is 40 from 801 up and 10 at 800 and below; gaps exist from 600 up
        // and vanish at 599.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("1250") << 1250 << true << 40 << true;
        QTest::newRow("1249") << 1249 << false << 40 << true;
        QTest::newRow("801") << 801 << false << 40 << true;
        QTest::newRow("800") << 800 << false << 10 << true;
        QTest::newRow("600") << 600 << false << 10 << true;
        QTest::newRow("599") << 599 << false << 10 << false;
    }
    void dashboardFollowsTheWindow()
    {
        QFETCH(int, width);
        QFETCH(bool, beside);
        QFETCH(int, margin);
        QFETCH(bool, gaps);
        TestApp app;
        Dashboard* page = dashboardOf(openFrame(app, width, 768));
        QCOMPARE(page->drillsBesideNotices(), beside);
        QCOMPARE(page->sideMargin(), margin);
        // The first space above the carousel is 3 % of the window's height, or none.
        const QWidget* top = page->carousel()->parentWidget();
        // The top left of the carousel's parent, mapped into the scroll content's coordinates.
        const int above = top->mapTo(page->findChild<QScrollArea*>()->widget(), QPoint()).y();
        // At height 768 the gaps are qRound(23.04) = 23 plus qRound(16.896) = 17, giving 40 px.
        QCOMPARE(above, gaps ? qRound(768 * 0.03) + qRound(768 * 0.022) : 0);
    }

    void dashboardHidesWhatItHasNot()
    {
        TestApp app;
        // One course and one purchase: as on the phone, an existing purchase hides the course
        // offers.
        Dashboard* page = dashboardOf(
            openFrame(app, 1366, 768,
                      R"({"banners":[],"lectures":[],"courses":[{"id":1}],"purchase":[{"id":2}],)"
                      R"("notifications":[]})"));
        QVERIFY(!page->carousel()->isVisible());
        QVERIFY(!page->lectureBlock()->isVisible());
        QVERIFY(!page->courseBlock()->isVisible());
        // With no notices, the card and its "view all" control still show; only the list is
        // hidden.
        QVERIFY(page->notificationsCard()->isVisible());
        QVERIFY(!page->notificationList()->isVisible());
        QVERIFY(page->viewAllNotifications()->isVisible());

        // A reply that says nothing of purchases offers no courses either.
        loadHome(app, R"({"courses":[{"id":1}]})");
        QVERIFY(!page->courseBlock()->isVisible());
        // An empty purchase list sent with a course brings the block back.
        loadHome(app, R"({"courses":[{"id":1}],"purchase":[]})");
        QVERIFY(page->courseBlock()->isVisible());
    }

    void dashboardControlsLeadOn_data()
    {
        QTest::addColumn<Press>("press");
        QTest::addColumn<QString>("page");
        // frameShows is the MenueProveder screen name afterwards. "Home" means the frame keeps its
        // dashboard; other names mean the frame swapped its content without pushing a page.
        QTest::addColumn<QString>("frameShows");
        QTest::addColumn<QStringList>("requests");
        auto dash = [](QWidget* p) { return static_cast<Dashboard*>(p); };
        QTest::newRow("lectures View More")
            << Press([dash](QWidget* p) { dash(p)->lecturesMore()->click(); }) << "LayoutScreen"
            << "Learn" << QStringList({"/get-subjects", "/live_lectures"});
        QTest::newRow("courses View More")
            << Press([dash](QWidget* p) { dash(p)->coursesMore()->click(); }) << "LayoutScreen"
            << "CourseList" << QStringList({"/get-courses"});
        // The notices page is pushed over the frame, so the frame's screen name stays Home.
        QTest::newRow("View All Notification")
            << Press([dash](QWidget* p) { dash(p)->viewAllNotifications()->click(); })
            << "NotificationScreen"
            << "Home" << QStringList({"/notifications"});
        QTest::newRow("View Details") << Press([dash](QWidget* p) {
            // The second course row's details button opens a pushed page and sends nothing.
            rowOf<DesktopListRow>(dash(p)->courseList(), 1)->detailsButton()->click();
        }) << "CoursesListDetails"
                                      << "Home" << QStringList();
        QTest::newRow("Join") << Press([dash](QWidget* p) {
            rowOf<LectureRow>(dash(p)->lectureList(), 1)->button()->click();
        }) << "LayoutScreen"
                              << "Home" << QStringList({"/join_lecture"});
        QTest::newRow("Speed Math") << Press([dash](QWidget* p) {
            dash(p)->dailyTest()->card(DrillKind::SpeedMath)->clicked();
        }) << "LayoutScreen"
                                    << "Home" << QStringList({"/speedmath-score"});
    }
    void dashboardControlsLeadOn()
    {
        QFETCH(Press, press);
        QFETCH(QString, page);
        QFETCH(QString, frameShows);
        QFETCH(QStringList, requests);
        TestApp app;
        LayoutScreen* frame = openFrame(app, 1366, 768);
        replyEverything(app);
        // Clears the opening's requests so only the press's remain.
        app.backend().clearRequests();
        press(dashboardOf(frame));
        QCOMPARE(QString(app.navigator().top()->metaObject()->className()), page);
        QCOMPARE(state<MenueProveder>().screenName, frameShows);
        for (const QString& path : requests)
            QVERIFY(app.backend().waitFor(path));
        QVERIFY(app.settle());
        QCOMPARE(pathsOf(app.backend().requests()), requests);
        // When the screen name changed, the content is no longer a Dashboard and qobject_cast
        // yields nullptr.
        if (frameShows != "Home")
            QVERIFY(!dashboardOf(frame));
    }

    void dashboardRunsNoUpdateCheck()
    {
        TestApp app;
        openFrame(app, 1366, 768);
        QVERIFY(app.settle());
        // Counted after settling, so a late check would also have been recorded.
        QCOMPARE(app.backend().count("/app-update"), 0);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestStartPages)
#include "tst_startpages.moc"
