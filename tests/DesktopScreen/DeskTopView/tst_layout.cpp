/*
 * Checks the desktop frame, LayoutScreen, inside a TestApp with a scripted backend and shared
 * provider state. The frame reads MenueProveder's screenName, testScreenName and videoScreenName
 * to pick its content page, and its logo bar, side menu, divider and gap follow the window width
 * and the full-screen switch. Further tests cover which pages back gestures, Escape and on-screen
 * controls may leave, the notification bell's badge, and the profile menu with its Change Password
 * and Delete Account actions. Helpers push a frame, resize the window and open the profile menu,
 * and a content page is identified by its meta-object class name.
 */
#include "support/Clipping.h"
#include "support/TestApp.h"

#include "Account/AccountWidgets.h"
#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/MenueProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/InstructionScreen.h"
#include "Screens/NotificationScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
LayoutScreen* pushFrame(TestApp& app)
{
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    return frame;
}

// The height stays 800; QTRY waits until the frame has followed the root's new width, since the
// layout catches up through events after the resize.
void resizeWindow(TestApp& app, LayoutScreen* frame, int width)
{
    app.root().resize(width, 800);
    QTRY_COMPARE(frame->width(), width);
}

// Returns null when clicking the avatar shows no menu or the menu's window is not exposed within
// the wait.
ProfileMenu* openProfileMenu(LayoutScreen* frame)
{
    QTest::mouseClick(frame->logoBar()->avatar(), Qt::LeftButton);
    ProfileMenu* menu = frame->logoBar()->profileMenu();
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

QString contentClass(LayoutScreen* frame)
{
    // The class name from the meta-object, which the tests compare with plain class names.
    return QString::fromLatin1(frame->content()->metaObject()->className());
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sideMenuByWidthAndFullScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<bool>("sideShown");
        // The side menu, its divider and its gap appear from 681 wide; at 680 only the logo bar
        // shows. Full screen hides both the bar and the side menu at any width.
        QTest::newRow("680") << 680 << false << true << false;
        QTest::newRow("681") << 681 << false << true << true;
        QTest::newRow("full screen, wide") << 1280 << true << false << false;
        QTest::newRow("full screen, narrow") << 600 << true << false << false;
    }

    void sideMenuByWidthAndFullScreen()
    {
        QFETCH(int, width);
        QFETCH(bool, fullScreen);
        QFETCH(bool, barShown);
        QFETCH(bool, sideShown);
        TestApp app;
        auto* frame = pushFrame(app);
        resizeWindow(app, frame, width);
        if (fullScreen)
            state<MenueProveder>().showFullScreen();

        QCOMPARE(frame->logoBar()->isVisible(), barShown);
        QCOMPARE(frame->menu()->isVisible(), sideShown);
        QCOMPARE(frame->divider()->isVisible(), sideShown);
        QCOMPARE(frame->gap()->isVisible(), sideShown);
        QVERIFY(frame->content()->isVisible());
        // The gap is a hundredth of the width, rounded: 681 / 100 = 6.81 gives 7.
        if (sideShown) {
            QCOMPARE(frame->menu()->width(), MenueScreen::kWidth);
            QCOMPARE(frame->gap()->width(), qRound(width / 100.0));
        } else {
            // The content page has the whole width.
            QCOMPARE(frame->content()->width(), width);
        }
        // Without the logo bar the content starts at the frame's top.
        if (!barShown)
            QCOMPARE(frame->content()->geometry().top(), 0);
    }

    // Beside the side menu a category tile is short at the narrowest widths; its picture must
    // still show whole above the name.
    void categoryPicturesShowWholeBesideTheMenu_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("681") << 681;
        QTest::newRow("700") << 700;
        QTest::newRow("1280") << 1280;
    }

    void categoryPicturesShowWholeBesideTheMenu()
    {
        QFETCH(int, width);
        TestApp app;
        // getExam.json supplies the categories the grid shows.
        Session::deviceType = QStringLiteral("Windows");
        app.backend().onJson("/getExam", testData("getExam.json"));
        // The page and the exam data are set before the frame is pushed, so the frame opens on a
        // filled categories page.
        state<MenueProveder>().updateScreen(QStringLiteral("Test"));
        state<AllTestListProveder>().loadGetExamData(1);
        auto* frame = pushFrame(app);
        resizeWindow(app, frame, width);
        auto* page = qobject_cast<GetExamScreen*>(frame->content());
        QVERIFY(page);
        QTRY_VERIFY(!page->grid()->tiles().isEmpty());
        // Waits for pending layout work so the sizes read next are final.
        QVERIFY(app.waitForRest());
        for (QWidget* tile : page->grid()->tiles()) {
            auto* picture = tile->findChild<QLabel*>(QStringLiteral("categoryPicture"));
            QVERIFY(picture);
            // The label's inside height must hold the whole pixmap, or the picture is clipped; the
            // failure message shows the height found.
            QVERIFY2(picture->contentsRect().height() >= picture->pixmap().height(),
                     qPrintable(QString::number(picture->contentsRect().height())));
            auto* name = tile->findChild<QLabel*>(QStringLiteral("categoryName"));
            // The name label must also be at least as tall as it asks to be.
            QVERIFY(name->height() >= name->sizeHint().height());
        }
    }

    void contentSwitch_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("testScreenName");
        QTest::addColumn<QString>("videoScreenName");
        QTest::addColumn<QString>("page");
        // A sub-page text that names no test sub-page, standing for the default.
        const QString area = QStringLiteral("Area Test");
        // Each row gives the three navigation fields and the class the frame should show. The page
        // name must match exactly: a different case, a trailing blank or an unknown name falls
        // back to GetExamScreen, as does the Test page with no recognised sub-page.
        QTest::newRow("start") << "Home" << area << ""
                               << "Dashboard";
        // On the Learn page only "play_video" opens the video; any other sub-page shows the
        // lecture list.
        QTest::newRow("Learn, video") << "Learn" << area << "play_video"
                                      << "LectureVideoScreen";
        QTest::newRow("Learn, list") << "Learn" << area << "x"
                                     << "AllLectureScreen";
        QTest::newRow("Analysis") << "Analysis" << area << ""
                                  << "DesktopAnalyzeScreen";
        QTest::newRow("one test") << "SingleTestAnalyze" << area << ""
                                  << "SingleTestAnalyze";
        QTest::newRow("ABC sample") << "ABCAnalyze" << area << ""
                                    << "ABC_AnalysisDesktop";
        QTest::newRow("Blog") << "Blog" << area << ""
                              << "BlogScreen";
        QTest::newRow("My Course") << "My Course" << area << ""
                                   << "PopularCouresScreen";
        QTest::newRow("CourseList") << "CourseList" << area << ""
                                    << "CoursesListScreen";
        QTest::newRow("speed-math") << "speed-math" << area << ""
                                    << "SpeedMathTestScreen";
        QTest::newRow("vocabulary") << "vocabulary-questions" << area << ""
                                    << "VocabularyTestScreen";
        QTest::newRow("support") << "support" << area << ""
                                 << "SupportScreen";
        QTest::newRow("Notes") << "Notes" << area << ""
                               << "StudyMateralsDesktopPage";
        QTest::newRow("Test, list") << "Test"
                                    << "all_test_screen"
                                    << ""
                                    << "AllTestScreen";
        QTest::newRow("Test, sections") << "Test"
                                        << "all_test_screen1"
                                        << ""
                                        << "TestScreen";
        QTest::newRow("Test, initial") << "Test" << area << ""
                                       << "GetExamScreen";
        QTest::newRow("Test, empty") << "Test"
                                     << ""
                                     << ""
                                     << "GetExamScreen";
        QTest::newRow("unknown") << "Dashboard" << area << ""
                                 << "GetExamScreen";
        QTest::newRow("case counts") << "home" << area << ""
                                     << "GetExamScreen";
        QTest::newRow("blanks count") << "Home " << area << ""
                                      << "GetExamScreen";
        // The test and video sub-pages count only on their own page; under Home they are ignored.
        QTest::newRow("sub-page only on its page") << "Home"
                                                   << "all_test_screen"
                                                   << "play_video"
                                                   << "Dashboard";
    }

    void contentSwitch()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, testScreenName);
        QFETCH(QString, videoScreenName);
        QFETCH(QString, page);
        TestApp app;
        auto& menu = state<MenueProveder>();
        // The fields are set directly, with no change call, so the frame reads them when it is
        // built.
        menu.screenName = screenName;
        menu.testScreenName = testScreenName;
        menu.videoScreenName = videoScreenName;
        auto* frame = pushFrame(app);
        QCOMPARE(contentClass(frame), page);
    }

    void updateScreenLeavesTheVideoPage()
    {
        TestApp app;
        auto& menu = state<MenueProveder>();
        auto* frame = pushFrame(app);
        // Calling updateScreen with the page already shown still leaves the video sub-page and
        // returns to the lecture list.
        menu.updateScreen(QStringLiteral("Learn"));
        menu.videoTypeData(QStringLiteral("play_video"));
        QCOMPARE(contentClass(frame), QString("LectureVideoScreen"));
        menu.updateScreen(QStringLiteral("Learn"));
        QCOMPARE(contentClass(frame), QString("AllLectureScreen"));
    }

    void contentPageKeptAcrossRebuilds()
    {
        TestApp app;
        auto& menu = state<MenueProveder>();
        auto* frame = pushFrame(app);
        menu.updateScreen(QStringLiteral("Learn"));
        menu.videoTypeData(QStringLiteral("play_video"));
        // A QPointer turns null if the page is deleted, so it tells whether the same object
        // survives.
        QPointer<Page> video = frame->content();
        video->setProperty("marker", 7); // stands for whatever the page holds

        // Two full-screen switches hide and then restore the side menu; together with the resizes
        // that follow, each is a rebuild the content page must survive.
        menu.showFullScreen();
        QVERIFY(!frame->menu()->isVisible());
        menu.showFullScreen();
        QVERIFY(frame->menu()->isVisible());
        resizeWindow(app, frame, 600);
        resizeWindow(app, frame, 1280);
        // Deletions queued with deleteLater run here, so a page dropped during the rebuilds would
        // now be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frame->content(), video.data());
        QCOMPARE(video->property("marker").toInt(), 7);
        QVERIFY(video->isVisible());

        // Another page ends the old one.
        menu.updateScreen(QStringLiteral("Notes"));
        // Deferred deletions run again: changing to Notes must delete the video page, not just
        // hide it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(video.isNull());
        QCOMPARE(contentClass(frame), QString("StudyMateralsDesktopPage"));
    }

    void pageThatAsksForTheChangeOutlivesItsCall()
    {
        // A content page's own control may change the page (the video page's back arrow); the
        // frame must not delete it while that call runs.
        TestApp app;
        // The frame is built already on the video page by setting the fields directly.
        auto& menu = state<MenueProveder>();
        menu.screenName = QStringLiteral("Learn");
        menu.videoScreenName = QStringLiteral("play_video");
        auto* frame = pushFrame(app);
        QPointer<Page> video = frame->content();
        bool alive = false;
        // With the video page as context on the same thread, the functor runs at once, so it
        // checks the page still exists right after the change it asked for.
        QMetaObject::invokeMethod(video, [&] {
            menu.updateScreen(QStringLiteral("Learn"));
            alive = !video.isNull();
        });
        QVERIFY(alive);
        QCOMPARE(contentClass(frame), QString("AllLectureScreen"));
    }

    void framesShareTheNavigationState()
    {
        TestApp app;
        // Both frames read the one shared navigation state: a change made while the older frame is
        // on top shows in the newer one, and the older frame stays beneath it.
        auto* older = pushFrame(app);
        state<MenueProveder>().updateScreen(QStringLiteral("Notes"));
        auto* newer = pushFrame(app);
        QCOMPARE(contentClass(newer), QString("StudyMateralsDesktopPage"));
        QCOMPARE(app.navigator().pages(), (QList<Page*>{older, newer}));
    }

    void theBackKeyDoesNotLeaveTheFrame()
    {
        TestApp app;
        // A plain Page stands for whatever lay under the frame.
        auto* login = new Page; // the login page that led here
        app.navigator().push(login);
        auto* frame = pushFrame(app);
        // Escape on the frame pops nothing.
        QTest::keyClick(frame, Qt::Key_Escape);
        QCOMPARE(app.navigator().pages(), (QList<Page*>{login, frame}));

        // A dialog over the frame still closes with it.
        app.navigator().push(new ConfirmDialog("Delete Account", "?", [] {}));
        // Escape does close a dialog pushed over the frame.
        QTest::keyClick(app.navigator().top(), Qt::Key_Escape);
        QCOMPARE(app.navigator().top(), frame);
    }

    // Every page that the frame pushes over itself can be left again: by its own back control,
    // by Alt+Left and by the mouse's back button, as the phone's system back leaves it; Escape
    // closes the dialogs only.
    void everyPagePushedOverTheFrameCanBeLeft_data()
    {
        // For each device, three full pages each left three ways, and the delete-account dialog
        // left four ways including Escape: 13 rows per device, 26 in all.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("way");
        for (const char* device : {"Windows", "MacOS"}) {
            for (const char* page : {"notifications", "change password", "instructions"}) {
                for (const char* way : {"control", "alt+left", "mouse back"})
                    QTest::addRow("%s, %s, %s", device, page, way) << device << page << way;
            }
            for (const char* way : {"control", "escape", "alt+left", "mouse back"})
                QTest::addRow("%s, delete account, %s", device, way)
                    << device << "delete account" << way;
        }
    }
    void everyPagePushedOverTheFrameCanBeLeft()
    {
        QFETCH(QString, device);
        QFETCH(QString, page);
        QFETCH(QString, way);
        TestApp app;
        Session::deviceType = device;
        // An empty notification list, so the notifications page has a reply to load.
        app.backend().onJson("/notifications", "[]");
        auto* frame = pushFrame(app);
        QAbstractButton* control = nullptr;
        if (page == "notifications") {
            QTest::mouseClick(frame->logoBar()->bell(), Qt::LeftButton);
            auto* notifications = app.navigator().topAs<NotificationScreen>();
            QVERIFY(notifications);
            QTRY_VERIFY(notifications->appBar()->backButton()->isVisible());
            control = notifications->appBar()->backButton();
        } else if (page == "change password") {
            QTest::mouseClick(openProfileMenu(frame)->button("Change Password"), Qt::LeftButton);
            auto* change = app.navigator().topAs<ChangePasswordScreen>();
            QVERIFY(change && change->backBar());
            control = change->backBar()->backButton();
        } else if (page == "instructions") {
            // The instruction page is built from a test entry and pushed directly, not through the
            // frame.
            SectionTestList test;
            test.id = 501;
            test.mockTitle = QStringLiteral("Full Mock 1");
            auto* instructions = new InstructionScreen(test);
            app.navigator().push(instructions);
            control = instructions->appBar()->backButton();
        } else {
            // The Delete Account dialog is left through its No button.
            QTest::mouseClick(openProfileMenu(frame)->button("Delete Account"), Qt::LeftButton);
            auto* dialog = app.navigator().topAs<ConfirmDialog>();
            QVERIFY(dialog);
            control = dialog->noButton();
        }
        Page* pushed = app.navigator().top();
        QVERIFY(pushed != frame);
        QTRY_VERIFY(control->isVisible());

        // Escape leaves no full page on the desktop.
        if (way != "escape") {
            QTest::keyClick(pushed, Qt::Key_Escape);
            QCOMPARE(app.navigator().top(), page == "delete account" ? frame : pushed);
            if (page == "delete account")
                return;
        }
        // The chosen way: the page's own control, Escape, Alt+Left, or a click of the mouse's back
        // button.
        if (way == "control")
            QTest::mouseClick(control, Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(pushed, Qt::Key_Escape);
        else if (way == "alt+left")
            QTest::keyClick(pushed, Qt::Key_Left, Qt::AltModifier);
        else
            QTest::mouseClick(pushed, Qt::BackButton);
        // Whatever the way, the frame is on top again and alone on the stack.
        QTRY_COMPARE(app.navigator().top(), static_cast<Page*>(frame));
        QCOMPARE(app.navigator().depth(), 1);
        // Leaving the dialog, even by No, sends no deletion request.
        QVERIFY(app.backend().requests("/delete-account").isEmpty());
    }

    // The frame and the login page pushed over it at Log Out are left through what they offer,
    // never by back: that would uncover the login page under a signed-in frame, or the frame of
    // the student who just logged out.
    void backNeverUncoversWhatLiesBeneathTheFrameOrTheLoginPage()
    {
        TestApp app;
        auto* first = new NewLoginScreen;
        app.navigator().push(first);
        auto* frame = pushFrame(app);
        // Two passes: first the frame itself, then a null entry that triggers Log Out, which
        // pushes a new login page over the frame.
        for (Page* page : {static_cast<Page*>(frame), static_cast<Page*>(nullptr)}) {
            if (!page) {
                QTest::mouseClick(frame->menu()->entry("Log Out"), Qt::LeftButton);
                page = app.navigator().topAs<NewLoginScreen>();
                QVERIFY(page && page != first);
            }
            // Alt+Left, the mouse back button and Escape all leave the top page where it is.
            QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
            QTest::mouseClick(page, Qt::BackButton);
            QTest::keyClick(page, Qt::Key_Escape);
            QCOMPARE(app.navigator().top(), page);
        }
    }

    void bellBadge_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0;
        QTest::newRow("twelve") << 12;
    }

    void bellBadge()
    {
        QFETCH(int, rows);
        TestApp app;
        auto* frame = pushFrame(app);
        NotificationBell* bell = frame->logoBar()->bell();
        // isVisibleTo(bell) judges the badge relative to the bell, whatever the window's own
        // state.
        QVERIFY(!bell->badge()->isVisibleTo(bell)); // nothing loaded yet
        QJsonArray list;
        for (int i = 1; i <= rows; ++i)
            list.append(QJsonObject{{"id", i}, {"message", QStringLiteral("notice %1").arg(i)}});
        // on, unlike once, answers every request to the endpoint with the same list.
        app.backend().on("/notifications", ScriptedReply::json(QJsonDocument(list)));

        // Opening the notifications page is what loads the list that sets the badge.
        QTest::mouseClick(bell, Qt::LeftButton);
        QVERIFY(app.navigator().topAs<NotificationScreen>());
        QVERIFY(app.backend().waitFor("/notifications"));
        QTRY_VERIFY(!state<NotificationsListProvider>().isLoading);
        // The badge shows only for a non-empty list.
        QCOMPARE(bell->badge()->isVisibleTo(bell), rows != 0);
        if (!rows)
            return;
        // A red circle 18 across, 5 in from the bell's top and right, its white figures readable.
        QCOMPARE(bell->badge()->text(), QString::number(rows));
        // For a bell w wide, the badge sits at x = w - 5 - 18 = w - 23 and y = 5, 18 by 18.
        QCOMPARE(bell->badge()->geometry(), QRect(bell->width() - 5 - 18, 5, 18, 18));
        QTest::mouseClick(app.navigator().topAs<NotificationScreen>()->appBar()->backButton(),
                          Qt::LeftButton);
        QTRY_COMPARE(app.navigator().top(), static_cast<Page*>(frame));
        // Checked after returning to the frame; unreadableTexts returns a description of each text
        // it finds hard to read.
        const QStringList faults = unreadableTexts(bell);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void profileMenuClose()
    {
        TestApp app;
        auto* frame = pushFrame(app);
        ProfileMenu* menu = openProfileMenu(frame);
        QVERIFY(menu);
        // Delete Account is drawn in red.
        QCOMPARE(menu->button("Delete Account")->palette().buttonText().color(), QColor(Qt::red));
        QTest::mouseClick(menu->button("Close"), Qt::LeftButton);
        // Close removes the menu without pushing a page, changing the page name from Home or
        // sending any request.
        QTRY_VERIFY(!frame->logoBar()->profileMenu());
        QCOMPARE(app.navigator().pages(), QList<Page*>{frame});
        QCOMPARE(state<MenueProveder>().screenName, QString("Home"));
        QVERIFY(app.backend().requests().isEmpty());
    }

    void changePasswordUsesTheCurrentEmail()
    {
        TestApp app;
        auto* frame = pushFrame(app);
        // Two passes with different emails show that the address is read each time the page opens,
        // not kept from the first opening.
        for (const QString email : {"first@zentrova.example", "second@zentrova.example"}) {
            Session::userEmail = email;
            // Captures console output while the page opens; the page is expected to print a line
            // reading "object".
            ConsoleCapture console;
            QTest::mouseClick(openProfileMenu(frame)->button("Change Password"), Qt::LeftButton);
            auto* page = app.navigator().topAs<ChangePasswordScreen>();
            QVERIFY(page);
            QVERIFY(console.lines().contains("object"));
            QCOMPARE(page->emailField()->text(), email);
            // Opened from the profile menu, the page carries flag 0.
            QCOMPARE(page->flag(), 0);
            // Popping returns to the frame for the next pass.
            app.navigator().pop();
        }
    }

    void accountDeletion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("loginPushed");
        QTest::addColumn<QString>("snackBar");
        // A 200 reply with success true signs the student out to the login page and shows the
        // message; success false keeps the student and shows the message.
        QTest::newRow("accepted") << 200
                                  << QByteArray(R"({"success":true,"message":"Account deleted"})")
                                  << true << "Account deleted";
        QTest::newRow("refused") << 200
                                 << QByteArray(R"({"success":false,"message":"Pending orders"})")
                                 << false << "Pending orders";
        // A 500 status keeps everything and shows no snack bar, even though the body claims
        // success.
        QTest::newRow("status 500")
            << 500 << QByteArray(R"({"success":true,"message":"x"})") << false << "";
    }

    void returnOnTheAccountDeletionKeepsTheAccount()
    {
        TestApp app;
        Session::studentId = 42;
        auto* frame = pushFrame(app);
        app.backend().onJson("/delete-account", R"({"success":true,"message":"Deleted"})");

        QTest::mouseClick(openProfileMenu(frame)->button("Delete Account"), Qt::LeftButton);
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        // Waits until focus is inside the dialog, so Return reaches the dialog rather than the
        // frame.
        QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == dialog);
        // Return does not confirm the deletion: no request goes out and the frame is back on top.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count("/delete-account"), 0);
        QCOMPARE(app.navigator().top(), frame);
    }

    void accountDeletion()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, loginPushed);
        QFETCH(QString, snackBar);
        TestApp app;
        Session::studentId = 42;
        // Stored preferences that a successful deletion must clear and a failed one must keep.
        app.preferences().setValue("LoginUser", true);
        app.preferences().setValue("speed_score", 9);
        // The page chosen before the deletion, checked afterwards to be unchanged.
        state<MenueProveder>().updateScreen(QStringLiteral("Notes"));
        auto* frame = pushFrame(app);
        app.backend().onJson("/delete-account", body, status);

        QTest::mouseClick(openProfileMenu(frame)->button("Delete Account"), Qt::LeftButton);
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("dialogTitle")->text(), QString("Delete Account"));
        QCOMPARE(dialog->findChild<QLabel*>("dialogText")->text(),
                 QString("Do you want to delete your Account?"));

        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QVERIFY(app.backend().waitFor("/delete-account"));
        // The request carries the student id and nothing else.
        QCOMPARE(app.backend().last("/delete-account").fields,
                 (QList<QPair<QString, QString>>{{"student_id", "42"}}));
        // Waits until HomeScreenProvider no longer reports loading, which the test takes as the
        // reply having been handled.
        QTRY_VERIFY(!state<HomeScreenProvider>().isLoading);

        QCOMPARE(app.navigator().snackBars().isShowing(), !snackBar.isEmpty());
        if (!snackBar.isEmpty())
            QCOMPARE(app.navigator().snackBars().text(), snackBar);
        // The navigation state is not the student's data: the next sign-in opens where this left.
        QCOMPARE(state<MenueProveder>().screenName, QString("Notes"));
        if (loginPushed) {
            QVERIFY(app.navigator().topAs<NewLoginScreen>());
            // The login page goes over the frame and the dialog rather than replacing them.
            QCOMPARE(app.navigator().pages().mid(0, 2), (QList<Page*>{frame, dialog}));
            // Every stored preference is removed.
            QTRY_VERIFY(app.preferences().keys().isEmpty());
            return;
        }
        QCOMPARE(app.navigator().top(), dialog);
        // A refused or failed deletion leaves the stored preferences and the dialog in place, and
        // No then closes the dialog.
        QCOMPARE(app.preferences().value("speed_score").toInt(), 9);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QCOMPARE(app.navigator().top(), frame);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
