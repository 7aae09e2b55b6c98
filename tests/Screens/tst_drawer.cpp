/*
 * Tests the slide-out menu of the phone home page by driving it the way a student would, with
 * simulated taps and back presses. It uses a TestApp that supplies the navigator stack, a scripted
 * backend, stored preferences and a record of opened links. openOnHome must run before any row is
 * looked up, because it fills the static Session values that the header and the requests read, and
 * it opens the menu from Home's drawer button. The checks cover which rows show and which one is
 * highlighted, which pages open over Home and what they request, what log out and account deletion
 * change, and where the social links lead.
 */
#include "support/TestApp.h"

#include "BuildSettings.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/MenusProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/Drawer.h"
#include "Screens/HelpScreen.h"
#include "Screens/Home.h"
#include "Screens/OrderList.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

using namespace AccountTest;

class TestDrawer : public QObject {
    Q_OBJECT

    // The phone home page with its drawer open, as a signed-in student sees it.
    MainDrawer* openOnHome(TestApp& app, const QString& deviceType = "Android")
    {
        // The header and the requests read these values. userName gives the header initial, and
        // the id 7 is what the /my-orders and /delete-account requests are expected to carry.
        Session::deviceType = deviceType;
        Session::studentId = Session::customerId = 7;
        Session::apiToken = "tok-7f3a";
        Session::userName = "Asha";
        Session::userEmail = "asha@zentrova.example";
        Session::examCategoryId = 1;
        // A phone-sized window keeps the panel narrower than the drawer, so there is room to tap
        // beside it.
        app.root().resize(390, 844);
        auto* home = new Home;
        app.navigator().push(home);
        // The drawer is created by this press as a child of Home, so findChild on Home finds it.
        // If the press opened nothing, the result is null, which headerAndItems checks.
        click(home->findChild<QToolButton*>("drawerButton"));
        return home->findChild<MainDrawer*>();
    }

    // Collects the titles of the rows in the order findChildren returns them. The tests compare
    // that order with the menu's order from top to bottom.
    static QStringList shownTitles(MainDrawer* drawer)
    {
        QStringList titles;
        for (DrawerItem* row : drawer->findChildren<DrawerItem*>()) {
            // Hidden rows are left out so that the list matches what the student can see.
            if (!row->isHidden())
                titles << row->title();
        }
        return titles;
    }

private Q_SLOTS:
    void headerAndItems()
    {
        TestApp app;
        auto* drawer = openOnHome(app);
        QVERIFY(drawer && drawer->isVisible());
        // The initial is the first letter of the userName set in openOnHome.
        QCOMPARE(drawer->initial(), QString("A"));
        // "My Courses" is listed because openOnHome defaults to the Android device type; on iOS it
        // is left out.
        QCOMPARE(shownTitles(drawer), QStringList({"Home", "Practice Test", "Analyse", "My Courses",
                                                   "Support", "Log Out", "Delete Account"}));
        QVERIFY(drawer->item("Home")->isHighlighted());
        // kMaxWidth caps the panel, so on wider windows the rest of the drawer is the area beside
        // the panel.
        QVERIFY(drawer->panel()->width() <= MainDrawer::kMaxWidth);
        QCOMPARE(app.navigator().depth(), 1); // the drawer is part of the page, not a new entry
    }

    // A tap beside the panel closes the drawer; a press on the panel let go beside it does not.
    void onlyATapBesideThePanelClosesIt()
    {
        TestApp app;
        // A QPointer is used because closing deletes the drawer; the pointer then turns null, and
        // the final QTRY_VERIFY waits for that.
        QPointer<MainDrawer> drawer(openOnHome(app));
        QVERIFY(drawer && app.waitForRest());
        QWidget* panel = drawer->panel();
        // This point is 10 px in from the drawer's right edge and halfway down, which the next
        // check proves is outside the panel.
        const QPoint beside(drawer->width() - 10, drawer->height() / 2);
        QVERIFY(!panel->geometry().contains(beside));
        // Below the panel's last row, where nothing takes the press.
        const QPoint onPanel = panel->geometry().bottomLeft() + QPoint(10, -10);
        QWidget* under = drawer->childAt(onPanel);
        QVERIFY(!qobject_cast<QAbstractButton*>(under));
        // This is a press that starts on the panel and is released outside it, like a drag. The
        // drawer must stay open afterwards.
        QTest::mousePress(drawer, Qt::LeftButton, {}, onPanel);
        QTest::mouseRelease(drawer, Qt::LeftButton, {}, beside);
        QVERIFY(app.settle());
        QVERIFY(drawer && drawer->isVisible());
        QTest::mouseClick(drawer, Qt::LeftButton, {}, beside);
        QTRY_VERIFY(!drawer);
    }

