#include "support/TestApp.h"

#include "Account/AccountWidgets.h"
#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewForgetPassword.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewSignUpScreen.h"
#include "DesktopScreen/NewVerificationScreen.h"
#include "LoginScreen/ForegtPasswordScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "LoginScreen/NewPasswordScreen.h"
#include "LoginScreen/VerificationScreen.h"
#include "MyApp.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Exam/ExamActions.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/Home.h"
#include "Screens/InstructionScreen.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TestSeriesScreen.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/FocusRing.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

bool pointsAsALink(const QWidget* w)
{
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// The controls that act, in sight on the window: buttons, fields and whatever shows the hand.
QList<QWidget*> controlsInSight(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        // A field's own icons belong to the field; its eye is looked at on its own.
        if (qobject_cast<QLineEdit*>(w->parentWidget()))
            continue;
        const bool editable =
            qobject_cast<QLineEdit*>(w) ||
            (qobject_cast<QPlainTextEdit*>(w) && !static_cast<QPlainTextEdit*>(w)->isReadOnly());
        if (qobject_cast<QAbstractButton*>(w) || editable || pointsAsALink(w))
            out << w;
    }
    return out;
}

bool reachableByTab(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->focusPolicy() & Qt::TabFocus)
            return true;
        if (qobject_cast<const Page*>(p))
            break;
    }
    return false;
}

// What is wrong with the controls in sight: a control without a name, or one that the keyboard
// cannot reach. The on-screen keys stay out of the focus by design, so that the field keeps it.
QStringList faults(QWidget* window)
{
    QStringList out;
    for (QWidget* w : controlsInSight(window)) {
        const QString what =
            QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName());
        if (accessibleName(w).isEmpty())
            out << what + " has no accessible name";
        const bool onScreenKey = w->objectName().startsWith("key ") &&
                                 w->parentWidget()->objectName() == "onScreenKeyboard";
        if (!onScreenKey && !reachableByTab(w))
            out << what + " cannot be reached by Tab";
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        for (QAction* a : field->actions()) {
            if (a->objectName() == "visibilityToggle" && a->text().isEmpty())
                out << "the show-password eye has no name";
        }
    }
    return out;
}

QByteArray startReply()
{
    return testData("start-test.json");
}

// The names Tab visits from the page's start, once round.
QStringList tabRound(Page* page, int count)
{
    page->setFocus();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << accessibleName(QApplication::focusWidget());
    }
    return names;
}

} // namespace

