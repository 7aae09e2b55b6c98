#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// position, right, wrong, skipped, level of each slot
using Rows = QList<std::tuple<double, int, int, int, QString>>;

Rows rows(const QList<DifficultChartData>& list)
{
    Rows out;
    for (const auto& r : list)
        out.append({r.position, r.right, r.wrong, r.skipped, r.level});
    return out;
}

const Rows kZeroRows = {{1, 0, 0, 0, "Easy"}, {2, 0, 0, 0, "Medium"}, {3, 0, 0, 0, "Hard"}};
// From exam-analysis.json: the second "Easy" row wins, "medium" fills Medium, a missing
// "attempted" skips the whole level and more attempted than asked gives a negative count.
const Rows kFixtureRows = {{1, 15, 3, 2, "Easy"}, {2, 7, 5, -2, "Medium"}, {3, 2, 3, 10, "Hard"}};

void signIn()
{
    Session::studentId = 42;
    Session::deviceId = "machine-1";
    Session::apiToken = "tok";
}
} // namespace

class TestAnalysisLoads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneTestIsLoaded()
    {
        TestApp app;
        signIn();
        app.backend().onJson("/exam-analysis", testData("exam-analysis.json"));
        SingleTestAnalysisProveder& analysis = state<SingleTestAnalysisProveder>();
        analysis.selectedTab = "ABCAnalysis";
        analysis.loadData(9);
        QCOMPARE(analysis.selectedTab, QString("Overall"));
        QCOMPARE(analysis.examId, 9);
        QCOMPARE(rows(analysis.difficultyRows), kZeroRows);
        QVERIFY(analysis.isLoading);
        QTRY_VERIFY(!analysis.isLoading);

        const RecordedRequest sent = app.backend().last("/exam-analysis");
        QCOMPARE(sent.fieldNames(), QStringList({"student_id", "id", "device_id", "api_token"}));
        QCOMPARE(sent.field("student_id"), QString("42"));
        QCOMPARE(sent.field("id"), QString("9"));
        QCOMPARE(analysis.examWiseStats.size(), 1);
        QCOMPARE(*analysis.examWiseStats.at(0).rank, 12);
        QCOMPARE(analysis.examWiseStats.at(0).percentile->toDouble(), 85.0);
        QCOMPARE(analysis.sections.size(), 2);
        QCOMPARE(*analysis.sections.at(1).section_name, QString("Reasoning"));
        QCOMPARE(rows(analysis.difficultyRows), kFixtureRows);
    }

    void aFailedOneTestLoadStaysBusy_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::newRow("status in lower case")
            << ScriptedReply::json(R"({"status":"success","exam_wise_stats":[],"sections":[],)"
                                   R"("difficulty_wise_statistics":[]})");
        QTest::newRow("difficulty rows missing") << ScriptedReply::json(
            R"({"status":"Success","exam_wise_stats":[{"rank":1}],"sections":[]})");
        QTest::newRow("is_deleted as 0") << ScriptedReply::json(
            R"({"status":"Success","exam_wise_stats":[],)"
            R"("sections":[{"is_deleted":0}],"difficulty_wise_statistics":[]})");
        QTest::newRow("an array") << ScriptedReply::json("[]");
        QTest::newRow("transport failure") << ScriptedReply::dropped();
    }
    void aFailedOneTestLoadStaysBusy()
    {
        QFETCH(ScriptedReply, reply);
        TestApp app;
        app.backend().on("/exam-analysis", reply);
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        SingleTestAnalysisProveder& analysis = state<SingleTestAnalysisProveder>();
        analysis.loadData(9);
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(analysis.isLoading);
        QVERIFY(analysis.examWiseStats.isEmpty() && analysis.sections.isEmpty());
        QCOMPARE(rows(analysis.difficultyRows), kZeroRows);
    }

    void theOverallAnalysisOpensOnTheFirstCategory()
    {
        TestApp app;
        signIn();
        app.backend().onJson("/getExam", R"([{"id":4,"exam_category_name":"Bank PO"},{"id":2}])");
        app.backend().onJson("/analysis", testData("exam-analysis.json"));
        AllAnalysisProvider& analysis = state<AllAnalysisProvider>();
        analysis.loadGetExamData();
        QVERIFY(analysis.isLoading);
        QVERIFY(app.backend().waitFor("/analysis"));
        QTRY_VERIFY(!analysis.isLoading);

        const RecordedRequest categories = app.backend().last("/getExam");
        QCOMPARE(categories.fieldNames(), QStringList({"student_id", "device_id", "api_token"}));
        const RecordedRequest sent = app.backend().last("/analysis");
        QCOMPARE(sent.fieldNames(),
                 QStringList({"student_id", "category_id", "device_id", "api_token"}));
        QCOMPARE(sent.field("category_id"), QString("4"));
        QCOMPARE(analysis.examCategories.size(), 2);
        QCOMPARE(analysis.selectedCategoryId, std::optional<int>(4));
        QVERIFY(analysis.hasCategories);
        QCOMPARE(analysis.examWiseStats.size(), 1);
        QCOMPARE(analysis.sections.size(), 2);
        QCOMPARE(rows(analysis.difficultyRows), kFixtureRows);
    }

    void theOverallAnalysisEndsEarly_data()
    {
        QTest::addColumn<ScriptedReply>("categories");
        QTest::addColumn<ScriptedReply>("analysisReply");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("hasCategories");
        QTest::addColumn<int>("analysisRequests");
        QTest::newRow("no categories")
            << ScriptedReply::json("[]") << ScriptedReply::json("{}") << false << false << 0;
        QTest::newRow("categories refused") << ScriptedReply::json(R"({"status":"error"})")
                                            << ScriptedReply::json("{}") << true << false << 0;
        QTest::newRow("categories lost")
            << ScriptedReply::dropped() << ScriptedReply::json("{}") << true << false << 0;
        // A failed test still ends the busy state, with the lists left empty.
        QTest::newRow("analysis refused")
            << ScriptedReply::json(R"([{"id":4}])") << ScriptedReply::json(R"({"status":"Failed"})")
            << false << true << 1;
        QTest::newRow("analysis lost") << ScriptedReply::json(R"([{"id":4}])")
                                       << ScriptedReply::dropped() << true << true << 1;
    }
    void theOverallAnalysisEndsEarly()
    {
        QFETCH(ScriptedReply, categories);
        QFETCH(ScriptedReply, analysisReply);
        QFETCH(bool, busy);
        QFETCH(bool, hasCategories);
        QFETCH(int, analysisRequests);
        TestApp app;
        app.backend().on("/getExam", categories);
        app.backend().on("/analysis", analysisReply);
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        AllAnalysisProvider& analysis = state<AllAnalysisProvider>();
        analysis.loadGetExamData();
        QTRY_COMPARE(answered.count(), 1 + analysisRequests);
        QCOMPARE(analysis.isLoading, busy);
        QCOMPARE(analysis.hasCategories, hasCategories);
        // A connection dropped on reuse is sent once more by the network stack.
        QCOMPARE(app.backend().count("/analysis") > 0, analysisRequests > 0);
        QVERIFY(analysis.examWiseStats.isEmpty());
        if (analysisRequests)
            QCOMPARE(rows(analysis.difficultyRows), kZeroRows);
    }

    void bothForgetTheStudentsResults()
    {
        TestApp app;
        app.backend().onJson("/getExam", R"([{"id":4}])");
        app.backend().onJson("/analysis", testData("exam-analysis.json"));
        app.backend().onJson("/exam-analysis", testData("exam-analysis.json"));
        AllAnalysisProvider& overall = state<AllAnalysisProvider>();
        SingleTestAnalysisProveder& single = state<SingleTestAnalysisProveder>();
        overall.loadGetExamData();
        single.loadData(9);
        QTRY_VERIFY(!overall.examWiseStats.isEmpty() && !single.examWiseStats.isEmpty());
        overall.forgetStudentData();
        single.forgetStudentData();
        QVERIFY(overall.examCategories.isEmpty() && !overall.selectedCategoryId);
        QVERIFY(overall.examWiseStats.isEmpty() && overall.difficultyRows.isEmpty());
        QVERIFY(single.examWiseStats.isEmpty() && single.difficultyRows.isEmpty());
        QCOMPARE(single.examId, 0);
    }
};

QTEST_MAIN(TestAnalysisLoads)
#include "tst_analysisloads.moc"
