/*
 * Tests the course-order screens on phone and desktop: the phone order list, the desktop course
 * screen reached through the layout frame's menu, and the order details page. Each test builds a
 * fresh TestApp, scripts the backend's "/my-orders" reply, starts OrderListProvider loading and
 * pushes the page on the navigator, then waits with QTRY until the rows arrive.
 * Session::deviceType is set before any page is built: Android for the phone helper, Windows for
 * the desktop ones. Data-driven tests cover layout breakpoints, money texts and unreadable dates,
 * and clippedWidgets checks that no text is cut off.
 */
#include "support/Clipping.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MyCouresDetails.h"
#include "DesktopScreen/DeskTopView/MyCouresScreen.h"
#include "MyApp.h"
#include "Provider/MenueProveder.h"
#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Courses/CoursePicture.h"
#include "Screens/Courses/CourseRows.h"
#include "Screens/Courses/CourseWidgets.h"
#include "Screens/OrderList.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/HtmlView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <ctime>

using Rows = QList<QPair<QString, QString>>;

namespace {
// The reply is registered before loading starts, and the page is pushed after, so a delayed reply
// leaves time to check what the page shows before any order is read.
OrderList* openPhoneOrders(TestApp& app, int width, const ScriptedReply& reply)
{
    Session::deviceType = "Android";
    // The 800 px height is what phoneWithoutOrdersSaysSo divides to get the empty view's box
    // height.
    app.root().resize(width, 800);
    app.backend().on("/my-orders", reply);
    state<OrderListProvider>().loadAllOrderList();
    auto* page = new OrderList;
    app.navigator().push(page);
    return page;
}

// Pushes the LayoutScreen frame, switches its menu to "My Course" and only then loads; the
// returned content is cast, so it is null if the frame shows some other screen, which is why
// callers QVERIFY the page.
PopularCouresScreen* openDesktopOrders(TestApp& app, int width, const ScriptedReply& reply,
                                       int height = 768)
{
    Session::deviceType = "Windows";
    app.root().resize(width, height);
    app.backend().on("/my-orders", reply);
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    state<MenueProveder>().updateScreen(QStringLiteral("My Course"));
    state<OrderListProvider>().loadAllOrderList();
    return qobject_cast<PopularCouresScreen*>(frame->content());
}

// Builds an order model straight from a JSON literal, with no backend involved, for the details
// tests.
MyOrdersCoursesModel order(const QByteArray& json)
{
    return *MyOrdersCoursesModel::fromJson(QJsonDocument::fromJson(json).object());
}

// The details page gets the order's id and the model itself, so nothing is fetched; the default
// 1366 x 768 window is a desktop size.
PopularCouresDetails* openDetails(TestApp& app, const MyOrdersCoursesModel& shown, int width = 1366)
{
    Session::deviceType = "Windows";
    app.root().resize(width, 768);
    auto* details = new PopularCouresDetails(shown.id, shown);
    app.navigator().push(details);
    return details;
}

// Checks the widget inside the page's QScrollArea, that is the whole scrolled content rather than
// only the part in sight.
QStringList clippedIn(QWidget* page)
{
    return clippedWidgets(page->findChild<QScrollArea*>()->widget());
}
} // namespace

class TestOrderPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // tzset makes the C library take up the new TZ for the whole run; Kolkata is UTC+5:30, so
    // 10:20Z shows as 03:50 PM in detailsShowTheOrder.
    void initTestCase()
    {
        // Order times are shown in local time; a zone half an hour off the hour shows whether.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    // Two common phone widths; the row must fit each without clipping.
    void phoneOrdersShowTheBoughtCourses_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("360") << 360;
        QTest::newRow("412") << 412;
    }
    void phoneOrdersShowTheBoughtCourses()
    {
        QFETCH(int, width);
        TestApp app;
        OrderList* page =
            openPhoneOrders(app, width, ScriptedReply::json(testData("my-orders.json")).after(200));
        QCOMPARE(page->appBar()->title(), QString("My Courses"));
        // No progress circle on the phone: the empty view shows until the orders are read.
        QVERIFY(!page->findChild<ProgressCircle*>());
        QVERIFY(page->emptyView()->isVisible());
        QTRY_COMPARE(page->list()->count(), 2);
        QVERIFY(!page->emptyView()->isVisible());

        // scrollToRow makes the lazy row exist and returns it, so the cast is needed to reach the
        // phone row's labels.
        auto* bought = static_cast<PhoneOrderRow*>(page->list()->scrollToRow(0));
        QCOMPARE(bought->nameLabel()->text(), QString("Bank PO Complete"));
        QCOMPARE(bought->subtitle()->plainText(), QString("Full mocks"));
        // The image address is the course's relative image path put through Session::mediaUrl.
        QCOMPARE(bought->picture()->address(), QUrl(Session::mediaUrl("courses/bank-po.png")));
        QVERIFY2(clippedWidgets(bought).isEmpty(), qPrintable(clippedWidgets(bought).join('\n')));
        // An order without a course takes no room.
        QCOMPARE(page->list()->scrollToRow(1)->height(), 0);
        QVERIFY(!static_cast<PhoneOrderRow*>(page->list()->rowWidget(1))->card()->isVisible());
    }

    void phoneWithoutOrdersSaysSo()
    {
        TestApp app;
        OrderList* page = openPhoneOrders(app, 390, ScriptedReply::json("[]"));
        // An empty array changes no row count, so the test waits on the provider's isLoading
        // instead.
        QTRY_VERIFY(!state<OrderListProvider>().isLoading);
        QVERIFY(page->emptyView()->isVisible());
        // 800 / 1.5 = 533.33, rounded to 533.
        QCOMPARE(page->emptyView()->boxHeight(), qRound(800 / 1.5));
        QCOMPARE(page->list()->count(), 0);
    }

    void desktopOrdersShowTheirFinalAmounts()
    {
        TestApp app;
        PopularCouresScreen* page = openDesktopOrders(
            app, 1366, ScriptedReply::json(testData("my-orders.json")).after(200));
        QVERIFY(page);
        // Unlike the phone, the desktop shows a progress circle while loading and hides the empty
        // view until then.
        QVERIFY(page->progress()->isVisible());
        QVERIFY(!page->emptyView()->isVisible());
        QTRY_COMPARE(page->list()->count(), 2);
        QVERIFY(!page->progress()->isVisible());

        auto* first = static_cast<DesktopListRow*>(page->list()->scrollToRow(0));
        QCOMPARE(first->nameLabel()->text(), QString("Bank PO Complete"));
        QCOMPARE(first->amountLabel()->text(), QString("Rs. 5898"));
        // An order without a course is listed too, with its amount and its details.
        auto* second = static_cast<DesktopListRow*>(page->list()->scrollToRow(1));
        QCOMPARE(second->amountLabel()->text(), QString("Rs. 1178"));
        QVERIFY(!second->subtitle()->isVisible());
        QVERIFY(second->detailsButton()->isVisible());
        for (QWidget* card : {static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
            QVERIFY2(clippedWidgets(card).isEmpty(), qPrintable(clippedWidgets(card).join('\n')));

        // The course-less order still opens its details, titled by its order id, with no course
        // box at all.
        second->detailsButton()->click();
        auto* details = app.navigator().topAs<PopularCouresDetails>();
        QVERIFY(details);
        QCOMPARE(details->appBar()->title(), QString("Order # 502"));
        QVERIFY(!details->courseBox());
    }

    void desktopWithoutOrdersSaysSoOnceLoaded()
    {
        TestApp app;
        PopularCouresScreen* page = openDesktopOrders(app, 1366, ScriptedReply::json("[]"));
        QVERIFY(page->progress()->isVisible());
        QTRY_VERIFY(page->emptyView()->isVisible());
        QVERIFY(!page->progress()->isVisible());
        // 768 / 1.1 = 698.18, rounded to 698.
        QCOMPARE(page->emptyView()->boxHeight(), qRound(768 / 1.1));
    }

    void desktopListMarginsFollowTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("gap");
        // Breakpoints: below 600 there is no top gap, from 600 a gap of 23; the side margin is 30
        // below 800 and 80 from 800.
        QTest::newRow("599") << 599 << 30 << 0;
        QTest::newRow("600") << 600 << 30 << 23;
        QTest::newRow("799") << 799 << 30 << 23;
        QTest::newRow("800") << 800 << 80 << 23;
    }
    void desktopListMarginsFollowTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, side);
        QFETCH(int, gap);
        TestApp app;
        PopularCouresScreen* page =
            openDesktopOrders(app, width, ScriptedReply::json(testData("my-orders.json")));
        QTRY_COMPARE(page->list()->count(), 2);
        // The window may take its size after the page is shown, so the margins are read only once
        // its width has settled.
        QTRY_COMPARE(page->window()->width(), width);
        QCOMPARE(page->sideMargin(), side);
        QCOMPARE(page->topGap(), gap);
        QWidget* card = page->list()->scrollToRow(0);
        QCOMPARE(page->list()->mapTo(page, QPoint(0, 0)).x(), side);
        // The list starts at the side margin and is narrower than the page by both margins, e.g.
        // 160 px at width 800.
        QCOMPARE(page->list()->width(), page->width() - 2 * side);
        QVERIFY2(clippedWidgets(card).isEmpty(), qPrintable(clippedWidgets(card).join('\n')));
    }

    void detailsShowTheOrder()
    {
        TestApp app;
        // The user's name, email and mobile on Session fill the first lines of the address block.
        Session::userName = "Asha";
        Session::userEmail = "asha@zentrova.example";
        Session::userMobile = "9876543210";
        // A plain page below the details gives the back button somewhere to return to.
        auto* below = new Page; // the frame that the details cover
        app.navigator().push(below);
        auto* details = openDetails(app, order(R"({"id":57,
            "course":{"course_name":"Bank PO Complete","subtitle":"<p>Full mocks</p>",
                      "image":"courses/bank-po.png","full_price":"4999"},
            "subtotal":4999,"tax_price":899.82,"total_price":5898.82,"coupon_discount":0,
            "address":"12 Lake Road","landmark":"Near City Library","city":"Pune",
            "state":"Maharashtra","pincode":"411001","payment_method":"UPI",
            "created_at":"2025-01-12T10:20:00Z"})"));
        QCOMPARE(details->appBar()->title(), QString("Order # 57"));
        QCOMPARE(details->numberLabel()->text(), QString("#57"));
        QCOMPARE(details->dateLabel()->text(), QString("Jan 12, 2025 03:50 PM"));
        // The spacing and commas are compared literally, as the page joins the fields with them.
        QCOMPARE(
            details->addressLines(),
            QStringList({"Asha   , ", "asha@zentrova.example ,  ", "9876543210  , ",
                         "12 Lake Road  ,Near City Library ,Pune ", "Maharashtra  ,411001  "}));
        QCOMPARE(details->paymentLabel()->text(), QString("UPI"));
        QVERIFY(details->courseBox());
        QCOMPARE(details->courseNameLabel()->text(), QString("Bank PO Complete"));
        // The course price comes from the course's own full_price string, not from the order's
        // subtotal.
        QCOMPARE(details->coursePriceLabel()->text(), QString("Rs. 4999"));
        QVERIFY2(clippedIn(details).isEmpty(), qPrintable(clippedIn(details).join('\n')));

        details->appBar()->backButton()->click();
        // Back pops only the details page.
        QCOMPARE(app.navigator().top(), below);
    }

    // A Discount row shows only for a nonzero coupon; 0, missing and null all drop it. Whole
    // amounts print bare (4999), fractional ones with two places (999.5 becomes 999.50), and
    // missing ones leave "Rs. " alone.
    void moneyTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("with a coupon")
            << QByteArray(
                   R"({"subtotal":4999,"coupon_discount":500,"tax_price":809.82,"total_price":5308.82})")
            << Rows{{"Subtotal", "Rs. 4999"},
                    {"Discount", "Rs. 500"},
                    {"Tax", "Rs. 809.82"},
                    {"Final Amount", "Rs. 5308.82"}};
        QTest::newRow("coupon of 0")
            << QByteArray(
                   R"({"subtotal":999,"coupon_discount":0,"tax_price":179.82,"total_price":1178.82})")
            << Rows{
                   {"Subtotal", "Rs. 999"}, {"Tax", "Rs. 179.82"}, {"Final Amount", "Rs. 1178.82"}};
        QTest::newRow("coupon missing")
            << QByteArray(R"({"subtotal":999,"tax_price":180,"total_price":1179})")
            << Rows{{"Subtotal", "Rs. 999"}, {"Tax", "Rs. 180"}, {"Final Amount", "Rs. 1179"}};
        QTest::newRow("coupon null")
            << QByteArray(
                   R"({"subtotal":999,"coupon_discount":null,"tax_price":180,"total_price":1179})")
            << Rows{{"Subtotal", "Rs. 999"}, {"Tax", "Rs. 180"}, {"Final Amount", "Rs. 1179"}};
        QTest::newRow("fractions to the paisa")
            << QByteArray(
                   R"({"subtotal":999.5,"coupon_discount":0.5,"tax_price":179.8,"total_price":1178.8})")
            << Rows{{"Subtotal", "Rs. 999.50"},
                    {"Discount", "Rs. 0.50"},
                    {"Tax", "Rs. 179.80"},
                    {"Final Amount", "Rs. 1178.80"}};
        QTest::newRow("amounts missing")
            << QByteArray("{}")
            << Rows{{"Subtotal", "Rs. "}, {"Tax", "Rs. "}, {"Final Amount", "Rs. "}};
    }
    void moneyTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(Rows, rows);
        TestApp app;
        auto* details = openDetails(app, order(json));
        // amountRows gives label and text pairs in the order they are shown.
        QCOMPARE(details->amountRows(), rows);
    }

    // A missing, null or unparseable created_at must blank the date without stopping the order
    // number from showing.
    void aDateThatCannotBeReadShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("missing") << QByteArray(R"({"id":1})");
        QTest::newRow("null") << QByteArray(R"({"id":1,"created_at":null})");
        QTest::newRow("not a date") << QByteArray(R"({"id":1,"created_at":"yesterday"})");
    }
    void aDateThatCannotBeReadShowsNothing()
    {
        QFETCH(QByteArray, json);
        TestApp app;
        auto* details = openDetails(app, order(json));
        QCOMPARE(details->dateLabel()->text(), QString());
        QCOMPARE(details->numberLabel()->text(), QString("#1"));
    }

    void detailsBlocksFollowTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        // The details blocks sit side by side from 900 px; at 899 they stack.
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
        QTest::newRow("1366") << 1366 << true;
    }
    void detailsBlocksFollowTheWindow()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        TestApp app;
        auto* details = openDetails(
            app, order(R"({"id":5,"course":{"course_name":"Quant Booster","full_price":"999"},
                          "subtotal":999,"tax_price":180,"total_price":1179})"),
            width);
        QTRY_COMPARE(details->width(), width);
        QCOMPARE(details->blocks()->isSideBySide(), sideBySide);
        const int numberRight =
            details->numberLabel()->mapTo(details, QPoint(details->numberLabel()->width(), 0)).x();
        const int courseLeft = details->courseBox()->mapTo(details, QPoint(0, 0)).x();
        // Side by side means the course box starts at or right of the number label's right edge;
        // stacked, it starts left of it.
        QCOMPARE(courseLeft >= numberRight, sideBySide);
        QVERIFY2(clippedIn(details).isEmpty(), qPrintable(clippedIn(details).join('\n')));
    }

    // With 1000 orders the lazy column must build only the rows in sight, fewer than 40 widgets.
    void aThousandOrdersMakeOnlyTheRowsInSight()
    {
        TestApp app;
        QJsonArray orders;
        for (int i = 0; i < 1000; ++i) {
            orders.append(
                QJsonObject{{"id", i},
                            {"course", QJsonObject{{"course_name", QString("Course %1").arg(i)}}},
                            {"total_price", 1000 + i}});
        }
        PopularCouresScreen* page =
            openDesktopOrders(app, 1366, ScriptedReply::json(QJsonDocument(orders).toJson()));
        QTRY_COMPARE(page->list()->count(), 1000);
        QVERIFY2(page->list()->madeRows().size() < 40,
                 qPrintable(QString::number(page->list()->madeRows().size())));
        auto* last = static_cast<DesktopListRow*>(page->list()->scrollToRow(999));
        // Row 999 was made on demand; its total is 1000 + 999 = 1999.
        QCOMPARE(last->amountLabel()->text(), QString("Rs. 1999"));
        last->detailsButton()->click();
        QCOMPARE(app.navigator().topAs<PopularCouresDetails>()->appBar()->title(),
                 QString("Order # 999"));
    }
};

// The moc include is needed because the test class is declared in this source file.
QTEST_MAIN(TestOrderPages)
#include "tst_orderpages.moc"
