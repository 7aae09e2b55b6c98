// Hostile replies, one family: texts of megabytes from the back end, and texts whose format values
// or characters no page uses. What the families share, and why they exist, is in
// support/HostileReplies.h.
#include "support/HostileReplies.h"

#include "../../bench/HostileTexts.h"
#include "Widgets/HtmlView.h"

#include <QTest>

using namespace Hostile;

class TestHostileTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // Plain texts of megabytes show in their bounded form; an HTML text of megabytes shows its
    // beginning and says that the rest is too long. A text that sets its margins millions of
    // pixels wide or piles accents or tabs up shows whole, with its margins and piles bounded.
    void texts_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("category name") << examCategories(1, kFiveMegabytes);
        QTest::newRow("test title") << testList(true, 5, 1, kFiveMegabytes);
        QTest::newRow("title in the overall analysis") << overallAnalysis(true, 3, kFiveMegabytes);
        QTest::newRow("title in the overall analysis's table")
            << overallAnalysis(true, 6, kFiveMegabytes);
        QTest::newRow("notification") << notifications(kFiveMegabytes);
        QTest::newRow("blog category") << blogCategories(1, kFiveMegabytes);
        QTest::newRow("update text") << updateDialog(kFiveMegabytes);
        QTest::newRow("one test's title, desktop") << oneTestAnalysis(true, 1, kFiveMegabytes);
        QTest::newRow("one test's title, phone") << oneTestAnalysis(false, 1, kFiveMegabytes);
        QTest::newRow("question in the runner") << runnerQuestion(
            "<p>" + kFiveMegabytes + "</p>", QString::fromUtf8(HtmlView::kTooLongText));
        const QString margins = HostileTexts::hugeMargins();
        QTest::newRow("margins in a question in the runner") << runnerQuestion(margins, "deep");
        QTest::newRow("margins in an option in the runner") << runnerOption(margins, "deep");
        QTest::newRow("margins in a question in the review") << reviewQuestion(margins, "deep");
        QTest::newRow("margins in an option in the review") << reviewOption(margins, "deep");
        QTest::newRow("accents on one letter in a blog post")
            << blogPost(HostileTexts::combiningMarks(20000), "deep");
        QTest::newRow("tabs in a blog post") << blogPost(HostileTexts::tabs(100000), "deep</pre>");
    }
    void texts()
    {
        QFETCH(Scenario, scenario);
        run(scenario);
    }
};

QTEST_MAIN(TestHostileTexts)
#include "tst_hostiletexts.moc"
