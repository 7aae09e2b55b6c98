/*
 * Checks with Qt Test that the app's pages can be used from the keyboard and by screen readers.
 * Every control in sight must have an accessible name and a Tab stop, Tab must follow the reading
 * order, the focus ring must show only after a key and stand out in pixels, and Return, Enter,
 * Space and the arrows must act as a click does. Each test builds a fresh TestApp and sets
 * Session::deviceType and the window size before it opens a page through the navigator; the page
 * is backed by the scripted backend and the shared provider states. Data rows carry std::function
 * columns (Scenario, Reach, Happened), which the test function calls on its own TestApp once
 * device and size are set. The helpers in the anonymous namespace scan widgets, drive Tab presses
 * and compare grabbed window images pixel by pixel.
 */
#include "support/PdfFixture.h"
#include "support/TestApp.h"
#include "support/TestLists.h"

#include "Account/AccountWidgets.h"
#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"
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
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/Exam/ExamActions.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/Home.h"
#include "Screens/InstructionScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Materials/MaterialCard.h"
#include "Screens/Materials/PdfViewer.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/Review/ReviewPage.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/Start/StartWidgets.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TestSeriesScreen.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/CardGrid.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/FocusRing.h"
#include "Widgets/LinkPicture.h"
#include "Widgets/Navigator.h"
#include "Widgets/NotificationBell.h"
#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Returns the name a screen reader would announce, trimmed so that a name of only spaces counts as
// empty. A widget without an accessibility interface gives an empty string.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// True only when this widget set the pointing-hand cursor itself. WA_SetCursor is set by an
// explicit setCursor, so children that only inherit a parent's hand cursor are not taken for links
// of their own.
bool pointsAsALink(const QWidget* w)
{
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// The controls that act, in sight on the window: buttons, fields and whatever shows the hand.
QList<QWidget*> controlsInSight(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden or disabled widgets cannot be used, so they are neither checked for a name nor
        // for a Tab stop.
        if (!w->isVisible() || !w->isEnabled())
            continue;
        // A field's own icons belong to the field; its eye is looked at on its own.
        if (qobject_cast<QLineEdit*>(w->parentWidget()))
            continue;
        // A read-only plain text edit only shows text and is not counted; every line edit is.
        const bool editable =
            qobject_cast<QLineEdit*>(w) ||
            (qobject_cast<QPlainTextEdit*>(w) && !static_cast<QPlainTextEdit*>(w)->isReadOnly());
        // A widget counts as a control when it is a button of any kind, an editable field, or
        // shows its own hand cursor; labels and frames stay out.
        if (qobject_cast<QAbstractButton*>(w) || editable || pointsAsALink(w))
            out << w;
    }
    return out;
}

// True when the widget or one of its ancestors takes Tab focus, looking no higher than the
// enclosing Page; the Page's own policy is still checked. Stopping there keeps a focusable window
// above the page from making every control pass. Example: a child with no focus policy inside a
// card with TabFocus counts as reached through the card.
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
        // Each fault names the control by class and object name, so the failure message points
        // straight at it.
        const QString what =
            QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName());
        if (accessibleName(w).isEmpty())
            out << what + " has no accessible name";
        // An on-screen key is recognised by an object name starting with "key " and a parent named
        // onScreenKeyboard. Only such keys skip the Tab check; they still need a name.
        const bool onScreenKey = w->objectName().startsWith("key ") &&
                                 w->parentWidget()->objectName() == "onScreenKeyboard";
        if (!onScreenKey && !reachableByTab(w))
            out << what + " cannot be reached by Tab";
    }
    // The eye is a QAction on the field, not a widget, so controlsInSight cannot see it. It is
    // found by its object name among each field's actions and must carry text.
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        for (QAction* a : field->actions()) {
            if (a->objectName() == "visibilityToggle" && a->text().isEmpty())
                out << "the show-password eye has no name";
        }
    }
    return out;
}

// The start-test reply served by every runner scenario.
QByteArray startReply()
{
    return testData("start-test.json");
}

// Starts test 501 and returns the runner that opened; the timers only tick by hand.
template <class Runner> Runner* openRunner(TestApp& app)
{
    // A tick interval of an hour (3600 * 1000 ms) keeps the exam timers from firing during a test,
    // so the clock does not change what is on screen.
    auto& s = state<StartTestProveder>();
    s.setTickInterval(3600 * 1000);
    app.backend().onJson("/start-test", startReply());
    s.loadStartTestData(501);
    // Waits up to kRestMs for a runner of type Runner to be on top. On timeout it only warns, and
    // the caller receives null.
    if (!QTest::qWaitFor([&] { return app.navigator().topAs<Runner>() != nullptr; }, kRestMs))
        qWarning("the runner did not open");
    return app.navigator().topAs<Runner>();
}

// The submit dialog of the runner of the device, opened with the mouse.
ConfirmDialog* openSubmitDialog(TestApp& app)
{
    // The desktop runner shows its submit button directly, while the phone runner keeps it in the
    // drawer, which is opened first. Either way the result is the ConfirmDialog on top, or null
    // when none opened.
    if (Session::deviceType == "Windows") {
        QTest::mouseClick(openRunner<StartExamScreen>(app)->submitButton(), Qt::LeftButton);
    } else {
        auto* runner = openRunner<QuestionsPage>(app);
        runner->openDrawer();
        QTest::mouseClick(runner->drawer()->submitButton(), Qt::LeftButton);
    }
    return app.navigator().topAs<ConfirmDialog>();
}

// Same split as openSubmitDialog: a pause button on the desktop runner, a pause control on the
// phone runner, each clicked with the mouse.
ConfirmDialog* openPauseDialog(TestApp& app)
{
    if (Session::deviceType == "Windows")
        QTest::mouseClick(openRunner<StartExamScreen>(app)->pauseButton(), Qt::LeftButton);
    else
        QTest::mouseClick(openRunner<QuestionsPage>(app)->pauseControl(), Qt::LeftButton);
    return app.navigator().topAs<ConfirmDialog>();
}