using Scenario = std::function<void(TestApp&)>;
Q_DECLARE_METATYPE(Scenario)

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Theme::apply(*qApp); }

    // Every control that acts, on every page, has a name that screen readers and UI automation
    // find it by, and the keyboard reaches it.
    void everyControlHasANameAndTheKeyboardReachesIt_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Scenario>("open");
        auto push = [](auto make) {
            return Scenario([make](TestApp& app) { app.navigator().push(make()); });
        };
        QTest::newRow("desktop login") << "Windows" << push([] { return new NewLoginScreen; });
        QTest::newRow("sign-up") << "Windows" << push([] { return new NewSignUpScreen; });
        QTest::newRow("desktop recovery")
            << "Windows" << push([] { return new NewForgetPassword; });
        QTest::newRow("desktop code")
            << "Windows"
            << push([] { return new NewVerificationScreen(QJsonValue(123456), "a@b.example"); });
        QTest::newRow("change password")
            << "Windows" << push([] { return new ChangePasswordScreen("a@b.example", 0); });
        QTest::newRow("phone login") << "Android" << push([] { return new LoginScreen; });
        QTest::newRow("phone recovery")
            << "Android" << push([] { return new ForegtPasswordScreen; });
        QTest::newRow("phone code")
            << "Android"
            << push([] { return new VerificationScreen(QJsonValue(123456), "a@b.example"); });
        QTest::newRow("phone new password")
            << "Android" << push([] { return new NewPasswordScreen("a@b.example"); });
        QTest::newRow("frame with categories") << "Windows" << Scenario([](TestApp& app) {
            app.backend().onJson("/getExam", testData("getExam.json"));
            state<MenueProveder>().updateScreen("Test");
            state<MenueProveder>().updateData();
            state<AllTestListProveder>().loadGetExamData(1);
            app.navigator().push(new LayoutScreen);
            QTRY_COMPARE(state<AllTestListProveder>().examCategories.size(), 3);
        });
        QTest::newRow("frame with sections") << "Windows" << Scenario([](TestApp& app) {
            app.backend().onJson("/mock-section",
                                 R"({"mocks":[{"id":1,"section_name":"Quant","total_tests":4}]})");
            state<MenueProveder>().updateScreen("Test");
            state<MenueProveder>().testTypeData("all_test_screen1");
            state<TestSeriesProveder>().loadMockSectionsList(1, 11);
            app.navigator().push(new LayoutScreen);
            QTRY_COMPARE(state<TestSeriesProveder>().sections.size(), 1);
        });
        QTest::newRow("frame with an area list") << "Windows" << Scenario([](TestApp& app) {
            app.backend().onJson("/section-tests", testData("section-tests-area.json"));
            state<MenueProveder>().updateScreen("Test");
            state<MenueProveder>().testTypeData("all_test_screen");
            state<AllTestListProveder>().loadSectionTestList(1, "Quant", 1, 11);
            app.navigator().push(new LayoutScreen);
            QTRY_VERIFY(!state<AllTestListProveder>().isLoading);
        });
        QTest::newRow("deletion dialog") << "Windows" << Scenario([](TestApp& app) {
            app.navigator().push(new LayoutScreen);
            app.navigator().push(new ConfirmDialog("Delete Account", "?", [] {}));
        });
        QTest::newRow("phone home and drawer") << "Android" << Scenario([](TestApp& app) {
            auto* home = new Home;
            app.navigator().push(home);
            QTest::mouseClick(home->findChild<QToolButton*>("drawerButton"), Qt::LeftButton);
        });
        QTest::newRow("choose test") << "Android" << push([] { return new TextCategoryScreen(0); });
        QTest::newRow("phone categories") << "Android" << Scenario([](TestApp& app) {
            app.backend().onJson("/getExam", testData("getExam.json"));
            state<AllTestListProveder>().loadGetExamData(4);
            app.navigator().push(new GetExamScreen(GetExamScreen::Place::OwnPage));
            QTRY_COMPARE(state<AllTestListProveder>().examCategories.size(), 3);
        });
        QTest::newRow("phone sections") << "Android" << Scenario([](TestApp& app) {
            app.backend().onJson("/mock-section",
                                 R"({"mocks":[{"id":1,"section_name":"Quant","total_tests":4}]})");
            state<TestSeriesProveder>().loadMockSectionsList(2, 11);
            app.navigator().push(new TestSeriesScreen("Sectional Mocks"));
            QTRY_COMPARE(state<TestSeriesProveder>().sections.size(), 1);
        });
        QTest::newRow("phone full mocks") << "Android" << Scenario([](TestApp& app) {
            app.backend().onJson("/section-tests", testData("section-tests-full.json"));
            state<AllTestListProveder>().loadSectionTestList(5, "Full Mocks", 0, 11);
            app.navigator().push(new MobileAllTestScreen("Full Mocks"));
            QTRY_VERIFY(!state<AllTestListProveder>().isLoading);
        });
        QTest::newRow("instructions") << "Windows" << Scenario([](TestApp& app) {
            SectionTestList test;
            test.id = 501;
            app.navigator().push(new InstructionScreen(test));
        });
        QTest::newRow("Windows runner") << "Windows" << Scenario([](TestApp& app) {
            auto& s = state<StartTestProveder>();
            s.setTickInterval(3600 * 1000);
            app.backend().onJson("/start-test", startReply());
            s.loadStartTestData(501);
            QTRY_VERIFY(app.navigator().topAs<StartExamScreen>());
            auto* runner = app.navigator().topAs<StartExamScreen>();
            ExamActions::openQuestion(s, 1);
            QTest::mouseClick(runner->questionView()->answerField()->viewport(), Qt::LeftButton);
            QTRY_VERIFY(runner->questionView()->keyboard()->isVisible());
        });
        QTest::newRow("Windows runner, options") << "Windows" << Scenario([](TestApp& app) {
            auto& s = state<StartTestProveder>();
            s.setTickInterval(3600 * 1000);
            app.backend().onJson("/start-test", startReply());
            s.loadStartTestData(501);
            QTRY_VERIFY(app.navigator().topAs<StartExamScreen>());
            QTest::mouseClick(app.navigator().topAs<StartExamScreen>()->calculatorButton(),
                              Qt::LeftButton);
        });
        QTest::newRow("phone runner and palette") << "Android" << Scenario([](TestApp& app) {
            auto& s = state<StartTestProveder>();
            s.setTickInterval(3600 * 1000);
            app.backend().onJson("/start-test", startReply());
            s.loadStartTestData(501);
            QTRY_VERIFY(app.navigator().topAs<QuestionsPage>());
            app.navigator().topAs<QuestionsPage>()->openDrawer();
        });
    }
    void everyControlHasANameAndTheKeyboardReachesIt()
    {
        QFETCH(QString, device);
        QFETCH(Scenario, open);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        open(app);
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        const QStringList found = faults(&app.root());
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Tab follows the page as it reads, top to bottom and left to right, and comes round again;
    // Shift+Tab goes back.
    void tabFollowsTheReadingOrder()
    {
        TestApp app;
        auto* login = new NewLoginScreen;
        app.navigator().push(login);
        const QStringList order = {"Email Address",   "Password", "Keep me logged in",
                                   "Forgot Password", "LOGIN",    "Don't Have an Account? Signup"};
        QCOMPARE(tabRound(login, order.size() + 1), order + QStringList{order.first()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(accessibleName(QApplication::focusWidget()), order.last());
    }

    void tabLeavesTheFramesContentForItsMenu()
    {
        TestApp app;
        app.root().resize(1366, 768);
        app.backend().onJson("/getExam", testData("getExam.json"));
        state<MenueProveder>().updateScreen("Test");
        state<AllTestListProveder>().loadGetExamData(1);
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        QTRY_COMPARE(state<AllTestListProveder>().examCategories.size(), 3);
        const QStringList order = {"Notifications", "Profile", "Home",         "Test",
                                   "Learn",         "Notes",   "Analysis",     "Blogs",
                                   "My Courses",    "Support", "Log Out",      "Banking",
                                   "Railways",      "null",    "Notifications"};
        QCOMPARE(tabRound(frame, order.size()), order);
    }

    // The ring shows on the control that Tab reached, on buttons and tiles alike, and steps aside
    // when the mouse is used.
    void theFocusRingShowsWhereTheKeyboardIs()
    {
        TestApp app;
        app.root().resize(1366, 768);
        auto* login = new NewLoginScreen;
        app.navigator().push(login);
        tabRound(login, 5);
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(accessibleName(focused), QString("LOGIN"));
        QTRY_VERIFY(FocusRing::shown());
        QCOMPARE(FocusRing::shown()->widget(), focused);

        // The ring is drawn in navy just outside the button, which has no border of its own.
        const QImage window = app.root().grab().toImage();
        const QRect button(focused->mapTo(&app.root(), QPoint(0, 0)), focused->size());
        const qreal ratio = window.devicePixelRatio();
        int navy = 0;
        for (int x = button.left(); x <= button.right(); ++x) {
            for (int y : {button.top() - 1, button.bottom() + 1}) {
                const QColor c = window.pixelColor(int(x * ratio), int(y * ratio));
                if (qAbs(c.red() - 0x23) < 40 && qAbs(c.green() - 0x36) < 40 &&
                    qAbs(c.blue() - 0x68) < 40)
                    ++navy;
            }
        }
        QVERIFY2(navy > button.width(), qPrintable(QString::number(navy)));

        QTest::mouseClick(login->emailField()->edit(), Qt::LeftButton);
        QTRY_VERIFY(!FocusRing::shown());
    }

    // Tiles, cards, links and menu entries act on Space and Enter as on a tap.
    void theKeyboardActsOnTilesAndLinks()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.backend().onJson("/getExam", testData("getExam.json"));
        auto* choose = new TextCategoryScreen(0);
        app.navigator().push(choose);
        tabRound(choose, 4); // back, then the first three entries
        QCOMPARE(accessibleName(QApplication::focusWidget()), QString("Mini Mocks"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(app.navigator().topAs<GetExamScreen>());
        QCOMPARE(state<AllTestListProveder>().chosenTestType, std::optional<int>(4));

        auto* login = new LoginScreen;
        app.navigator().push(login);
        tabRound(login, 3);
        QCOMPARE(accessibleName(QApplication::focusWidget()), QString("FORGOT PASSWORD ?"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(app.navigator().topAs<ForegtPasswordScreen>());
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