    void backClosesTheDrawerBeforeAskingToExit()
    {
        TestApp app;
        app.navigator().push(new Page); // the splash page lies under the home page
        QPointer<MainDrawer> open(openOnHome(app));
        // The first back press is taken by the open drawer, so maybePop returns false and no page
        // leaves the stack.
        QVERIFY(!app.navigator().maybePop());
        QTRY_VERIFY(!open);
        // Two pages means the splash page and Home.
        QCOMPARE(app.navigator().depth(), 2); // no exit question yet
        // With the drawer gone, the next back press asks to exit by pushing a ConfirmDialog
        // instead of popping Home.
        QVERIFY(!app.navigator().maybePop());
        QVERIFY(app.navigator().topAs<ConfirmDialog>());
    }

    void headerWithoutANameShowsAnEmptyCircle()
    {
        TestApp app;
        Session::userName.clear();
        // The drawer can be opened on any widget. Here it is opened on a bare child of the root,
        // with no Home and an empty userName.
        auto* drawer = MainDrawer::open(new QWidget(&app.root()));
        QCOMPARE(drawer->initial(), QString());
    }

    void aLongNameAndEmailShowWholeInsideTheDrawer()
    {
        TestApp app;
        const QString name = QStringLiteral("Venkataramanasubramaniyan Chandrasekharan");
        const QString email =
            QStringLiteral("venkataramanasubramaniyan.chandrasekharan@students.zentrova.example");
        auto* drawer = openOnHome(app);
        Session::userName = name;
        Session::userEmail = email;
        // The header takes the name and e-mail when the drawer opens, so it is closed and opened
        // again after they change.
        drawer->close();
        drawer = MainDrawer::open(app.navigator().top());
        QVERIFY(app.waitForRest());
        const QRect panel = drawer->panel()->rect();
        for (const QString& text : {name, email}) {
            QLabel* label = nullptr;
            // The label is found by its exact text; if several match, the last one is kept.
            for (QLabel* candidate : drawer->panel()->findChildren<QLabel*>()) {
                if (candidate->text() == text)
                    label = candidate;
            }
            QVERIFY2(label, qPrintable(text));
            // Not cut off at both edges: the label keeps within the panel, each line painted
            // fits it, and the lines hold the whole text, wrapped.
            const QRect box(label->mapTo(drawer->panel(), QPoint(0, 0)), label->size());
            QVERIFY2(panel.contains(box), qPrintable(text));
            const auto* elided = qobject_cast<ElidedLabel*>(label);
            QVERIFY(elided);
            QVERIFY2(!elided->isElided(), qPrintable(elided->shownText()));
            QVERIFY(elided->shownLines().size() > 1);
            // Spaces are removed before comparing because a line break may fall where a space was.
            // For example, "a b" wrapped as "a" and "b" joins to "ab", the same as "a b" without
            // its space.
            QCOMPARE(elided->shownLines().join(QString()).remove(' '), QString(text).remove(' '));
            for (const QString& line : elided->shownLines())
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <=
                             label->contentsRect().width(),
                         qPrintable(line));
            // The label must be at least as tall as its wrapped text needs at its width, or the
            // last line would be clipped.
            QVERIFY(label->height() >= elided->heightForWidth(label->width()));
        }
    }

    void myCoursesIsNotOfferedOnIos()
    {
        TestApp app;
        auto* drawer = openOnHome(app, "iOS");
        // On iOS the row is not created at all, so item returns null, and it is also absent from
        // the shown titles.
        QVERIFY(!drawer->item("My Courses"));
        QVERIFY(!shownTitles(drawer).contains("My Courses"));
    }

    void practiceTestGroup()
    {
        TestApp app;
        // An empty exam list is scripted because opening Mini Mocks pushes a GetExamScreen, which
        // requests /getExam.
        app.backend().onJson("/getExam", "[]");
        auto* drawer = openOnHome(app);
        ConsoleCapture console;
        click(drawer->item("Practice Test"));
        QVERIFY(drawer->isPracticeTestExpanded());
        // Expanding the group writes "true" to the console output that ConsoleCapture collects.
        QVERIFY(console.contains("true"));
        // The four sub-rows come right after "Practice Test", which is at index 1, so they fill
        // indexes 2 to 5.
        QCOMPARE(shownTitles(drawer).mid(2, 4),
                 QStringList({"Area Mocks", "Sectional Mocks", "Mini Mocks", "Full Mocks"}));
        QVERIFY(drawer->item("Practice Test")->isHighlighted());
        QVERIFY(!drawer->item("Home")->isHighlighted());

        click(drawer->item("Mini Mocks"));
        QVERIFY(app.navigator().topAs<GetExamScreen>());
        QVERIFY(app.backend().waitFor("/getExam"));
        // Opening a sub-row's page does not move the highlight onto that sub-row.
        QVERIFY(!drawer->item("Mini Mocks")->isHighlighted());
        app.navigator().pop();

        click(drawer->item("Practice Test"));
        QVERIFY(!drawer->isPracticeTestExpanded());
        // Collapsing removes the sub-rows rather than hiding them, so item finds none.
        QVERIFY(!drawer->item("Mini Mocks"));
        QVERIFY(drawer->item("Practice Test")->isHighlighted());

        // A new opening starts with the group closed; the highlight is kept.
        drawer->close();
        auto* again = MainDrawer::open(app.navigator().top());
        QVERIFY(!again->isPracticeTestExpanded());
        QVERIFY(again->item("Practice Test")->isHighlighted());
    }

    void pagesOpenOverTheHomePage()
    {
        TestApp app;
        app.backend().onJson("/my-orders", "[]");
        app.backend().onJson("/getExam", "[]");
        auto* drawer = openOnHome(app);
        // Home is kept so that each pop can be checked to return to this same page.
        auto* home = app.navigator().top();

        click(drawer->item("My Courses"));
        QVERIFY(app.navigator().topAs<OrderList>());
        QVERIFY(app.backend().waitFor("/my-orders"));
        // The order request carries the session id 7 as the field "id".
        QCOMPARE(app.backend().last("/my-orders").field("id"), QString("7"));
        app.navigator().pop();
        QCOMPARE(app.navigator().top(), home);
        QVERIFY(drawer->isVisible()); // going back finds the drawer still open
        QVERIFY(drawer->item("My Courses")->isHighlighted());

        click(drawer->item("Analyse"));
        QVERIFY(app.navigator().topAs<AnalyzeScreen>());
        QVERIFY(app.backend().waitFor("/getExam"));
        app.navigator().pop();
        click(drawer->item("Support"));
        QVERIFY(app.navigator().topAs<HelpScreen>());
        app.navigator().pop();
        // Opening Analyse and Support left the selectedMenu read here at "My Courses", the value
        // set by the earlier My Courses tap.
        QCOMPARE(state<MenusProveder>().selectedMenu, QString("My Courses"));

        click(drawer->item("Home"));
        QVERIFY(app.navigator().topAs<Home>());
        // The Home row pushes a new Home page rather than going back to the old one. The new page
        // then requests /index and /notifications.
        QVERIFY(app.navigator().top() != home);
        QVERIFY(app.backend().waitFor("/index"));
        QVERIFY(app.backend().waitFor("/notifications"));
        QCOMPARE(state<MenusProveder>().selectedMenu, QString("Home"));
    }

    void logOutForgetsTheSavedSession()
    {
        TestApp app;
        // The preferences are seeded so the test can check that log out removes every stored key.
        app.preferences().setValue("LoginUser", true);
        app.preferences().setValue("customers_id", 7);
        app.preferences().setValue("speed_score", 12);
        auto* drawer = openOnHome(app);
        click(drawer->item("Log Out"));
        QVERIFY(app.navigator().topAs<LoginScreen>());
        QVERIFY(app.preferences().keys().isEmpty());
        // Log out resets only examCategoryId; the id, token and name keep the values openOnHome
        // set.
        QCOMPARE(Session::examCategoryId, 0);
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7f3a"));
        QCOMPARE(Session::userName, QString("Asha"));
        QCOMPARE(app.navigator().depth(), 2);
    }

    void deletionAsksFirst()
    {
        TestApp app;
        // The backend refuses the deletion and returns a message for the student.
        app.backend().onJson("/delete-account", R"({"success":false,"message":"Pending orders"})");
        auto* drawer = openOnHome(app);
        click(drawer->item("Delete Account"));
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("dialogTitle")->text(), QString("Delete Account"));
        click(dialog->noButton());
        QVERIFY(!app.navigator().topAs<ConfirmDialog>());
        QVERIFY(app.settle());
        // Answering No sends no request, even once pending events are done.
        QCOMPARE(app.backend().count("/delete-account"), 0);

        click(drawer->item("Delete Account"));
        dialog = app.navigator().topAs<ConfirmDialog>();
        click(dialog->yesButton());
        QVERIFY(app.backend().waitFor("/delete-account"));
        QCOMPARE(app.backend().last("/delete-account").field("student_id"), QString("7"));
        // A refusal shows the server's message in the snack bar.
        QTRY_COMPARE(snackBar(), QString("Pending orders"));
        QCOMPARE(app.navigator().top(), dialog); // a refusal leaves the dialog open
    }

    void aDeletionAnsweredAfterLogOutLeavesTheNextStudentSignedIn()
    {
        TestApp app;
        // The success reply is held until released below. Log out and the next sign-in therefore
        // happen while the deletion request is still unanswered.
        app.backend().on("/delete-account",
                         ScriptedReply::json(QByteArray(R"({"success":true,"message":"Gone"})"))
                             .heldUntilReleased());
        auto* drawer = openOnHome(app);
        click(drawer->item("Delete Account"));
        click(app.navigator().topAs<ConfirmDialog>()->yesButton());
        QVERIFY(app.backend().waitFor("/delete-account"));
        // The student backs out of the dialog and logs out; the next one signs in.
        QVERIFY(app.navigator().maybePop());
        click(drawer->item("Log Out"));
        auto* login = app.navigator().topAs<LoginScreen>();
        QVERIFY(login);
        // The sign-in reply is the stored fixture with its id changed from 7 to 9, so the next
        // student is told apart by id.
        app.backend().onJson("/login",
                             testData("account_signin.json").replace("\"id\": 7", "\"id\": 9"));
        signIn(login, "ravi@zentrova.example");
        QTRY_VERIFY(app.navigator().topAs<Home>());
        QTRY_VERIFY(app.preferences().contains("LoginUser"));
        auto* home = app.navigator().top();

        // The late success reply for the first student must not sign out the second. The new Home
        // stays on top, LoginUser stays stored, and studentId stays 9.
        QVERIFY(app.backend().release("/delete-account"));
        QVERIFY(app.settle());
        QCOMPARE(app.navigator().top(), home);
        QVERIFY(app.preferences().contains("LoginUser"));
        QCOMPARE(Session::studentId, 9);
    }

    void socialLinks()
    {
        TestApp app;
        auto* drawer = openOnHome(app);
        // socialLinks gives the link widgets in display order. Each click is recorded in
        // app.links(), so the list of opened links must match the three build settings in that
        // order.
        for (QWidget* link : drawer->socialLinks())
            click(link);
        QCOMPARE(app.links().opened, (QList<QUrl>{QUrl(BuildSettings::socialProfileUrl),
                                                  QUrl(BuildSettings::videoChannelUrl),
                                                  QUrl(BuildSettings::photoPageUrl)}));
    }
};

QTEST_MAIN(TestDrawer)
#include "tst_drawer.moc"