// The list of full mocks in the look of the device, with the third test finished.
TestCard* finishedTestCard(TestApp& app)
{
    return openList(app, 5, testData("section-tests-full.json"))->scrollToCard(2);
}

// Serves the analysis reply, starts loading test 501 and pushes the page at once, then waits for
// the provider's isLoading to clear. On timeout it warns and still returns the page.
SingleTestAnalyze* openAnalysis(TestApp& app)
{
    app.backend().onJson("/exam-analysis", testData("exam-analysis.json"));
    state<SingleTestAnalysisProveder>().loadData(501);
    auto* page = new SingleTestAnalyze(0);
    app.navigator().push(page);
    if (!QTest::qWaitFor([] { return !state<SingleTestAnalysisProveder>().isLoading; }, kRestMs))
        qWarning("the analysis did not load");
    return page;
}

// Looks only at the page on top of the navigator.
bool reviewOnTop(TestApp& app)
{
    return qobject_cast<ReviewPage*>(app.navigator().top()) != nullptr;
}

// A key held down: the presses the keyboard repeats after the first.
void holdDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Sends three key presses flagged as auto-repeated (the last argument, true) straight to the
    // focused widget, with no release between them, as a held key does. A button that acted on
    // every repeat would send its request again, and the Return and Enter test catches that with
    // its count of exactly one.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }
}

// Relative luminance and contrast ratio, as accessibility guidelines measure them.
double luminance(const QColor& c)
{
    // Turns a channel in 0..1 into linear light: small values are scaled linearly and larger ones
    // follow the 2.4 power curve. A channel of 1.0 gives (1.055 / 1.055)^2.4 = 1.
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Green weighs most; pure white gives 0.2126 + 0.7152 + 0.0722 = 1 and pure black gives 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the ratio finite on black. White against black gives (1 + 0.05) / (0 + 0.05)
    // = 21 and two equal colours give 1, so the thresholds of 1.5 and 3 below lie near the low end
    // of that scale.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Sum of the absolute differences of the 8-bit channels: 0 for the same colour, 765 for black
// against white. The tests take under 60 as the same colour and 40 or more as a visible change.
int distance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

QColor pixelAt(const QImage& window, QPoint p)
{
    // Points are in logical window coordinates, but the grabbed image holds device pixels. With a
    // ratio of 2, the point (10, 5) reads the pixel at (20, 10).
    const qreal ratio = window.devicePixelRatio();
    return window.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
}

// The names Tab visits from the page's start, once round.
QStringList tabRound(Page* page, int count)
{
    // Focusing the page first makes the page the start of the Tab chain, so the first press lands
    // on its first control. After each of the count presses the new focus widget's name is
    // recorded: a round of n stops returns n names, and one press more shows where Tab comes round
    // to.
    page->setFocus();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << accessibleName(QApplication::focusWidget());
    }
    return names;
}

// Presses Tab from the page's start until the keyboard is on `target`.
bool tabTo(Page* page, QWidget* target)
{
    page->setFocus();
    // Gives up after 80 presses, so a target outside the Tab chain fails the test instead of
    // looping. The result says whether the focus ended on the target.
    for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// What the focus adds to the painted window at `control`: the pixels that change when the focus
// leaves it, inside the control and in the band around it where the ring lies.
struct FocusMarks {
    // Both counts stay -1 when the window never came to rest or the ring did not go away. The
    // callers' checks for zero and for a large count both reject -1.
    int inside = -1;
    int around = -1;
};

FocusMarks focusMarks(TestApp& app, QWidget* control)
{
    FocusMarks out;
    // The focused picture is taken only after repaints and animations have settled, so a
    // half-painted ring does not count as a difference.
    if (!app.waitForRest())
        return out;
    // The band reaches two pixels past the ring's gap and width, so the whole ring falls inside
    // the grabbed area.
    constexpr int kBand = FocusRing::kGap + FocusRing::kWidth + 2;
    // The control's rectangle in root coordinates; the grabbed area extends it by the band on
    // every side.
    const QRect box(control->mapTo(&app.root(), QPoint(0, 0)), control->size());
    const QRect area = box.adjusted(-kBand, -kBand, kBand, kBand);
    const QImage focused = app.root().grab(area).toImage();
    // Clearing the focus takes the ring away. The second picture is taken only once FocusRing
    // reports no ring and the window is at rest again.
    control->clearFocus();
    if (!QTest::qWaitFor([] { return !FocusRing::ringed(); }, kRestMs) || !app.waitForRest())
        return out;
    const QImage unfocused = app.root().grab(area).toImage();
    // From here the counts start at zero, which tells a measured result apart from the -1 of an
    // early return.
    out = {0, 0};
    const qreal ratio = focused.devicePixelRatio();
    // The grab starts kBand pixels above and left of the control, so in image coordinates the
    // control begins at (kBand, kBand).
    const QRect inside(QPoint(kBand, kBand), box.size());
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // Each changed device pixel is mapped back to logical coordinates by dividing by the
            // ratio. It counts inside when it lies on the control and around when it lies in the
            // band. Example: with a ratio of 2 and a band of 5, pixel (9, 9) maps to (4, 4) and
            // counts around.
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                ++(inside.contains(QPoint(int(x / ratio), int(y / ratio))) ? out.inside
                                                                           : out.around);
        }
    }
    return out;
}

// Names a widget by class and accessible name for failure messages, or gives "nothing" when there
// is no widget.
QString describe(const QWidget* w)
{
    return w ? QStringLiteral("%1 \"%2\"")
                   .arg(w->metaObject()->className(), accessibleName(const_cast<QWidget*>(w)))
             : QStringLiteral("nothing");
}

} // namespace

