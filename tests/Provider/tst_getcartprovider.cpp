/*
 * Checks that the cart provider posts the student id to /get-cart, sums the course prices of the
 * reply's rows and adds 18% tax to reach the total. The row helper gives each row its own price
 * apart from its course price, so a test can tell which of the two is summed. Further tests reload
 * over a known total of 118 to show which bad replies still rebuild the row list while the totals
 * stay, and that forgetting the student empties the cart.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/GetCartProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Builds one row with id 1 and a numeric own full_price, whose course (id 11) gets coursePrice
// pasted in as raw JSON, so R"("4999")" makes a text price and any other JSON text can stand
// there.
QByteArray row(const char* coursePrice, int ownPrice = 500)
{
    return QStringLiteral(R"({"id":1,"full_price":%1,"course":{"id":11,"full_price":%2}})")
        .arg(ownPrice)
        .arg(QString::fromUtf8(coursePrice))
        .toUtf8();
}
} // namespace

class TestGetCartProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addsTheCoursePricesAndTheTax_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("taxLine");
        QTest::addColumn<QString>("totalLine");
        // An empty array still writes both console lines, each with 0; the total line has two
        // spaces after its colon.
        QTest::newRow("empty cart") << QByteArray("[]") << 0.0 << 0.0 << "taxPrice: 0"
                                    << "total_amount:  0";
        // 4999 × 0.18 = 899.82 tax, so the total is 4999 + 899.82 = 5898.82.
        QTest::newRow("one course")
            << "[" + row(R"("4999")") + "]" << 4999.0 << 5898.82 << "taxPrice: 899.82"
            << "total_amount:  5898.82";
        // The row's own price (500) never enters the totals.
        QTest::newRow("two courses") << "[" + row(R"("999")") + "," + row(R"("1499")") + "]"
                                     << 2498.0 << 2947.64 << "taxPrice: 449.64"
                                     << "total_amount:  2947.64";
        // The console lines are the totals' only trace: they keep every digit, not six.
        QTest::newRow("five-figure course")
            << "[" + row(R"("12999")") + "]" << 12999.0 << 15338.82 << "taxPrice: 2339.82"
            << "total_amount:  15338.82";
    }
    void addsTheCoursePricesAndTheTax()
    {
        QFETCH(QByteArray, reply);
        QFETCH(double, subtotal);
        QFETCH(double, total);
        QFETCH(QString, taxLine);
        QFETCH(QString, totalLine);
        TestApp app;
        ConsoleCapture console;
        Session::studentId = 42;
        app.backend().onJson("/get-cart", reply);
        GetCartProvider& cart = state<GetCartProvider>();
        // Counting finished calls lets the test wait for the reply itself, not for a value that
        // may already hold.
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        QSignalSpy changed(&cart, &ChangeNotifier::changed);
        cart.loadCartDetails();
        QTRY_COMPARE(answered.count(), 1);

        const RecordedRequest sent = app.backend().last("/get-cart");
        // Only student_id is posted, carrying Session::studentId as text.
        QCOMPARE(sent.fieldNames(), QStringList{"student_id"});
        QCOMPARE(sent.field("student_id"), QString("42"));
        QCOMPARE(cart.subtotal, subtotal);
        // QCOMPARE compares doubles fuzzily, so 2498 × 1.18 need not land on 2947.64 exactly.
        QCOMPARE(cart.total, total);
        QCOMPARE(changed.count(), 4); // emptied, again, totals, done
        QVERIFY2(console.lines().contains(taxLine), qPrintable(console.text()));
        QVERIFY2(console.lines().contains(totalLine), qPrintable(console.text()));
    }

    // A total of half the cart would be a wrong figure: the totals stay as they were instead.
    void aPriceThatIsNoNumberLeavesTheTotalsAlone_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The size of the cart list after the bad reply; the list is rebuilt even though the
        // reply's totals are not applied.
        QTest::addColumn<int>("rows");
        QTest::newRow("currency sign")
            << "[" + row(R"("999")") + "," + row(R"("Rs. 1499")") + "]" << 2;
        // A null course still lists its row; summing only the other row's 999 would give a wrong
        // total, so the totals keep 100 and 118.
        QTest::newRow("no course") << "[" + row(R"("999")") + R"(,{"id":2,"course":null}])" << 2;
        QTest::newRow("price missing") << QByteArray(R"([{"id":2,"course":{"id":3}}])") << 1;
        // A row whose own full_price is text is not listed at all, unlike a course price in text,
        // which is read.
        QTest::newRow("row price as text") << QByteArray(R"([{"id":2,"full_price":"4999"}])") << 0;
        // Rows before the unreadable one stay listed: one of the two here.
        QTest::newRow("second row unreadable")
            << "[" + row(R"("999")") + R"(,{"id":2,"full_price":"4999"}])" << 1;
        QTest::newRow("not an array") << QByteArray(R"({"success":false})") << 0;
    }
    void aPriceThatIsNoNumberLeavesTheTotalsAlone()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, rows);
        TestApp app;
        GetCartProvider& cart = state<GetCartProvider>();
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        // The first load gives subtotal 100 and total 100 × 1.18 = 118, the figures each bad reply
        // below must leave as they are.
        app.backend().once("/get-cart", ScriptedReply::json("[" + row(R"("100")") + "]"));
        cart.loadCartDetails();
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(cart.total, 118.0);

        app.backend().onJson("/get-cart", reply);
        cart.loadCartDetails();
        QTRY_COMPARE(answered.count(), 2);
        QCOMPARE(cart.cartList.size(), rows);
        QCOMPARE(cart.subtotal, 100.0);
        QCOMPARE(cart.total, 118.0);
    }

    void forgetsTheCart()
    {
        TestApp app;
        app.backend().onJson("/get-cart", "[" + row(R"("100")") + "]");
        GetCartProvider& cart = state<GetCartProvider>();
        cart.loadCartDetails();
        // loadCartDetails returns before its reply is handled, so the total is polled.
        QTRY_COMPARE(cart.total, 118.0);
        // Forgetting is immediate: the list and both totals are cleared by the time the call
        // returns.
        cart.forgetStudentData();
        QVERIFY(cart.cartList.isEmpty());
        QCOMPARE(cart.total, 0.0);
        QCOMPARE(cart.subtotal, 0.0);
    }
};

QTEST_MAIN(TestGetCartProvider)
#include "tst_getcartprovider.moc"
