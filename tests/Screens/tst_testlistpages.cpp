/*
 * Qt Test suite that drives the test-list page through a TestApp harness and checks what each test
 * card shows, how the sub-section chips behave, how the page lays out at phone and desktop widths,
 * what appears while a list reloads, and where tapping a card's button leads. Each slot builds a
 * fresh TestApp, sets the Session values it depends on, opens a list from a canned JSON reply with
 * openList, and then reads cards through scrollToCard. Data-driven slots pair a _data table with a
 * test that reads its columns through QFETCH. Backend replies are scripted per path. A delayed or
 * held reply lets a test act while a request is still pending before it lets the app settle.
 */
#include "support/Chips.h"
#include "support/TestApp.h"
#include "support/TestLists.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "MyApp.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/ResultBoxes.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/CoursesScreen.h"
#include "Screens/Drawer.h"
#include "Screens/Home.h"
#include "Screens/InstructionScreen.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/SingleTestAnalyze.h"
#include "Session/Session.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/SnackBarHost.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using Boxes = QList<QPair<QString, QString>>;

namespace {
// Sends a left-button press and release with no modifiers at the centre of the widget's own rect,
// so the click goes through the widget's normal mouse handling rather than calling a slot
// directly.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Only the cards near the visible part exist: a card is scrolled into sight before it is looked
// at.
TestCard* card(TestListBody* body, int index)
{
    return body->scrollToCard(index);
}

// Collects the chip names in strip order, index 0 first; a strip with no chips gives an empty
// list.
QStringList chipNames(TestListBody* body)
{
    QStringList names;
    for (int i = 0; i < body->chipStrip()->count(); ++i)
        names << body->chipStrip()->name(i);
    return names;
}

// The colour a chip is filled with, as painted.
QColor chipFill(TestListBody* body, int index)
{
    ChipStrip* strip = body->chipStrip();
    const QRect chip = strip->chipRect(index);
    const QImage painted = strip->viewport()->grab().toImage();
    // Samples 8 logical pixels in from the chip's left edge at its vertical centre, to read the
    // fill rather than the label text. The point is scaled because the grabbed image is in device
    // pixels: at ratio 2, logical (x+8, cy) becomes (2x+16, 2cy).
    return painted.pixelColor(QPoint(chip.left() + 8, chip.center().y()) *
                              painted.devicePixelRatio());
}
} // namespace