using Scenario = std::function<void(TestApp&)>;
// Registers the std::function types with the meta-type system, because QTest::addColumn and QFETCH
// only carry registered types.
Q_DECLARE_METATYPE(Scenario)
// Opens a page and returns the control that the keyboard is to be on.
using Reach = std::function<QWidget*(TestApp&)>;
Q_DECLARE_METATYPE(Reach)
// Whether what a click does has happened.
using Happened = std::function<bool(TestApp&)>;
Q_DECLARE_METATYPE(Happened)

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The theme is applied once to the whole application before the first test runs; the pixel
    // tests compare against Theme colours.
    void initTestCase() { Theme::apply(*qApp); }

    // Every control that acts, on every page, has a name that screen readers and UI automation
    // find it by, and the keyboard reaches it.
    void everyControlHasANameAndTheKeyboardReachesIt_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Scenario>("open");
        // Wraps a page factory into a Scenario that pushes the new page. make runs only when the
        // row is played, after the test has set the device type, so the page is built under its
        // row's device.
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
        // The desktop frame with the Test menu and exam categories loaded. The row waits until the
        // provider holds three categories, so the scan sees them rather than a loading state.
        QTest::newRow("frame with categories") << "Windows" << Scenario([](TestApp& app) {
            app.backend().onJson("/getExam", testData("getExam.json"));
            state<MenueProveder>().updateScreen("Test");
            state<MenueProveder>().updateData();
            state<AllTestListProveder>().loadGetExamData(1);
            app.navigator().push(new LayoutScreen);
            QTRY_COMPARE(state<AllTestListProveder>().examCategories.size(), 3);
        });
        // Here the sections come from an inline reply with one section, and the row waits until
        // exactly that one section is held.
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
        // A confirmation dialog pushed over the desktop frame; its callback does nothing.
        QTest::newRow("deletion dialog") << "Windows" << Scenario([](TestApp& app) {
            app.navigator().push(new LayoutScreen);
            app.navigator().push(new ConfirmDialog("Delete Account", "?", [] {}));
        });
        // The drawer is opened with a mouse click on its button, so its entries are in sight for
        // the scan.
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
        // Opens question 1 through ExamActions, then clicks into the answer field and waits until
        // the on-screen keyboard is visible. Its keys are then scanned too, under the
        // on-screen-key rule in faults.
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
        // Clicks the calculator button once the runner is on top, so whatever the click shows is
        // scanned as well.
        QTest::newRow("Windows runner, options") << "Windows" << Scenario([](TestApp& app) {
            auto& s = state<StartTestProveder>();
            s.setTickInterval(3600 * 1000);
            app.backend().onJson("/start-test", startReply());
            s.loadStartTestData(501);
            QTRY_VERIFY(app.navigator().topAs<StartExamScreen>());
            QTest::mouseClick(app.navigator().topAs<StartExamScreen>()->calculatorButton(),
                              Qt::LeftButton);
        });
        // The phone runner with its drawer opened.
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
        // Set before open runs, because the scenario builds the pages.
        Session::deviceType = device;
        // A desktop window of 1366 x 768 or a phone window of 412 x 860, so each page lays out for
        // its device.
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        open(app);
        // Both settle and waitForRest must pass before the scan, so the widgets checked are the
        // ones the page ends up with.
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        // All faults are gathered first and printed one per line, so a single run reports every
        // unnamed or unreachable control.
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
        // Seven presses for six stops: the seventh comes round to the email field, which checks
        // that Tab wraps inside the page.
        QCOMPARE(tabRound(login, order.size() + 1), order + QStringList{order.first()});
        // Shift+Tab from the first field goes back round to the last stop.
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
        // Fifteen presses: the notification bell, the header and menu names, then three more
        // stops, and the bell again. The round stays inside the frame and comes back to its start
        // after fourteen stops.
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
        // Five presses from the page's start land on LOGIN, the fifth stop of the login order
        // above.
        tabRound(login, 5);
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(accessibleName(focused), QString("LOGIN"));
        // The ring may appear after a delay, hence QTRY. ringed() must then name the very widget
        // that holds the focus.
        QTRY_VERIFY(FocusRing::ringed());
        QCOMPARE(FocusRing::ringed(), focused);

        // The ring is drawn in navy around the button, past the white gap that keeps it apart.
        const QImage window = app.root().grab().toImage();
        // The button's rectangle in root coordinates, used to find the rows above and below it.
        const QRect button(focused->mapTo(&app.root(), QPoint(0, 0)), focused->size());
        int navy = 0;
        for (int x = button.left(); x <= button.right(); ++x) {
            // For each column of the button, reads the rows from just past the gap to the ring's
            // outer edge, above and below. A pixel counts as navy when it lies within a distance
            // of 60 of Theme::brandNavy.
            for (int d = FocusRing::kGap + 1; d <= FocusRing::kGap + FocusRing::kWidth; ++d) {
                for (int y : {button.top() - d, button.bottom() + d}) {
                    if (distance(pixelAt(window, {x, y}), Theme::brandNavy) < 60)
                        ++navy;
                }
            }
        }
        // Asks for more navy pixels than twice the button's width, that is, more than two per
        // column across both sides. Example: a 200-pixel-wide button needs more than 400.
        QVERIFY2(navy > 2 * button.width(), qPrintable(QString::number(navy)));

        // A mouse click in the email field must take the ring away, even though the focus moves on
        // to another control.
        QTest::mouseClick(login->emailField()->edit(), Qt::LeftButton);
        QTRY_VERIFY(!FocusRing::ringed());
    }

    // Only the mouse was used: no mark of the focus shows anywhere, also where the clicked control
    // goes away and the focus falls on another control.
    void aClickLeavesNoMarkWhereverTheFocusFalls_data()
    {
        QTest::addColumn<Scenario>("click");
        // The Learn entry loads two subjects; clicking the first subject card starts a lecture
        // load, and the row ends when loading ends. The test then checks wherever the focus has
        // fallen.
        QTest::newRow("lecture page, a subject card") << Scenario([](TestApp& app) {
            app.backend().onJson("/get-subjects",
                                 R"([{"id":1,"section_name":"Quantitative Aptitude"},)"
                                 R"({"id":2,"section_name":"Reasoning Ability"}])");
            app.backend().onJson("/live_lectures", R"({"data":[]})");
            app.backend().onJson("/video_lectures", R"({"data":[{"id":100,"title":"Ratios"}]})");
            auto* frame = new LayoutScreen;
            app.navigator().push(frame);
            QTest::mouseClick(frame->menu()->entry("Learn"), Qt::LeftButton);
            QTRY_COMPARE(state<LectureProveder>().subjects.size(), 2);
            QVERIFY(app.waitForRest());
            QTest::mouseClick(frame->content()->findChildren<SubjectCard*>().first(),
                              Qt::LeftButton);
            QTRY_VERIFY(!state<LectureProveder>().isLoading);
        });
        // Opens a PDF from the first notes card, waits until the viewer is Ready, then clicks the
        // back arrow. The row ends once the list area is visible again.
        QTest::newRow("notes, the document's back arrow") << Scenario([](TestApp& app) {
            app.backend().onJson("/study-materials", R"({"data":[{"id":1,"name":"Ratios",)"
                                                     R"("materials":"materials/ratios.pdf"}]})");
            app.backend().onJson("/media/materials/ratios.pdf", ratioFixture());
            auto* frame = new LayoutScreen;
            app.navigator().push(frame);
            QTest::mouseClick(frame->menu()->entry("Notes"), Qt::LeftButton);
            QTRY_VERIFY(!state<StudyMateralsProveder>().isLoading);
            auto* notes = qobject_cast<StudyMateralsDesktopPage*>(frame->content());
            QVERIFY(notes);
            QTRY_VERIFY(!notes->cards()->madeCards().isEmpty());
            QVERIFY(app.waitForRest());
            QTest::mouseClick(notes->cards()->madeCards().first(), Qt::LeftButton);
            QTRY_COMPARE(notes->viewer()->state(), PdfViewer::State::Ready);
            QVERIFY(app.waitForRest());
            QTest::mouseClick(notes->backButton(), Qt::LeftButton);
            QTRY_VERIFY(notes->listArea()->isVisible());
        });
        // Sets Session::currentTestType to 5 before the page is built, clicks the tab strip's ABC
        // chip, and waits for the ABC letters to show.
        QTest::newRow("test analysis, the ABC chip") << Scenario([](TestApp& app) {
            Session::currentTestType = 5;
            app.backend().onJson("/abc_analysis", testData("abc-analysis.json"));
            SingleTestAnalyze* page = openAnalysis(app);
            QVERIFY(app.waitForRest());
            QTest::mouseClick(page->tabStrip()->abcButton(), Qt::LeftButton);
            QTRY_VERIFY(page->abcLetters()->isVisible());
        });
    }
    void aClickLeavesNoMarkWhereverTheFocusFalls()
    {
        QFETCH(Scenario, click);
        TestApp app;
        Session::deviceType = "Windows";
        app.root().resize(1366, 768);
        click(app);
        // A failed QVERIFY inside the scenario returns only from the lambda, so the test stops
        // here rather than checking a page that never opened.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(!FocusRing::ringed(), qPrintable("a ring on " + describe(focused)));
        // With no focus widget, or with the focus on a page, no control can carry a mark.
        // Otherwise the focus is cleared and the changed pixels are counted; any change inside or
        // around counts as a mark.
        if (focused && !qobject_cast<Page*>(focused)) {
            const FocusMarks marks = focusMarks(app, focused);
            QVERIFY2(marks.inside == 0 && marks.around == 0,
                     qPrintable(QString("%1 shows the focus: %2 pixels inside, %3 around")
                                    .arg(describe(focused))
                                    .arg(marks.inside)
                                    .arg(marks.around)));
        }
    }

    // Return or Space on a button that keeps the focus (the runner moves to the next question and
    // restyles the button for it) keeps the ring there: a key was the last thing used.
    void aKeyOnAButtonThatKeepsTheFocusKeepsTheRing_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("key");
        QTest::newRow("Windows runner, Return") << "Windows" << int(Qt::Key_Return);
        QTest::newRow("Windows runner, Space") << "Windows" << int(Qt::Key_Space);
        QTest::newRow("phone runner, Return") << "Android" << int(Qt::Key_Return);
    }
    void aKeyOnAButtonThatKeepsTheFocusKeepsTheRing()
    {
        QFETCH(QString, device);
        QFETCH(int, key);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        app.backend().onJson("/save-answer", R"({"success":true,"message":"Saved"})");
        // Each runner hands over its mark button; the button stays null when the runner did not
        // open, and QVERIFY catches that.
        Page* runner = nullptr;
        QWidget* mark = nullptr;
        if (device == "Windows") {
            auto* desk = openRunner<StartExamScreen>(app);
            runner = desk;
            mark = desk ? desk->markButton() : nullptr;
        } else {
            auto* phone = openRunner<QuestionsPage>(app);
            runner = phone;
            mark = phone ? phone->markButton() : nullptr;
        }
        QVERIFY(mark);
        QVERIFY(app.waitForRest());
        // The button is reached by Tab, so the keyboard was the last input used before the
        // presses.
        QVERIFY(tabTo(runner, mark));
        QTRY_COMPARE(FocusRing::ringed(), mark);
        auto& s = state<StartTestProveder>();
        // Twice: the second press lands on a question marked before, and the button takes the
        // marked colours.
        for (int press = 1; press <= 2; ++press) {
            const int question = s.currentIndex;
            QTest::keyClick(mark, Qt::Key(key));
            // Waits until the press-th request to /save-answer has arrived, one per press.
            QVERIFY(app.backend().waitFor("/save-answer", press));
            QVERIFY(app.settle());
            QVERIFY(app.waitForRest());
            // The press acted if the runner moved to another question, or if the question it
            // stayed on is now bookmarked.
            QVERIFY(s.currentIndex != question || s.answerList[question].bookmarked == 1);
            // Focus and ring must still be on the same button after the runner restyled it.
            QCOMPARE(QApplication::focusWidget(), mark);
            QVERIFY2(FocusRing::ringed() == mark, qPrintable(QString("after press %1").arg(press)));
        }
    }

    // One mark of the focus on each kind of button: the ring around it, and nothing of its own
    // inside it (a dashed or tinted box, a border or a line that comes with the focus).
    void oneMarkPerControl_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Reach>("reach");
        // The login page's ActionButton gives the push button that takes the focus.
        QTest::newRow("push button, palette-coloured (LOGIN)")
            << "Windows" << Reach([](TestApp& app) -> QWidget* {
                   auto* login = new NewLoginScreen;
                   app.navigator().push(login);
                   return login->findChild<ActionButton*>()->button();
               });
        QTest::newRow("push button with a style sheet (Mark for Review & Next)")
            << "Windows"
            << Reach([](TestApp& app) { return openRunner<StartExamScreen>(app)->markButton(); });
        QTest::newRow("push button with a focus rule (dialog Yes)")
            << "Windows" << Reach([](TestApp& app) -> QWidget* {
                   app.navigator().push(new LayoutScreen);
                   auto* dialog = new ConfirmDialog("Delete Account", "?", [] {});
                   app.navigator().push(dialog);
                   return dialog->yesButton();
               });
        QTest::newRow("tool button (calculator)") << "Windows" << Reach([](TestApp& app) {
            return openRunner<StartExamScreen>(app)->calculatorButton();
        });
        QTest::newRow("check box (Keep me logged in)")
            << "Windows" << Reach([](TestApp& app) -> QWidget* {
                   auto* login = new NewLoginScreen;
                   app.navigator().push(login);
                   return login->findChild<QCheckBox*>();
               });
        QTest::newRow("raised card button (Analyse)")
            << "Windows"
            << Reach([](TestApp& app) { return finishedTestCard(app)->actionButton(); });
        QTest::newRow("notification bell") << "Windows" << Reach([](TestApp& app) -> QWidget* {
            auto* frame = new LayoutScreen;
            app.navigator().push(frame);
            return frame->findChild<NotificationBell*>();
        });
        QTest::newRow("home tile") << "Android" << Reach([](TestApp& app) -> QWidget* {
            auto* home = new Home;
            app.navigator().push(home);
            return home->findChild<HomeTile*>();
        });
        QTest::newRow("link picture (drawer)") << "Android" << Reach([](TestApp& app) -> QWidget* {
            auto* home = new Home;
            app.navigator().push(home);
            QTest::mouseClick(home->findChild<QToolButton*>("drawerButton"), Qt::LeftButton);
            return home->findChild<LinkPicture*>();
        });
        QTest::newRow("analysis chip with a focus rule (ABC Analysis)")
            << "Windows" << Reach([](TestApp& app) -> QWidget* {
                   Session::currentTestType = 5;
                   return openAnalysis(app)->tabStrip()->abcButton();
               });
    }
    void oneMarkPerControl()
    {
        QFETCH(QString, device);
        QFETCH(Reach, reach);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        // reach opens the page and returns the control; null fails the row.
        QWidget* control = reach(app);
        QVERIFY(control);
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        // Tab from the top page, as a keyboard user would, rather than setting the focus directly.
        QVERIFY(tabTo(app.navigator().top(), control));
        QTRY_COMPARE(FocusRing::ringed(), control);
        const FocusMarks marks = focusMarks(app, control);
        // Nothing inside the control may change when the focus leaves it; a dashed box, tint or
        // border tied to the focus would show up here.
        QVERIFY2(marks.inside == 0,
                 qPrintable(QString("%1 pixels inside the control change").arg(marks.inside)));
        // The ring must change more pixels than the control's perimeter, a line at least one pixel
        // thick all round. Example: a 120 x 40 button needs more than 320 pixels around it.
        QVERIFY2(marks.around > 2 * (control->width() + control->height()),
                 qPrintable(QString("%1 pixels of ring").arg(marks.around)));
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
        // Return on the tile chose type 4, as a tap would. The std::optional tells "nothing
        // chosen" apart from any type number.
        QCOMPARE(state<AllTestListProveder>().chosenTestType, std::optional<int>(4));

        auto* login = new LoginScreen;
        app.navigator().push(login);
        // Three presses reach the forgot-password link on the phone login; Space on it must open
        // the recovery screen.
        tabRound(login, 3);
        QCOMPARE(accessibleName(QApplication::focusWidget()), QString("FORGOT PASSWORD ?"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(app.navigator().topAs<ForegtPasswordScreen>());
    }

    // Return and Enter press the focused button as a click does, on every kind of button of the
    // test's road: push and tool buttons, the test cards' buttons, the dialogs' "Yes" and "No";
    // in a dialog whose own focus holds, they press its main button. Holding the key down presses
    // once.
    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<Happened>("happened");
        // Exactly one save, whose last request carries is_bookmarked as given: "0" for Save &
        // Next, "1" for Mark for Review. The count of one also shows that the held key did not
        // save again.
        auto saves = [](const QString& bookmark) {
            return Happened([bookmark](TestApp& app) {
                return app.backend().count("/save-answer") == 1 &&
                       app.backend().last("/save-answer").field("is_bookmarked") == bookmark;
            });
        };
        auto sends = [](const QString& path) {
            return Happened([path](TestApp& app) { return app.backend().count(path) == 1; });
        };
        // For No: the dialog is gone and neither an end nor a pause request went out.
        const Happened closesSendingNothing = [](TestApp& app) {
            return !app.navigator().topAs<ConfirmDialog>() &&
                   app.backend().count("/end-test") + app.backend().count("/pause-test") == 0;
        };
        // For the pause icon: a dialog is on top and the pause has not been sent before the
        // student confirms.
        const Happened opensTheDialog = [](TestApp& app) {
            return app.navigator().topAs<ConfirmDialog>() &&
                   app.backend().count("/pause-test") == 0;
        };
        struct Row {
            const char* name;
            const char* device;
            Reach reach;
            Happened happened;
        };
        // Rows whose reach returns the dialog itself give a dialog that holds the focus; Return or
        // Enter on it must press its main button, so they expect the end or pause request.
        const QList<Row> rows = {
            {"Windows runner, Save & Next", "Windows",
             [](TestApp& app) { return openRunner<StartExamScreen>(app)->saveButton(); },
             saves("0")},
            {"Windows runner, Mark for Review & Next", "Windows",
             [](TestApp& app) { return openRunner<StartExamScreen>(app)->markButton(); },
             saves("1")},
            {"Windows runner, pause icon", "Windows",
             [](TestApp& app) { return openRunner<StartExamScreen>(app)->pauseButton(); },
             opensTheDialog},
            {"Windows submit dialog, Yes", "Windows",
             [](TestApp& app) { return openSubmitDialog(app)->yesButton(); }, sends("/end-test")},
            {"Windows submit dialog, No", "Windows",
             [](TestApp& app) { return openSubmitDialog(app)->noButton(); }, closesSendingNothing},
            {"Windows submit dialog, the dialog itself", "Windows",
             [](TestApp& app) { return openSubmitDialog(app); }, sends("/end-test")},
            {"Windows pause dialog, Yes", "Windows",
             [](TestApp& app) { return openPauseDialog(app)->yesButton(); }, sends("/pause-test")},
            {"Windows pause dialog, No", "Windows",
             [](TestApp& app) { return openPauseDialog(app)->noButton(); }, closesSendingNothing},
            {"phone runner, save & next", "Android",
             [](TestApp& app) { return openRunner<QuestionsPage>(app)->saveButton(); }, saves("0")},
            {"phone runner, mark review", "Android",
             [](TestApp& app) { return openRunner<QuestionsPage>(app)->markButton(); }, saves("1")},
            {"phone submit dialog, Yes", "Android",
             [](TestApp& app) { return openSubmitDialog(app)->yesButton(); }, sends("/end-test")},
            {"phone pause dialog, No", "Android",
             [](TestApp& app) { return openPauseDialog(app)->noButton(); }, closesSendingNothing},
            {"phone pause dialog, the dialog itself", "Android",
             [](TestApp& app) { return openPauseDialog(app); }, sends("/pause-test")},
            {"instructions, Start Test", "Windows",
             [](TestApp& app) {
                 // Sets the long tick interval and the start reply as openRunner does, because
                 // here the runner opens from the instructions page.
                 state<StartTestProveder>().setTickInterval(3600 * 1000);
                 app.backend().onJson("/start-test", startReply());
                 SectionTestList test;
                 test.id = 501;
                 auto* page = new InstructionScreen(test);
                 app.navigator().push(page);
                 return page->startButton();
             },
             [](TestApp& app) {
                 return app.backend().count("/start-test") == 1 &&
                        app.navigator().topAs<StartExamScreen>();
             }},
            {"desktop test list, Analyse", "Windows",
             [](TestApp& app) { return finishedTestCard(app)->actionButton(); },
             [](TestApp& app) {
                 // On the desktop the analysis opens inside the frame, so the row checks the menu
                 // provider's screen name; the phone row checks the page on top.
                 return app.backend().count("/exam-analysis") == 1 &&
                        state<MenueProveder>().screenName == "SingleTestAnalyze";
             }},
            {"phone test list, Analyse", "Android",
             [](TestApp& app) { return finishedTestCard(app)->actionButton(); },
             [](TestApp& app) {
                 return app.backend().count("/exam-analysis") == 1 &&
                        app.navigator().topAs<SingleTestAnalyze>();
             }},
            {"desktop analysis, View Solution", "Windows",
             [](TestApp& app) { return openAnalysis(app)->viewSolutionButton(); },
             [](TestApp& app) {
                 return app.backend().count("/exam_question_answer") == 1 && reviewOnTop(app);
             }},
            {"phone analysis, View Solution", "Android",
             [](TestApp& app) { return openAnalysis(app)->viewSolutionButton(); },
             [](TestApp& app) {
                 return app.backend().count("/exam_question_answer") == 1 && reviewOnTop(app);
             }},
        };
        // Each row becomes two, tagged "<name>, Return" and "<name>, Enter"; the test function
        // picks the key from the end of the tag.
        for (const Row& row : rows) {
            for (const char* key : {"Return", "Enter"})
                QTest::addRow("%s, %s", row.name, key)
                    << QString(row.device) << row.reach << row.happened;
        }
    }
    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, device);
        QFETCH(Reach, reach);
        QFETCH(Happened, happened);
        // Derived from the data tag, since the rows carry no key column.
        const bool enter = QString(QTest::currentDataTag()).endsWith("Enter");
        const int key = enter ? Qt::Key_Enter : Qt::Key_Return;
        // Enter is the key of the number pad.
        const Qt::KeyboardModifiers modifiers = enter ? Qt::KeypadModifier : Qt::NoModifier;
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        // The save, end and pause requests are answered with success false; the checks count the
        // requests and do not depend on the replies.
        const QByteArray refused = R"({"success":false,"message":"Not now"})";
        for (const char* path : {"/save-answer", "/end-test", "/pause-test"})
            app.backend().onJson(path, refused);
        app.backend().onJson("/exam-analysis", testData("exam-analysis.json"));
        app.backend().onJson("/exam_question_answer", testData("exam-question-answer.json"));

        QWidget* target = reach(app);
        QVERIFY(target);
        QVERIFY(app.settle());
        // TabFocusReason focuses the target as if Tab had reached it, without relying on the Tab
        // order.
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        // Opening the page must not already have done what the key is meant to do, or the check
        // after the press would prove nothing.
        QVERIFY(!happened(app));
        QTest::keyClick(target, Qt::Key(key), modifiers);
        // QTRY, because requests and page changes arrive asynchronously.
        QTRY_VERIFY(happened(app));

        // After the repeats the condition must still hold; conditions that require a count of
        // exactly one fail if a repeat pressed the button again.
        holdDown(key, modifiers);
        QVERIFY(app.settle());
        QVERIFY(happened(app));
    }

    // The arrow keys move the focus from option to option of the question, and stop at the
    // first and the last; Space or Return chooses the focused one. Nothing is saved until the
    // student saves.
    void arrowsMoveBetweenOptionsAndSpaceOrReturnChooses_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("Windows runner") << "Windows";
        QTest::newRow("phone runner") << "Android";
    }
    void arrowsMoveBetweenOptionsAndSpaceOrReturnChooses()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        app.backend().onJson("/save-answer", R"({"success":true,"message":"Saved"})");
        Page* runner = device == "Windows" ? static_cast<Page*>(openRunner<StartExamScreen>(app))
                                           : openRunner<QuestionsPage>(app);
        QVERIFY(runner);
        QuestionView* view = device == "Windows"
                                 ? static_cast<StartExamScreen*>(runner)->questionView()
                                 : static_cast<QuestionsPage*>(runner)->questionView();
        // The fixture's current question has three options.
        const QList<OptionRow*> rows = view->options();
        QCOMPARE(rows.size(), 3);
        // Index of the focused row, or -1 when the focus is elsewhere.
        auto focused = [&rows] {
            return rows.indexOf(qobject_cast<OptionRow*>(QApplication::focusWidget()));
        };
        auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

        rows[0]->setFocus(Qt::TabFocusReason);
        // Trace from row 0: Down goes to 1, then 2, and a third Down stays on 2. Up comes back to
        // 1, then 0, and stays on 0. Right and Left move like Down and Up, ending on row 1.
        const QList<std::pair<Qt::Key, int>> moves = {
            {Qt::Key_Down, 1},  {Qt::Key_Down, 2}, {Qt::Key_Down, 2},
            {Qt::Key_Up, 1},    {Qt::Key_Up, 0},   {Qt::Key_Up, 0},
            {Qt::Key_Right, 1}, {Qt::Key_Left, 0}, {Qt::Key_Right, 1}};
        for (const auto& [key, row] : moves) {
            press(key);
            QCOMPARE(focused(), row);
        }
        // Moving the focus must never choose an option.
        QVERIFY(std::none_of(rows.begin(), rows.end(), [](OptionRow* r) { return r->isChosen(); }));

        // Space chooses the focused row 1. Then Down and Return choose row 2 and release row 1, so
        // only one option is chosen at a time.
        press(Qt::Key_Space);
        QVERIFY(rows[1]->isChosen());
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(rows[2]->isChosen() && !rows[1]->isChosen());
        QCOMPARE(focused(), 2);
        QVERIFY(app.settle());
        // Choosing alone sends nothing.
        QCOMPARE(app.backend().count("/save-answer"), 0);
        // The answer goes out with the next save.
        QTest::keyClick(
            device == "Windows"
                ? static_cast<QWidget*>(static_cast<StartExamScreen*>(runner)->saveButton())
                : static_cast<QuestionsPage*>(runner)->saveButton(),
            Qt::Key_Space);
        QVERIFY(app.backend().waitFor("/save-answer"));
        // Row index 2 goes out as answer "3", the option's place counted from one.
        QCOMPARE(app.backend().last("/save-answer").field("answer"), QString("3"));
    }

    // The ring stands out on navy and orange buttons as on white ones: a line of it all round
    // contrasts with what was there before the button had the focus, and the button's own edge
    // stays apart from it, so that the ring does not pass for a larger button.
    void theFocusRingStandsOutOnNavyAndOrange_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("Save & Next, navy on white") << "Windows" << Reach([](TestApp& app) {
            return openRunner<StartExamScreen>(app)->saveButton();
        }) << Theme::brandNavy;
        QTest::newRow("SUBMIT, orange on the navy bar") << "Windows" << Reach([](TestApp& app) {
            return openRunner<StartExamScreen>(app)->submitButton();
        }) << Theme::analyseOrange;
        QTest::newRow("save & next, navy pill") << "Android" << Reach([](TestApp& app) {
            return openRunner<QuestionsPage>(app)->saveButton();
        }) << Theme::brandNavy;
        QTest::newRow("Analyse, orange on a card") << "Windows" << Reach([](TestApp& app) {
            return finishedTestCard(app)->actionButton();
        }) << Theme::analyseOrange;
        QTest::newRow("View Solution, navy") << "Windows" << Reach([](TestApp& app) {
            return openAnalysis(app)->viewSolutionButton();
        }) << Theme::brandNavy;
    }
    void theFocusRingStandsOutOnNavyAndOrange()
    {
        QFETCH(QString, device);
        QFETCH(Reach, reach);
        QFETCH(QColor, fill);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        QWidget* button = reach(app);
        QVERIFY(button);
        QVERIFY(app.settle());
        // Away from the button first, with no ring anywhere.
        app.navigator().top()->setFocus();
        QTRY_VERIFY(!FocusRing::ringed());
        QVERIFY(app.waitForRest());
        const QImage before = app.root().grab().toImage();
        // The button is reached by Tab, so the ring appears as it does for keyboard users.
        QVERIFY(tabTo(app.navigator().top(), button));
        QTRY_COMPARE(FocusRing::ringed(), button);
        QVERIFY(app.waitForRest());
        const QImage after = app.root().grab().toImage();

        // Along the top and bottom sides, leaving out the rounded ends: the pixel next to the
        // button differs from its fill, and the ring shows within a few pixels.
        const QRect box(button->mapTo(&app.root(), QPoint(0, 0)), button->size());
        constexpr int kBand = FocusRing::kGap + FocusRing::kWidth + 2;
        int columns = 0;
        int apart = 0;
        int seen = 0;
        // x starts and ends half the button's height in from each side, skipping the rounded ends.
        // Example: a 140 x 40 button at x 0..139 samples x 20..119, which is 100 columns; over two
        // sides that makes 200 samples.
        for (int x = box.left() + box.height() / 2; x <= box.right() - box.height() / 2; ++x) {
            for (int side : {-1, 1}) {
                // bottom() is the last row inside, so edge + side is the first row outside, above
                // or below.
                const int edge = side < 0 ? box.top() : box.bottom();
                ++columns;
                // The pixel just outside must contrast with the button's fill by at least 1.5, so
                // the gap keeps the ring from joining the button's edge.
                if (contrast(pixelAt(after, {x, edge + side}), fill) >= 1.5)
                    ++apart;
                for (int d = 1; d <= kBand; ++d) {
                    const QPoint p(x, edge + side * d);
                    // Walking outward up to kBand pixels, the first pixel whose contrast with the
                    // same pixel before focus reaches 3 counts the sample as seen, and the walk
                    // stops.
                    if (contrast(pixelAt(after, p), pixelAt(before, p)) >= 3) {
                        ++seen;
                        break;
                    }
                }
            }
        }
        // More than 40 samples, so the 90 per cent rule is not decided by a handful.
        QVERIFY(columns > 40);
        // Integer arithmetic: 200 samples need at least 180.
        QVERIFY2(apart >= columns * 9 / 10,
                 qPrintable(QString("%1 of %2 apart from the button").arg(apart).arg(columns)));
        QVERIFY2(seen >= columns * 9 / 10,
                 qPrintable(QString("%1 of %2 seen").arg(seen).arg(columns)));
    }

    // On an option the keyboard's place is not taken for the choice: the focused row's face
    // changes, where the chosen row keeps its face and shows its border and mark.
    void aFocusedOptionLooksApartFromTheChosenOne_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("Windows runner") << "Windows";
        QTest::newRow("phone runner") << "Android";
    }
    void aFocusedOptionLooksApartFromTheChosenOne()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(device == "Windows" ? 1366 : 412, device == "Windows" ? 768 : 860);
        Page* runner = device == "Windows" ? static_cast<Page*>(openRunner<StartExamScreen>(app))
                                           : openRunner<QuestionsPage>(app);
        QVERIFY(runner);
        QuestionView* view = device == "Windows"
                                 ? static_cast<StartExamScreen*>(runner)->questionView()
                                 : static_cast<QuestionsPage*>(runner)->questionView();
        const QList<OptionRow*> rows = view->options();
        QCOMPARE(rows.size(), 3);
        // A mouse click chooses row 0; Down from it then moves the keyboard onto row 1 without
        // choosing.
        QTest::mouseClick(rows[0], Qt::LeftButton);
        QVERIFY(rows[0]->isChosen());
        QTest::keyClick(rows[0], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), rows[1]);
        // The face is the option's one mark of the focus: no ring around it.
        QTRY_VERIFY(FocusRing::marks(rows[1]));
        QVERIFY(!FocusRing::ringed());
        QVERIFY(app.waitForRest());
        const QImage window = app.root().grab().toImage();
        // A point of each row's face away from its text, its mark and its border.
        auto face = [&](OptionRow* row) {
            return pixelAt(window,
                           row->mapTo(&app.root(), QPoint(row->width() - 14, row->height() / 2)));
        };
        const QColor chosen = face(rows[0]);
        const QColor focused = face(rows[1]);
        const QColor idle = face(rows[2]);
        // The focused face must differ by a distance of at least 40 from both the chosen face and
        // the idle face.
        QVERIFY2(distance(focused, chosen) >= 40 && distance(focused, idle) >= 40,
                 qPrintable(QString("focused %1, chosen %2, idle %3")
                                .arg(focused.name(), chosen.name(), idle.name())));
        QVERIFY(!rows[1]->isChosen());

        // Once the mouse is used the mark steps aside.
        QTest::mouseClick(rows[2], Qt::LeftButton);
        // Clicking row 2 with the mouse must leave it without the keyboard mark.
        QTRY_VERIFY(!FocusRing::marks(rows[2]));
        QVERIFY(app.waitForRest());
        const QImage later = app.root().grab().toImage();
        // Row 1's face must then equal the idle face sampled earlier from row 2, so the mark
        // leaves no trace.
        QCOMPARE(pixelAt(later, rows[1]->mapTo(&app.root(), QPoint(rows[1]->width() - 14,
                                                                   rows[1]->height() / 2))),
                 idle);
    }

    // The sign-in and sign-up fields keep their Enter: it moves on to the next field and never
    // sends the form. Return on the form's button then sends it.
    void enterMovesFromFieldToFieldAndReturnOnTheButtonSends_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Scenario>("open");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("path");
        QTest::newRow("desktop login")
            << "Windows" << Scenario([](TestApp& app) { app.navigator().push(new NewLoginScreen); })
            << QStringList{"a@b.example", "secret1"} << "/login";
        QTest::newRow("desktop sign-up")
            << "Windows"
            << Scenario([](TestApp& app) { app.navigator().push(new NewSignUpScreen); })
            << QStringList{"Asha", "Rao", "a@b.example", "secret1", "9876543210"} << "/register";
        QTest::newRow("phone login")
            << "Android" << Scenario([](TestApp& app) { app.navigator().push(new LoginScreen); })
            << QStringList{"a@b.example", "secret1"} << "/login";
    }
    void enterMovesFromFieldToFieldAndReturnOnTheButtonSends()
    {
        QFETCH(QString, device);
        QFETCH(Scenario, open);
        QFETCH(QStringList, texts);
        QFETCH(QString, path);
        TestApp app;
        Session::deviceType = device;
        // The form's request is answered with success false; the test only counts the request and
        // reads its fields.
        app.backend().onJson(path, R"({"success":false,"message":"Not now"})");
        open(app);
        Page* page = app.navigator().top();
        QList<QLineEdit*> fields;
        for (TextFormField* f : page->findChildren<TextFormField*>())
            fields << f->edit();
        // Sorts the fields by their place in the page's tab order, the order in which the user
        // meets them.
        std::sort(fields.begin(), fields.end(), [page](QLineEdit* a, QLineEdit* b) {
            return page->tabOrder().indexOf(a) < page->tabOrder().indexOf(b);
        });
        // Each field gets exactly one text from the row.
        QCOMPARE(fields.size(), texts.size());

        fields[0]->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), fields[i]);
            QTest::keyClicks(fields[i], texts[i]);
            // Even indices end with Return and odd ones with Enter, so both keys are tried for
            // moving on. In the login rows, Return leaves the email field and Enter the password
            // field.
            QTest::keyClick(fields[i], i % 2 ? Qt::Key_Enter : Qt::Key_Return);
        }
        // After the last field the focus has moved off the fields, and no request has gone out.
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count(path), 0);

        // The first ActionButton on the page gives the form's send button.
        QPushButton* send = page->findChild<ActionButton*>()->button();
        send->setFocus(Qt::TabFocusReason);
        QTest::keyClick(send, Qt::Key_Return);
        QVERIFY(app.backend().waitFor(path));
        // The request carries the password typed into the form.
        QCOMPARE(app.backend().last(path).field("password"), QString("secret1"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs the private slots. The moc
// include provides the meta-object for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
