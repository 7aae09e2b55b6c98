// Hostile replies, one family: lists of 10,000 rows from the back end. What the families share, and
// why they exist, is in support/HostileReplies.h.
#include "support/HostileReplies.h"

#include <QTest>

using namespace Hostile;

class TestHostileLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // Lists of 10,000 rows show lazily: only what is in sight is made.
    void lists_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("exam categories") << examCategories(kRows, {});
        QTest::newRow("sections") << testSections(kRows);
        QTest::newRow("tests, desktop") << testList(true, 5, kRows, {});
        QTest::newRow("tests, phone") << testList(false, 5, kRows, {});
        QTest::newRow("sub-sections") << testList(true, 1, kRows, {});
        QTest::newRow("blog categories") << blogCategories(kRows, {});
        QTest::newRow("tests of the overall analysis, desktop") << overallAnalysis(true, kRows, {});
        QTest::newRow("tests of the overall analysis, phone") << overallAnalysis(false, kRows, {});
        QTest::newRow("sections of one test's analysis") << oneTestAnalysis(true, kRows, "Mock");
        QTest::newRow("questions of the review, desktop") << review(true, kRows);
        QTest::newRow("questions of the review, phone") << review(false, kRows);
        QTest::newRow("live lectures") << liveLectures(kRows);
        QTest::newRow("cart") << cart(kRows);
    }
    void lists()
    {
        QFETCH(Scenario, scenario);
        run(scenario);
    }
};

QTEST_MAIN(TestHostileLists)
#include "tst_hostilelists.moc"