// The private slots are run by QTEST_MAIN; each slot ending in _data feeds its rows to the slot of
// the same name without the suffix.
class TestTestListPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsShowTheAttempt_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Boxes>("boxes");
        // A finished full mock (type 5) shows four result boxes, while a finished mini mock (type
        // 4) shows only Score and MPM.
        const Boxes four = {
            {"Score", "142"}, {"MPM", "3.46"}, {"Percentile", "87.5"}, {"Rank", "12"}};
        const Boxes two = {{"Score", "142"}, {"MPM", "3.46"}};
        // Every row runs once with a desktop device and once with a phone device, with the same
        // expectations, so these texts must not depend on the device. Prefixing the row names with
        // the device keeps them unique.
        for (const QString device : {"Windows", "Android"}) {
            const QByteArray d = device.toLatin1();
            // Card indexes refer to the fixture's order. The release date keeps its two trailing
            // spaces, and they are compared literally.
            QTest::newRow(d + " not taken") << device << 5 << 0 << "Release Date: Jan 5, 2024  "
                                            << "Start" << Boxes{};
            QTest::newRow(d + " begun") << device << 5 << 1 << "Release Date: Feb 10, 2024  "
                                        << "Continue" << Boxes{};
            QTest::newRow(d + " finished full mock")
                << device << 5 << 2 << "Attempted Date: Mar 15, 2024  "
                << "Analyse" << four;
            QTest::newRow(d + " finished mini mock")
                << device << 4 << 2 << "Attempted Date: Mar 15, 2024  "
                << "Analyse" << two;
            // A card in a state outside the known ones shows no date line at all and still offers
            // Start.
            QTest::newRow(d + " other state") << device << 5 << 3 << ""
                                              << "Start" << Boxes{};
            // A card with no attempt data still shows the Attempted label and four boxes, each
            // holding 0.
            QTest::newRow(d + " nothing known")
                << device << 5 << 4 << "Attempted Date:   "
                << "Analyse"
                << Boxes{{"Score", "0"}, {"MPM", "0"}, {"Percentile", "0"}, {"Rank", "0"}};
        }
    }

    void cardsShowTheAttempt()
    {
        QFETCH(QString, device);
        QFETCH(int, type);
        QFETCH(int, card);
        QFETCH(QString, date);
        QFETCH(QString, action);
        QFETCH(Boxes, boxes);
        TestApp app;
        Session::deviceType = device;
        TestListBody* body = openList(app, type, testData("section-tests-full.json"));
        // The fixture always holds five cards, whichever card the row checks.
        QCOMPARE(body->cardCount(), 5);
        const TestCard* c = ::card(body, card);
        QCOMPARE(c->dateText(), date);
        QCOMPARE(c->actionButton()->text(), action);
        // The action button is enabled in every state, including the finished ones.
        QVERIFY(c->actionButton()->isEnabled());
        QCOMPARE(c->resultBoxes(), boxes);
        // The empty view stays hidden whenever there are cards.
        QVERIFY(!body->emptyView()->isVisible());
        // Cards 0 and 3 are checked in every row, independent of the fetched card; card 3 shows
        // zero questions and marks but still has its minutes.
        QCOMPARE(::card(body, 0)->countsText(),
                 QString("100 Questions  |  200 Marks  |  60 Mins "));
        QCOMPARE(::card(body, 3)->countsText(), QString("0 Questions  |  0 Marks  |  45 Mins "));
    }

    // A phone's list scrolls down only: a counts line too long for its card beside the page's
    // scroll bar goes on under itself after a bar, painted whole, and the page never scrolls
    // sideways.
    void phoneListsScrollOnlyDown_data()
    {
        // Two phone widths are tried, each with a full-mock list (type 5) and an area-test list
        // (type 1).
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("reply");
        for (int width : {360, 412}) {
            const QByteArray w = QByteArray::number(width);
            QTest::newRow(w + " full mocks") << width << 5 << "section-tests-full.json";
            QTest::newRow(w + " area tests") << width << 1 << "section-tests-area.json";
        }
    }
    void phoneListsScrollOnlyDown()
    {
        QFETCH(int, width);
        QFETCH(int, type);
        QFETCH(QString, reply);
        TestApp app;
        Session::deviceType = "Android";
        // Height 780 is fixed; only the width changes the wrapping.
        app.root().resize(width, 780);
        TestListBody* body = openList(app, type, testData(reply));
        // Waits until layout has settled before anything is measured or grabbed.
        QVERIFY(app.waitForRest());
        QScrollArea* page = nullptr;
        // Walks up from the body itself to the first enclosing QScrollArea, which is taken as the
        // page.
        for (QWidget* w = body; w && !page; w = w->parentWidget())
            page = qobject_cast<QScrollArea*>(w);
        QVERIFY(page);
        // A horizontal maximum of 0 means the page has nothing to scroll sideways.
        QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
        const TestCard* first = card(body, 0);
        TextPieces* counts = nullptr;
        // Finds the TextPieces child whose text equals the counts line; if several match, the last
        // one found is used.
        for (QWidget* w : first->findChildren<QWidget*>()) {
            auto* pieces = dynamic_cast<TextPieces*>(w);
            if (pieces && pieces->text() == first->countsText())
                counts = pieces;
        }
        QVERIFY(counts);
        // The widget must be at least as tall as its wrapped text needs for its width, or the
        // second line would be clipped.
        QVERIFY(counts->height() >= counts->heightForWidth(counts->width()));
        // Ink on every line, and none at the right edge: nothing runs past the card.
        const QImage painted =
            app.root().grab(QRect(counts->mapTo(&app.root(), QPoint()), counts->size())).toImage();
        // The line count is the widget height divided by one line's hint height, for example 40 /
        // 20 = 2.
        const int lines = counts->height() / counts->sizeHint().height();
        QList<int> inkedLines;
        int right = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                // Any pixel with a lightness below 160 counts as ink.
                if (painted.pixelColor(x, y).lightness() < 160) {
                    right = std::max(right, x);
                    // Maps the row to a line index in proportion to the image height. For example,
                    // with an image 80 device pixels high and 2 lines, y = 50 gives 50 * 2 / 80 =
                    // 1.
                    const int line = y * lines / painted.height();
                    if (!inkedLines.contains(line))
                        inkedLines << line;
                }
            }
        }
        // Every text line must have ink; a line missing here means part of the wrapped text was
        // not painted.
        QCOMPARE(inkedLines.size(), lines);
        // The rightmost ink must stay at least 2 logical pixels, scaled to device pixels, clear of
        // the widget's right edge.
        QVERIFY2(right < painted.width() - int(2 * painted.devicePixelRatio()),
                 qPrintable(QString("ink at %1 of %2").arg(right).arg(painted.width())));
        // The phone 360 wide needs the second line.
        QCOMPARE(lines, width == 360 && type == 5 ? 2 : 1);
    }

    void desktopFullMockBoxesWrapByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        // At 1100 wide the result pairs stack; at 1280 they stand side by side.
        QTest::newRow("1100") << 1100 << false;
        QTest::newRow("1280") << 1280 << true;
    }

    void desktopFullMockBoxesWrapByWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        TestApp app;
        app.root().resize(width, 800);
        TestListBody* body = openList(app, 5, testData("section-tests-full.json"));
        // Card 2 is the finished full mock, so it is the one with result pairs.
        auto* pairs = card(body, 2)->findChild<ResultPairs*>();
        QVERIFY(pairs);
        // Retried until it matches or times out, since the layout decision can follow later event
        // processing after the resize.
        QTRY_COMPARE(pairs->sideBySide(), sideBySide);
    }

    void areaListShowsTheChosenSubSection()
    {
        TestApp app;
        Session::deviceType = "Android";
        TestListBody* body = openList(app, 1, testData("section-tests-area.json"));
        // One chip for each sub-section, in the order the reply lists them.
        QCOMPARE(chipNames(body), QStringList({"Algebra", "Geometry"}));
        // Only the first sub-section's tests are listed at first.
        QCOMPARE(body->cardCount(), 2);
        QCOMPARE(card(body, 0)->titleLabel()->text(), QString("Algebra 1"));
        // Area-test cards have a blank of their own in the counts and dates, and no percentile.
        QCOMPARE(card(body, 0)->countsText(), QString("10 Questions  |  20 Marks  |  15  Mins "));
        QCOMPARE(card(body, 0)->dateText(), QString("Attempted Date: Jan 6, 2024"));
        QCOMPARE(card(body, 0)->resultBoxes(), Boxes({{"Score", "14"}, {"MPM", "2.50"}}));
        // The release date on an area card has one trailing space, where a full-mock card has two.
        QCOMPARE(card(body, 1)->dateText(), QString("Release Date: Jan 7, 2024 "));
        // The selected chip is painted with this opaque colour; the others are white.
        QCOMPARE(chipFill(body, 0), QColor(0xFF233668));
        // Where the chips and the first card stand on the page.
        auto where = [body] {
            QWidget* page = body->window();
            return QList<int>{body->chipStrip()->mapTo(page, QPoint()).y(),
                              card(body, 0)->mapTo(page, QPoint()).y()};
        };
        // Positions are only compared after layout has settled, both before and after the tap.
        QVERIFY(app.waitForRest());
        const QList<int> before = where();

        // Tapping the second chip selects its sub-section and rebuilds the list with that
        // sub-section's single test.
        tapChip(body->chipStrip(), 1);
        QCOMPARE(body->selectedSubSection, 1);
        QCOMPARE(body->cardCount(), 1);
        QCOMPARE(card(body, 0)->titleLabel()->text(), QString("Geometry 1"));
        // The chips and the list stay where they were.
        QVERIFY(app.waitForRest());
        QCOMPARE(where(), before);
        QCOMPARE(card(body, 0)->actionButton()->text(), QString("Continue"));
        // The fill moves with the selection: the old chip turns white and the new one takes the
        // selected colour.
        QCOMPARE(chipFill(body, 0), QColor(Qt::white));
        QCOMPARE(chipFill(body, 1), QColor(0xFF233668));
    }

    void wheelMovesTheChipStripSideways()
    {
        TestApp app;
        // At 700 wide, twelve chips are more than the strip can show, so it must scroll.
        app.root().resize(700, 800);
        QJsonArray subsections;
        QJsonArray mocks;
        // Builds a reply of twelve sub-sections, each paired by index with an empty mocks array.
        for (int i = 0; i < 12; ++i) {
            subsections.append(QJsonObject{{"sub_section_name", QString("Sub-section %1").arg(i)}});
            mocks.append(QJsonArray());
        }
        const QByteArray reply =
            QJsonDocument(QJsonObject{{"subsections", subsections}, {"mocks", mocks}}).toJson();
        TestListBody* body = openList(app, 1, reply);
        QAbstractScrollArea* strip = body->chipStrip();
        // Waits until the strip has laid out its overflow before the wheel is turned.
        QTRY_VERIFY(strip->horizontalScrollBar()->maximum() > 0);
        turnWheel(strip->viewport());
        // A wheel turn over the viewport must move the horizontal bar off 0.
        QVERIFY(strip->horizontalScrollBar()->value() > 0);
    }

    void areaListWithoutSubSectionsShowsNothing()
    {
        TestApp app;
        TestListBody* body = openList(app, 1, R"({"mocks":[],"subsections":[]})");
        QCOMPARE(body->chipStrip()->count(), 0);
        QCOMPARE(body->cardCount(), 0);
        // With no sub-sections, nothing is listed and the empty view stays hidden, unlike a list
        // that a reload empties.
        QVERIFY(!body->emptyView()->isVisible());
    }

    void loadingViews_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "iOS";
    }

    void loadingViews()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        TestListBody* body = openList(app, 4, testData("section-tests-full.json"));
        QCOMPARE(body->cardCount(), 5);

        // The next section-tests request gets an empty list, delayed by 200, so the loading state
        // can be observed.
        app.backend().on("/section-tests",
                         ScriptedReply::json(R"({"mocks":[],"subsections":[]})").after(200));
        // Reloads the type 4 list; the body opened above is reused, not reopened.
        state<AllTestListProveder>().loadSectionTestList(4, "Mini Mock", 0, 11);
        // While the reply is pending, the desktop clears the list straight away, while the phone
        // page shows a progress circle and hides the body.
        if (device == "Windows") {
            // No progress circle on the desktop: the emptied list shows the empty view.
            QVERIFY(body->emptyView()->isVisible());
            QCOMPARE(body->cardCount(), 0);
        } else {
            auto* page = app.navigator().topAs<MobileAllTestScreen>();
            QVERIFY(page->progress()->isVisible());
            QVERIFY(!page->body()->isVisible());
        }
        // Once loading ends, both devices show the body with its empty view and no cards.
        QTRY_VERIFY(!state<AllTestListProveder>().isLoading);
        QVERIFY(body->isVisible());
        QVERIFY(body->emptyView()->isVisible());
        QCOMPARE(body->cardCount(), 0);
    }

    void startOpensInstructionsOnlyOnZero_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<QString>("pushed");
        // A type "0" leads to the instructions. Type "1" leads to the course pages, depending on
        // the device, and opens nothing on iOS. Type "2" shows the server's message, and success
        // true shows "Error". A numeric type 0 opens nothing, so only the text "0" counts.
        QTest::newRow("may take it")
            << "Windows" << QByteArray(R"({"success":false,"type":"0"})") << ""
            << "InstructionScreen";
        QTest::newRow("not bought, Windows")
            << "Windows" << QByteArray(R"({"success":false,"type":"1"})") << ""
            << "LayoutScreen";
        QTest::newRow("not bought, Android")
            << "Android" << QByteArray(R"({"success":false,"type":"1"})") << ""
            << "CoursesScreen";
        QTest::newRow("not bought, MacOS")
            << "MacOS" << QByteArray(R"({"success":false,"type":"1"})") << ""
            << "CoursesScreen";
        QTest::newRow("not bought, iOS")
            << "iOS" << QByteArray(R"({"success":false,"type":"1"})") << ""
            << "";
        QTest::newRow("told why") << "Android"
                                  << QByteArray(R"({"success":false,"type":"2","message":"Soon"})")
                                  << "Soon"
                                  << "";
        QTest::newRow("refused") << "Windows" << QByteArray(R"({"success":true,"message":"x"})")
                                 << "Error"
                                 << "";
        QTest::newRow("type not text")
            << "Windows" << QByteArray(R"({"success":false,"type":0})") << ""
            << "";
    }

    void startOpensInstructionsOnlyOnZero()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, reply);
        QFETCH(QString, snackBar);
        QFETCH(QString, pushed);
        TestApp app;
        Session::deviceType = device;
        // The customer id is sent as student_id, and the test's id is sent as test_id.
        Session::customerId = 8;
        Session::examCategoryId = 1;
        TestListBody* body = openList(app, 5, testData("section-tests-full.json"));
        // The stack depth is taken before any tap, so at most one pushed page is allowed for.
        const int depth = app.navigator().depth();
        // The reply is delayed by 100, so the second click lands while the first check is still
        // pending.
        app.backend().on("/access_test", ScriptedReply::json(reply).after(100));
        // Taps while the check runs start nothing more.
        click(card(body, 0)->actionButton());
        click(card(body, 0)->actionButton());
        QVERIFY(app.backend().waitFor("/access_test"));
        const auto request = app.backend().last("/access_test");
        // Field names and their order are checked exactly, including the trailing space in
        // "test_id ".
        QCOMPARE(request.fieldNames(),
                 QStringList({"student_id", "test_id ", "device_id", "api_token"}));
        QCOMPARE(request.field("student_id"), QString("8"));
        QCOMPARE(request.field("test_id "), QString("501"));
        QVERIFY(app.settle());
        // Two taps produced only one request.
        QCOMPARE(app.backend().count("/access_test"), 1);

        QCOMPARE(app.navigator().depth(), depth + (pushed.isEmpty() ? 0 : 1));
        if (!pushed.isEmpty())
            QCOMPARE(app.navigator().top()->metaObject()->className(), pushed.toLatin1());
        if (pushed == "InstructionScreen")
            QCOMPARE(app.navigator().topAs<InstructionScreen>()->sectionTest.id,
                     std::optional<int>(501));
        // On the desktop, not having bought the test pushes the layout frame with the menu
        // switched to the course list.
        if (pushed == "LayoutScreen")
            QCOMPARE(state<MenueProveder>().screenName, QString("CourseList"));
        QCOMPARE(app.navigator().snackBars().isShowing(), !snackBar.isEmpty());
        if (!snackBar.isEmpty())
            QCOMPARE(app.navigator().snackBars().text(), snackBar);

        // The card takes taps again once its check is over.
        click(card(body, 0)->actionButton());
        // A second request is awaited, proving the button was unlocked after the first check
        // finished.
        QVERIFY(app.backend().waitFor("/access_test", 2));
    }

    void anAccessCheckAnsweredAfterLogOutOpensNothing_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("reply");
        for (const QString device : {"Windows", "Android"}) {
            const QByteArray d = device.toLatin1();
            QTest::newRow(d + " may take it")
                << device << QByteArray(R"({"success":false,"type":"0"})");
            QTest::newRow(d + " not bought")
                << device << QByteArray(R"({"success":false,"type":"1"})");
        }
    }

    // Start is tapped, and the student logs out before the access check is answered: what the
    // answer would open must not come up over the login page.
    void anAccessCheckAnsweredAfterLogOutOpensNothing()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, reply);
        TestApp app;
        Session::deviceType = device;
        Session::examCategoryId = 1;
        app.backend().onJson("/section-tests", testData("section-tests-full.json"));
        // The access reply is held until released, so the log-out happens while the check is
        // pending.
        app.backend().on("/access_test", ScriptedReply::json(reply).heldUntilReleased());
        state<AllTestListProveder>().loadSectionTestList(5, "Full Mock", 0, 11);
        QTRY_VERIFY(!state<AllTestListProveder>().isLoading);
        // The desktop look opens the list inside a LayoutScreen whose menu state points at the
        // all-tests screen, and logs out from that frame's menu.
        if (Session::isDesktopLook()) {
            auto& menu = state<MenueProveder>();
            menu.updateScreen("Test");
            menu.testTypeData("all_test_screen");
            auto* frame = new LayoutScreen;
            app.navigator().push(frame);
            auto* list = qobject_cast<AllTestScreen*>(frame->content());
            QVERIFY(list);
            click(card(list->body(), 0)->actionButton());
            QVERIFY(app.backend().waitFor("/access_test"));
            click(frame->menu()->entry("Log Out"));
        } else {
            // On a phone, the list page goes over Home; the test pops back to Home and logs out
            // through the drawer.
            app.navigator().push(new Home);
            auto* page = new MobileAllTestScreen("Full Mocks");
            app.navigator().push(page);
            click(card(page->body(), 0)->actionButton());
            QVERIFY(app.backend().waitFor("/access_test"));
            QVERIFY(app.navigator().maybePop());
            QVERIFY(app.waitForRest());
            auto* home = app.navigator().topAs<Home>();
            QVERIFY(home);
            click(home->findChild<QToolButton*>("drawerButton"));
            click(home->findChild<MainDrawer*>()->item("Log Out"));
        }
        Page* login = app.navigator().top();
        QVERIFY(login->inherits(Session::isDesktopLook() ? "NewLoginScreen" : "LoginScreen"));
        const int depth = app.navigator().depth();
        // The held reply is answered only after the login page is on top; neither the top page nor
        // the depth may change after that.
        QVERIFY(app.backend().release("/access_test"));
        QVERIFY(app.settle());
        QCOMPARE(app.navigator().top(), login);
        QCOMPARE(app.navigator().depth(), depth);
    }

    void areaTestStartsFromItsRecord()
    {
        TestApp app;
        Session::deviceType = "Android";
        TestListBody* body = openList(app, 1, testData("section-tests-area.json"));
        // This reply is answered at once, so Start goes straight to the instructions.
        app.backend().onJson("/access_test", R"({"success":false,"type":"0"})");
        click(card(body, 1)->actionButton());
        QTRY_VERIFY(app.navigator().topAs<InstructionScreen>());
        const SectionTestList& test = app.navigator().topAs<InstructionScreen>()->sectionTest;
        // Card 1 of the first sub-section carries the record with id 602 and title "Algebra 2".
        QCOMPARE(test.id, std::optional<int>(602));
        QCOMPARE(test.mockTitle, std::optional<QString>("Algebra 2"));
    }

    void analyseOpensTheOneTestAnalysis_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("phonePage");
        QTest::newRow("desktop") << "Windows" << false;
        // The last argument of openList selects the phone page, which the MacOS row uses.
        QTest::newRow("phone") << "Android" << false;
        QTest::newRow("phone page on MacOS") << "MacOS" << true;
    }

    void analyseOpensTheOneTestAnalysis()
    {
        QFETCH(QString, device);
        QFETCH(bool, phonePage);
        TestApp app;
        Session::deviceType = device;
        TestListBody* body = openList(app, 5, testData("section-tests-full.json"), phonePage);
        // A stale title is set first, so the check proves that the tap overwrites it.
        Session::selectedTestTitle = "old";
        click(card(body, 2)->actionButton());
        QCOMPARE(Session::selectedTestTitle, QString("Full Mock 3"));
        // On Windows, analysis swaps the menu's screen name rather than pushing a page; on other
        // devices, a SingleTestAnalyze page is pushed.
        if (device == "Windows") {
            QTRY_COMPARE(state<MenueProveder>().screenName, QString("SingleTestAnalyze"));
        } else {
            QVERIFY(app.navigator().topAs<SingleTestAnalyze>());
        }
    }

    void analyseWithoutATitleClearsIt()
    {
        TestApp app;
        Session::deviceType = "iOS";
        // A single mock with no title field.
        TestListBody* body =
            openList(app, 4, R"({"subsections":[],"mocks":[{"id":9,"is_end":1}]})");
        Session::selectedTestTitle = "old";
        click(card(body, 0)->actionButton());
        // The stale title is replaced by an empty string, not left as it was.
        QCOMPARE(Session::selectedTestTitle, QString());
    }
};

// Creates the application and runs the slots. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestTestListPages)
#include "tst_testlistpages.moc"
