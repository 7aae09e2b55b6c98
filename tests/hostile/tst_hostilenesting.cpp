// Hostile replies, one family: HTML nested thousands deep from the back end. What the families
// share, and why they exist, is in support/HostileReplies.h.
#include "support/HostileReplies.h"

#include <QTest>

using namespace Hostile;

class TestHostileNesting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // HTML nested far deeper than any real text lays out in bounded time, its words all there.
    void nesting_data()
    {
        QTest::addColumn<Scenario>("scenario");
        // Tags without attributes, so that the deepest nestings stay within the size an HTML
        // text may have.
        const QString table = QStringLiteral("<table><tr><td>");
        const QString tableEnd = QStringLiteral("</td></tr></table>");
        const QString list = QStringLiteral("<ul><li>");
        const QString listEnd = QStringLiteral("</li></ul>");
        QTest::newRow("20 tables in the runner")
            << runnerQuestion(nested(table, tableEnd, 20), "deep");
        QTest::newRow("1,500 tables in the runner")
            << runnerQuestion(nested(table, tableEnd, 1500), "deep");
        QTest::newRow("20 lists in the runner")
            << runnerQuestion(nested(list, listEnd, 20), "deep");
        QTest::newRow("2,500 lists in the runner")
            << runnerQuestion(nested(list, listEnd, 2500), "deep");
        QTest::newRow("3,000 tables without ends in the review")
            << reviewQuestion(table.repeated(3000) + "deep", "deep");
        QTest::newRow("2,500 numbered lists in the review")
            << reviewQuestion(nested("<ol><li>", "</li></ol>", 2500), "deep");
        QTest::newRow("1,900 quotes in the review")
            << reviewQuestion(nested("<blockquote>", "</blockquote>", 1900), "deep");
        QTest::newRow("3,000 divisions in the review")
            << reviewQuestion(nested("<div>", "</div>", 3000), "deep");
        // Spellings a scanner that does not read as Qt's reader does would miss.
        QTest::newRow("3,000 tables after a quote in a comment in the review")
            << reviewQuestion("<!-- ' -->" + nested(table, tableEnd, 3000), "deep");
        QTest::newRow("3,000 tables with blanks after < in the runner")
            << runnerQuestion(QStringLiteral("< table>< tr>< td>").repeated(3000) + "deep", "deep");
        QTest::newRow("3,000 tables closed by another name in the review") << reviewQuestion(
            QStringLiteral("<table><tr><td></table->").repeated(3000) + "deep", "deep");
    }
    void nesting()
    {
        QFETCH(Scenario, scenario);
        run(scenario);
    }
};

QTEST_MAIN(TestHostileNesting)
#include "tst_hostilenesting.moc"
