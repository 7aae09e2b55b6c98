/*
 * Drives the overall and single-test analysis providers through TestApp against a scripted back
 * end, checking both sides of each exchange. On the request side it checks which fields each
 * request carries and in what order. On the reply side it checks how a reply fills the providers'
 * rows and busy flags, and what is kept when a reply is refused, malformed, lost or stale. Replies
 * can be held and released to reorder their arrival, Answers counts finished transport calls so a
 * check can wait for an exact number of exchanges, and ConsoleCapture checks what the loads log.
 * Each check slot builds its own TestApp and reaches the providers through state<>().
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// position, right, wrong, skipped, level of each slot
using Rows = QList<std::tuple<double, int, int, int, QString>>;

// Flattening each slot to a tuple lets QCOMPARE compare whole slot lists and print the differing
// values when they fail.
Rows rows(const QList<DifficultChartData>& list)
{
    Rows out;
    for (const auto& r : list)
        out.append({r.position, r.right, r.wrong, r.skipped, r.level});
    return out;
}

// The three slots as a load resets them before any reply arrives: positions 1 to 3 with zero
// figures.
const Rows kZeroRows = {{1, 0, 0, 0, "Easy"}, {2, 0, 0, 0, "Medium"}, {3, 0, 0, 0, "Hard"}};
// From exam-analysis.json: the second "Easy" row wins, "medium" fills Medium, a missing
// "attempted" skips the whole level, and more attempted than asked skips nothing.
const Rows kFixtureRows = {{1, 15, 3, 2, "Easy"}, {2, 7, 5, 0, "Medium"}, {3, 2, 3, 10, "Hard"}};
// From exam-section-analysis.json.
const Rows kSectionRows = {{1, 0, 0, 0, "Easy"}, {2, 2, 1, 1, "Medium"}, {3, 1, 2, 0, "Hard"}};

// The %1 stands for the status. The section filter endpoints differ in the case of the status they
// accept, so tests vary it through filterReply.
const QByteArray kFilterRows =
    R"({"status":"%1","section_statistics":[{"question__topic__topic_name":"Percentages"},
        {"question__topic__topic_name":"Averages"}]})";

QByteArray filterReply(const char* status)
{
    return QByteArray(kFilterRows).replace("%1", status);
}

// Session values are global and read by the requests; oneTestIsLoaded then expects this token to
// be absent from the console output.
void signIn()
{
    Session::studentId = 42;
    Session::deviceId = "machine-1";
    Session::apiToken = "tok-secret-42";
}

// A topic without a name shows as "(none)", so the list comparisons still count it.
QStringList names(const TopicNames& list)
{
    QStringList out;
    for (const auto& name : list)
        out << name.value_or("(none)");
    return out;
}

// Waits until every request sent so far has had its answer (or its failure).
class Answers {
public:
    // The spy is attached when Answers is made, so it counts only transport calls that finish
    // afterwards; each slot makes one before starting its loads.
    explicit Answers(TestApp& app) : m_spy(&app.platform().http(), &HttpTransport::callFinished) {}
    bool waitFor(int n)
    {
        // Waits up to kRestMs for n finished calls and then requires exactly n at that moment, so
        // a call already beyond the expected number fails the check.
        return QTest::qWaitFor([&] { return m_spy.count() >= n; }, kRestMs) && m_spy.count() == n;
    }

private:
    QSignalSpy m_spy;
};
} // namespace

class TestAnalysisLoads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // loadData works in two steps. Synchronously, it moves the tab to "Overall", stores the exam
    // id, resets the difficulty slots and raises isLoading; the reply then fills the rows and
    // lowers the flag.
    void oneTestIsLoaded()
    {
        TestApp app;
        ConsoleCapture console;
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
        // Field order counts: student_id, the exam as id, device_id and api_token, in that order.
        QCOMPARE(sent.fieldNames(), QStringList({"student_id", "id", "device_id", "api_token"}));
        QCOMPARE(sent.field("student_id"), QString("42"));
        QCOMPARE(sent.field("id"), QString("9"));
        QCOMPARE(analysis.examWiseStats.size(), 1);
        QCOMPARE(*analysis.examWiseStats.at(0).rank, 12);
        QCOMPARE(analysis.examWiseStats.at(0).percentile->toDouble(), 85.0);
        QCOMPARE(analysis.sections.size(), 2);
        QCOMPARE(*analysis.sections.at(1).section_name, QString("Reasoning"));
        QCOMPARE(rows(analysis.difficultyRows), kFixtureRows);
        // The request body is logged as key-value pairs with the token left out, and the decoded
        // reply is logged after it.
        QVERIFY(console.contains("requestBody: {student_id: 42, id: 9, device_id: machine-1"));
        QVERIFY(console.contains("requestBodyData: {"));
        QVERIFY(console.contains(R"("mock_test__mock_title":"Mini Mock 2")")); // the decoded reply
        QVERIFY(!console.contains("tok-secret-42"));
    }

    // A single-test load that fails in any of these ways leaves isLoading raised and the
    // difficulty slots at zero. This endpoint accepts only "Success" with a capital S, and a reply
    // without the difficulty array fails even though its other arrays read.
    void aFailedOneTestLoadStaysBusy_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<int>("testRows");
        QTest::addColumn<int>("sectionRows");
        QTest::newRow("status in lower case")
            << ScriptedReply::json(R"({"status":"success","exam_wise_stats":[],"sections":[],)"
                                   R"("difficulty_wise_statistics":[]})")
            << 0 << 0;
        QTest::newRow("difficulty rows missing")
            << ScriptedReply::json(
                   R"({"status":"Success","exam_wise_stats":[{"rank":1}],"sections":[]})")
            << 0 << 0;
        // The rows read before the one that does not read stay.
        QTest::newRow("is_deleted as 0")
            << ScriptedReply::json(
                   R"({"status":"Success","exam_wise_stats":[{"rank":1}],)"
                   R"("sections":[{"id":1},{"is_deleted":0},{"id":3}],"difficulty_wise_statistics":[]})")
            << 1 << 1;
        // A JSON array, text that is not JSON and a dropped transfer all leave every list empty.
        QTest::newRow("an array") << ScriptedReply::json("[]") << 0 << 0;
        QTest::newRow("not json") << ScriptedReply::json("<html>") << 0 << 0;
        QTest::newRow("transport failure") << ScriptedReply::dropped() << 0 << 0;
    }
    void aFailedOneTestLoadStaysBusy()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(int, testRows);
        QFETCH(int, sectionRows);
        TestApp app;
        app.backend().on("/exam-analysis", reply);
        Answers answers(app);
        SingleTestAnalysisProveder& analysis = state<SingleTestAnalysisProveder>();
        analysis.loadData(9);
        QVERIFY(answers.waitFor(1));
        QVERIFY(analysis.isLoading);
        QCOMPARE(analysis.examWiseStats.size(), testRows);
        QCOMPARE(analysis.sections.size(), sectionRows);
        QCOMPARE(rows(analysis.difficultyRows), kZeroRows);
        // Only a request that never reached the back end says so.
        QCOMPARE(app.navigator().snackBars().isShowing(), reply.drop);
        if (reply.drop)
            QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
    }

    // loadExamSectionAnalysis first sends the section request with its own arguments. Once the
    // section reply reads, it sends the filter request with the provider's stored examId,
    // sectionId and filterType, so the filter rows arrive after the section figures.
    void aSectionLoadsWithTheRowsOfItsFilter()
    {
        TestApp app;
        ConsoleCapture console;
        signIn();
        app.backend().onJson("/exam_section_analysis", testData("exam-section-analysis.json"));
        app.backend().onJson("/exam_filter_analysis", filterReply("success"));
        SingleTestAnalysisProveder& analysis = state<SingleTestAnalysisProveder>();
        analysis.examId = 9;
        analysis.filterType = "Topics";
        QSignalSpy busy(&analysis, &ChangeNotifier::changed);
        analysis.loadExamSectionAnalysis(3, 77); // the page passes the test's id; 77 shows which
        // The section id is stored at once but the exam id argument is not, so examId keeps its 9.
        QCOMPARE(analysis.sectionId, 3);
        QCOMPARE(analysis.examId, 9);
        // Difficulty slots are reset synchronously, before either reply arrives.
        QCOMPARE(rows(analysis.sectionDifficultyRows), kZeroRows);
        QVERIFY(app.backend().waitFor("/exam_filter_analysis"));
        QTRY_COMPARE(analysis.sectionStatistics.size(), 2);

        const RecordedRequest section = app.backend().last("/exam_section_analysis");
        QCOMPARE(section.fieldNames(),
                 QStringList({"student_id", "exam_id", "section_id", "api_token"}));
        // The section request carries the 77 passed in, with its fields in the order student_id,
        // exam_id, section_id, api_token.
        QCOMPARE(section.field("exam_id"), QString("77"));
        QCOMPARE(section.field("section_id"), QString("3"));
        // The filter load follows with what the object holds, not with the section's arguments.
        const RecordedRequest filter = app.backend().last("/exam_filter_analysis");
        QCOMPARE(filter.fieldNames(),
                 QStringList({"student_id", "exam_id", "section_id", "filter_type", "api_token"}));
        QCOMPARE(filter.field("exam_id"), QString("9"));
        QCOMPARE(filter.field("section_id"), QString("3"));
        QCOMPARE(filter.field("filter_type"), QString("Topics"));

        QCOMPARE(*analysis.sectionStatistics.at(0).question__topic__topic_name,
                 QString("Percentages"));
        QCOMPARE(analysis.sectionStats.size(), 1);
        // percentile in this section row is a number, so it compares as an optional double.
        QCOMPARE(analysis.sectionStats.at(0).percentile, std::optional<double>(87.5));
        QCOMPARE(analysis.sectionStats.at(0).rank, std::optional<int>(4));
        QCOMPARE(rows(analysis.sectionDifficultyRows), kSectionRows);
        // The busy flag is down after a section load that succeeded.
        QVERIFY(!analysis.isLoading);
        // The filter request body is logged with api_token masked as ****.
        QVERIFY(console.contains("requestBody: {student_id: 42, exam_id: 9, section_id: 3, "
                                 "filter_type: Topics, api_token: ****}"));
    }

    // Each row names the section reply and the filter reply. It also gives how many filter
    // requests follow and how many section figure rows and filter rows remain. The section
    // endpoint accepts only "Success" and the filter endpoint only "success". A section that fails
    // keeps nothing and sends no filter request.
    void aSectionLoadThatFails_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("filter");
        QTest::addColumn<int>("filterRequests");
        QTest::addColumn<int>("statsRows");
        QTest::addColumn<int>("filterRows");
        QTest::newRow("section refused")
            << QByteArray(R"({"status":"Failed"})") << filterReply("success") << 0 << 0 << 0;
        QTest::newRow("section answers in lower case")
            << testData("exam-section-analysis.json").replace("\"Success\"", "\"success\"")
            << filterReply("success") << 0 << 0 << 0;
        // A section reply lacking difficulty_wise_statistics fails as a whole, so the
        // section_stats row it did carry is not kept.
        QTest::newRow("section without difficulty rows")
            << QByteArray(R"({"status":"Success","section_statistics":[{}],"section_stats":[{}]})")
            << filterReply("success") << 0 << 0 << 0;
        QTest::newRow("filter answers in title case")
            << testData("exam-section-analysis.json") << filterReply("Success") << 1 << 1 << 0;
        // The filter's first row is kept; the second fails on marks given as text.
        QTest::newRow("filter row unreadable")
            << testData("exam-section-analysis.json")
            << QByteArray(
                   R"({"status":"success","section_statistics":[{"marks":1},{"marks":"x"}]})")
            << 1 << 1 << 1;
    }
    void aSectionLoadThatFails()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, filter);
        QFETCH(int, filterRequests);
        QFETCH(int, statsRows);
        QFETCH(int, filterRows);
        TestApp app;
        app.backend().onJson("/exam_section_analysis", section);
        app.backend().onJson("/exam_filter_analysis", filter);
        Answers answers(app);
        SingleTestAnalysisProveder& analysis = state<SingleTestAnalysisProveder>();
        analysis.loadExamSectionAnalysis(3, 9);
        // One section call plus the filter calls this row expects.
        QVERIFY(answers.waitFor(1 + filterRequests));
        QCOMPARE(app.backend().count("/exam_filter_analysis"), filterRequests);
        QCOMPARE(analysis.sectionStats.size(), statsRows);
        QCOMPARE(analysis.sectionStatistics.size(), filterRows);
        // The section difficulty slots are filled only when the section reply read, which is also
        // the only case with a filter request.
        QCOMPARE(rows(analysis.sectionDifficultyRows), filterRequests ? kSectionRows : kZeroRows);
        // No failing row leaves the busy flag raised after a section load.
        QVERIFY(!analysis.isLoading);
    }

    // The student taps one section and then another before the first answer came: the first
    // answer arrives last and must not replace the second section's figures.
    void theNewestSectionWins()
    {
        TestApp app;
        // The first section request gets the fixture, held until released; the second gets a reply
        // for section 4 with no difficulty rows.
        app.backend().once(
            "/exam_section_analysis",
            ScriptedReply::json(testData("exam-section-analysis.json")).heldUntilReleased());
        app.backend().once("/exam_section_analysis",
                           ScriptedReply::json(R"({"status":"Success","section_statistics":[],
                "section_stats":[{"section_id":4,"marks":3}],"difficulty_wise_statistics":[]})"));
        app.backend().onJson("/exam_filter_analysis", filterReply("success"));
        Answers answers(app);
        SingleTestAnalysisProveder& analysis = state<SingleTestAnalysisProveder>();
        analysis.loadExamSectionAnalysis(3, 9);
        // Waiting until the held request has reached the back end makes sure section 3 is asked
        // for before section 4.
        QVERIFY(app.backend().waitFor("/exam_section_analysis"));
        analysis.loadExamSectionAnalysis(4, 9);
        QVERIFY(answers.waitFor(2)); // the newer section and its filter
        QVERIFY(app.backend().release("/exam_section_analysis"));
        QVERIFY(answers.waitFor(3)); // and the older section, last
        QVERIFY(app.settle());       // which asked for nothing
        QCOMPARE(analysis.sectionStats.size(), 1);
        QCOMPARE(analysis.sectionStats.at(0).section_id, std::optional<int>(4));
        // The held fixture would have filled the slots with kSectionRows, so zero slots show its
        // late reply was dropped. The single filter request, for section 4, shows the dropped
        // reply sent nothing further.
        QCOMPARE(rows(analysis.sectionDifficultyRows), kZeroRows);
        QCOMPARE(app.backend().count("/exam_filter_analysis"), 1);
        QCOMPARE(app.backend().last("/exam_filter_analysis").field("section_id"), QString("4"));

        // The same on the overall analysis.
        AllAnalysisProvider& overall = state<AllAnalysisProvider>();
        app.backend().once(
            "/section_analysis",
            ScriptedReply::json(testData("exam-section-analysis.json")).heldUntilReleased());
        app.backend().once("/section_analysis", ScriptedReply::json(R"({"status":"Success",
            "section_statistics":[],"section_stats":[{"section_id":4}],"difficulty_wise_statistics":[]})"));
        app.backend().onJson("/filter_analysis", filterReply("Success"));
        overall.loadSectionAnalysis(3, 0);
        QVERIFY(app.backend().waitFor("/section_analysis"));
        overall.loadSectionAnalysis(4, 0);
        QVERIFY(answers.waitFor(5));
        QVERIFY(app.backend().release("/section_analysis"));
        QVERIFY(answers.waitFor(6));
        QVERIFY(app.settle());
        QCOMPARE(overall.sectionStats.size(), 1);
        QCOMPARE(overall.sectionStats.at(0).section_id, std::optional<int>(4));
        // sectionId ends as 4, the newer section, although the older reply arrived last.
        QCOMPARE(overall.sectionId, 4);
        QCOMPARE(app.backend().count("/filter_analysis"), 1);
    }

    // The first section's sub-section rows are still on their way when the student taps another
    // section, which the back end refuses: the first section's rows must not appear under it.
    void anEarlierSectionsRowsStayOut()
    {
        TestApp app;
        // The first section request of each provider reads the fixture and every later one is
        // refused. All filter replies are held, so they arrive after the second section has
        // failed.
        app.backend().once("/exam_section_analysis",
                           ScriptedReply::json(testData("exam-section-analysis.json")));
        app.backend().onJson("/exam_section_analysis", R"({"status":"Failed"})");
        app.backend().on("/exam_filter_analysis",
                         ScriptedReply::json(filterReply("success")).heldUntilReleased());
        app.backend().once("/section_analysis",
                           ScriptedReply::json(testData("exam-section-analysis.json")));
        app.backend().onJson("/section_analysis", R"({"status":"Failed"})");
        app.backend().on("/filter_analysis",
                         ScriptedReply::json(filterReply("Success")).heldUntilReleased());
        Answers answers(app);
        SingleTestAnalysisProveder& single = state<SingleTestAnalysisProveder>();
        AllAnalysisProvider& overall = state<AllAnalysisProvider>();
        single.loadExamSectionAnalysis(3, 9);
        overall.loadSectionAnalysis(3, 0);
        QVERIFY(app.backend().waitFor("/exam_filter_analysis"));
        QVERIFY(app.backend().waitFor("/filter_analysis"));
        single.loadExamSectionAnalysis(4, 9);
        overall.loadSectionAnalysis(4, 0);
        QVERIFY(answers.waitFor(4)); // the four sections; the first rows are still on their way
        QVERIFY(app.backend().release("/exam_filter_analysis"));
        QVERIFY(app.backend().release("/filter_analysis"));
        QVERIFY(answers.waitFor(6));
        QVERIFY(app.settle());
        // Neither the held filter rows of section 3 nor the section figures of either request
        // remain once section 4 is refused.
        QCOMPARE(single.sectionId, 4);
        QVERIFY(single.sectionStatistics.isEmpty());
        QVERIFY(single.sectionStats.isEmpty());
        QCOMPARE(overall.sectionId, 4);
        QVERIFY(overall.sectionStatistics.isEmpty());
        QVERIFY(overall.sectionStats.isEmpty());
    }

    // The single provider's abc request has no category_id and the overall one's has it in every
    // row. exam_id and section_id are added after api_token, in that order, only when nonzero.
    void abcFields_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("exam");
        QTest::addColumn<QStringList>("single");
        QTest::addColumn<QStringList>("overall");
        QTest::newRow("all") << 0 << 0 << QStringList{"student_id", "api_token"}
                             << QStringList{"student_id", "category_id", "api_token"};
        QTest::newRow("one section")
            << 7 << 0 << QStringList{"student_id", "api_token", "section_id"}
            << QStringList{"student_id", "category_id", "api_token", "section_id"};
        QTest::newRow("one test") << 0 << 5 << QStringList{"student_id", "api_token", "exam_id"}
                                  << QStringList{"student_id", "category_id", "api_token",
                                                 "exam_id"};
        QTest::newRow("both") << 7 << 5
                              << QStringList{"student_id", "api_token", "exam_id", "section_id"}
                              << QStringList{"student_id", "category_id", "api_token", "exam_id",
                                             "section_id"};
    }
    void abcFields()
    {
        QFETCH(int, section);
        QFETCH(int, exam);
        QFETCH(QStringList, single);
        QFETCH(QStringList, overall);
        TestApp app;
        app.backend().onJson("/abc_analysis", R"({"status":"Success","topic_statistics":[]})");
        state<SingleTestAnalysisProveder>().loadAbcAnalysis(section, exam);
        QVERIFY(app.backend().waitFor("/abc_analysis"));
        QCOMPARE(app.backend().last("/abc_analysis").fieldNames(), single);
        // The overall request carries the chosen category, here 2.
        state<AllAnalysisProvider>().selectedCategoryId = 2;
        state<AllAnalysisProvider>().loadAbcAnalysis(section, exam);
        QVERIFY(app.backend().waitFor("/abc_analysis", 2));
        const RecordedRequest sent = app.backend().last("/abc_analysis");
        QCOMPARE(sent.fieldNames(), overall);
        QCOMPARE(sent.field("category_id"), QString("2"));
        if (exam)
            QCOMPARE(sent.field("exam_id"), QString::number(exam));
        // Both providers store the section id they were given, and the overall one stores the exam
        // id as well.
        QCOMPARE(state<AllAnalysisProvider>().sectionId, section);
        QCOMPARE(state<AllAnalysisProvider>().examId, exam);
        QCOMPARE(state<SingleTestAnalysisProveder>().sectionId, section);
    }

    // abc-analysis.json: the first limits overlap, the fourth leave a gap, the fifth topic has no
    // weak limit and ends the sorting.
    void topicsAreSortedIntoOneListEach()
    {
        TestApp app;
        ConsoleCapture console;
        app.backend().onJson("/abc_analysis", testData("abc-analysis.json"));
        SingleTestAnalysisProveder& single = state<SingleTestAnalysisProveder>();
        AllAnalysisProvider& overall = state<AllAnalysisProvider>();
        single.loadAbcAnalysis(0, 9);
        overall.loadAbcAnalysis(0, 0);
        QVERIFY(app.backend().waitFor("/abc_analysis", 2));
        // Five topics are read on each provider, while the lists below hold four of them.
        QTRY_COMPARE(single.topicStatistics.size(), 5);
        QTRY_COMPARE(overall.topicStatistics.size(), 5);
        // On both providers the strong and weak lists hold one topic each and the moderate list
        // holds two; the weak topic has no name.
        for (const auto* lists : {&single.strongTopics, &overall.strongTopics})
            QCOMPARE(names(*lists), QStringList({"Averages"}));
        for (const auto* lists : {&single.moderateTopics, &overall.moderateTopics})
            QCOMPARE(names(*lists), QStringList({"Percentages", "Time and work"}));
        for (const auto* lists : {&single.weakTopics, &overall.weakTopics})
            QCOMPARE(names(*lists), QStringList({"(none)"}));
        // The last topic read, "Series", is kept in topicStatistics although it is in no list.
        QCOMPARE(*overall.topicStatistics.last().question__topic__topic_name, QString("Series"));
        // One console line per sorted topic, of its list.
        QCOMPARE(console.lines().count("NewCheckData1"), 1);
        QCOMPARE(console.lines().count("NewCheckData2"), 1);
        QCOMPARE(console.lines().count("NewCheckData3"), 2);
        // The abc load logs its request body under this label.
        QVERIFY(console.contains("requestBodyexam_section_analysis: {"));
    }

    // loadGetExamData chains two requests: the category list, then the analysis for the first
    // category, whose id becomes selectedCategoryId. isLoading stays up until the analysis reply
    // is in.
    void theOverallAnalysisOpensOnTheFirstCategory()
    {
        TestApp app;
        ConsoleCapture console;
        signIn();
        // The category reply is a bare array, not an object with a status, and a category without
        // a name still reads.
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
        // The first category, id 4, is the one asked for.
        QCOMPARE(sent.field("category_id"), QString("4"));
        QCOMPARE(analysis.examCategories.size(), 2);
        QCOMPARE(analysis.selectedCategoryId, std::optional<int>(4));
        QVERIFY(analysis.hasCategories);
        QCOMPARE(analysis.examWiseStats.size(), 1);
        QCOMPARE(analysis.sections.size(), 2);
        QCOMPARE(rows(analysis.difficultyRows), kFixtureRows);
        QCOMPARE(console.lines().count("newChartsList: Easy"), 1);
        // Exactly two log lines carry this label.
        QCOMPARE(console.lines().filter("requestAnalysisBodyData: ").size(), 2);
    }

    // Each row gives the two replies and what is expected after them: the busy flag, whether
    // categories are marked present, how many category rows stay and whether the analysis is
    // requested. An empty category list ends the load without an analysis request and clears the
    // busy flag, whereas a refused or lost list leaves the flag raised.
    void theOverallAnalysisEndsEarly_data()
    {
        QTest::addColumn<ScriptedReply>("categories");
        QTest::addColumn<ScriptedReply>("analysisReply");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("hasCategories");
        QTest::addColumn<int>("categoryRows");
        QTest::addColumn<int>("analysisRequests");
        QTest::newRow("no categories")
            << ScriptedReply::json("[]") << ScriptedReply::json("{}") << false << false << 0 << 0;
        QTest::newRow("categories refused") << ScriptedReply::json(R"({"status":"error"})")
                                            << ScriptedReply::json("{}") << true << false << 0 << 0;
        QTest::newRow("categories lost")
            << ScriptedReply::dropped() << ScriptedReply::json("{}") << true << false << 0 << 0;
        // The categories before the one that does not read stay; none is chosen.
        QTest::newRow("a category unreadable")
            << ScriptedReply::json(R"([{"id":4},{"id":"5"},{"id":6}])") << ScriptedReply::json("{}")
            << false << false << 1 << 0;
        // A failed test still ends the busy state, with the lists left empty.
        QTest::newRow("analysis refused")
            << ScriptedReply::json(R"([{"id":4}])") << ScriptedReply::json(R"({"status":"Failed"})")
            << false << true << 1 << 1;
        // An exam_wise_stats object where an array is expected leaves the flag raised, just as a
        // lost reply does.
        QTest::newRow("analysis of another shape")
            << ScriptedReply::json(R"([{"id":4}])")
            << ScriptedReply::json(R"({"status":"Success","exam_wise_stats":{}})") << true << true
            << 1 << 1;
        QTest::newRow("analysis lost") << ScriptedReply::json(R"([{"id":4}])")
                                       << ScriptedReply::dropped() << true << true << 1 << 1;
    }
    void theOverallAnalysisEndsEarly()
    {
        QFETCH(ScriptedReply, categories);
        QFETCH(ScriptedReply, analysisReply);
        QFETCH(bool, busy);
        QFETCH(bool, hasCategories);
        QFETCH(int, categoryRows);
        QFETCH(int, analysisRequests);
        TestApp app;
        app.backend().on("/getExam", categories);
        app.backend().on("/analysis", analysisReply);
        Answers answers(app);
        AllAnalysisProvider& analysis = state<AllAnalysisProvider>();
        analysis.loadGetExamData();
        // One call for the categories, plus the analysis call when the row expects one.
        QVERIFY(answers.waitFor(1 + analysisRequests));
        QCOMPARE(analysis.isLoading, busy);
        QCOMPARE(analysis.hasCategories, hasCategories);
        QCOMPARE(analysis.examCategories.size(), categoryRows);
        // Only whether any analysis request went out is compared, not how many.
        QCOMPARE(app.backend().count("/analysis") > 0, analysisRequests > 0);
        QVERIFY(analysis.examWiseStats.isEmpty());
        // Once the analysis was asked for, the slots are back at zero whatever its reply did.
        if (analysisRequests)
            QCOMPARE(rows(analysis.difficultyRows), kZeroRows);
    }

    // The overall section and filter requests both carry category_id. filter_type follows
    // student_id in the filter request, and exam_id comes last in both only when nonzero.
    void overallSectionFields_data()
    {
        QTest::addColumn<int>("exam");
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<QStringList>("filter");
        QTest::newRow("all tests")
            << 0 << QStringList{"student_id", "category_id", "section_id", "api_token"}
            << QStringList{"student_id", "filter_type", "category_id", "section_id", "api_token"};
        QTest::newRow("one test") << 5
                                  << QStringList{"student_id", "category_id", "section_id",
                                                 "api_token", "exam_id"}
                                  << QStringList{"student_id", "filter_type", "category_id",
                                                 "section_id", "api_token",   "exam_id"};
    }
    void overallSectionFields()
    {
        QFETCH(int, exam);
        QFETCH(QStringList, section);
        QFETCH(QStringList, filter);
        TestApp app;
        ConsoleCapture console;
        app.backend().onJson("/section_analysis", testData("exam-section-analysis.json"));
        app.backend().onJson("/filter_analysis", filterReply("Success"));
        AllAnalysisProvider& analysis = state<AllAnalysisProvider>();
        analysis.filterType = "Topics";
        // A section id of 0 is passed through as is and sent as "0".
        analysis.loadSectionAnalysis(0, exam);
        // Unlike the single-test provider, the overall one stores the exam id it was given.
        QCOMPARE(analysis.examId, exam);
        QCOMPARE(rows(analysis.sectionDifficultyRows), kZeroRows);
        QVERIFY(app.backend().waitFor("/filter_analysis"));
        QTRY_COMPARE(analysis.sectionStatistics.size(), 2);

        const RecordedRequest sent = app.backend().last("/section_analysis");
        QCOMPARE(sent.fieldNames(), section);
        // With no category chosen, category_id is sent as the text "null".
        QCOMPARE(sent.field("category_id"), QString("null")); // no category chosen
        const RecordedRequest rows2 = app.backend().last("/filter_analysis");
        QCOMPARE(rows2.fieldNames(), filter);
        QCOMPARE(rows2.field("section_id"), QString("0"));
        QCOMPARE(rows2.field("filter_type"), QString("Topics"));
        if (exam)
            QCOMPARE(rows2.field("exam_id"), QString("5"));
        QCOMPARE(analysis.sectionStats.size(), 1);
        QCOMPARE(rows(analysis.sectionDifficultyRows), kSectionRows);
        QVERIFY(!analysis.isLoading);
        // Both of the load's requests log their bodies under this one label.
        QCOMPARE(console.lines().filter("requestBodyexam_section_analysis: ").size(), 2);
    }

    // The overall section endpoint accepts only "Success". Every "Success" in the fixture is
    // lowered here, so the reply is refused.
    void overallSectionRefused()
    {
        TestApp app;
        app.backend().onJson("/section_analysis",
                             testData("exam-section-analysis.json").replace("Success", "success"));
        Answers answers(app);
        AllAnalysisProvider& analysis = state<AllAnalysisProvider>();
        analysis.isLoading = true; // a section load leaves the flag as it found it
        analysis.loadSectionAnalysis(3, 0);
        QVERIFY(answers.waitFor(1));
        QVERIFY(app.settle()); // no filter request follows
        QCOMPARE(app.backend().count("/filter_analysis"), 0);
        QVERIFY(analysis.sectionStats.isEmpty());
        // The difficulty slots reset by the load stay at zero.
        QCOMPARE(rows(analysis.sectionDifficultyRows), kZeroRows);
        QVERIFY(analysis.isLoading);
    }

    // Log Out: nothing of one student's analysis is left for the next, nor does a reply that was
    // still on its way bring it back.
    void logOutDropsEveryAnalysisRow()
    {
        TestApp app;
        app.backend().onJson("/getExam", R"([{"id":4}])");
        app.backend().onJson("/analysis", testData("exam-analysis.json"));
        app.backend().onJson("/exam-analysis", testData("exam-analysis.json"));
        app.backend().onJson("/section_analysis", testData("exam-section-analysis.json"));
        app.backend().onJson("/exam_section_analysis", testData("exam-section-analysis.json"));
        app.backend().onJson("/filter_analysis", filterReply("Success"));
        app.backend().onJson("/exam_filter_analysis", filterReply("success"));
        app.backend().onJson("/abc_analysis", testData("abc-analysis.json"));
        // Every load of both providers is run and awaited, so there is something of each kind to
        // clear.
        AllAnalysisProvider& overall = state<AllAnalysisProvider>();
        SingleTestAnalysisProveder& single = state<SingleTestAnalysisProveder>();
        overall.loadGetExamData();
        single.loadData(9);
        overall.loadSectionAnalysis(3, 5);
        single.loadExamSectionAnalysis(3, 9);
        overall.loadAbcAnalysis(3, 5);
        single.loadAbcAnalysis(3, 9);
        QTRY_VERIFY(!overall.examWiseStats.isEmpty() && !single.examWiseStats.isEmpty());
        QTRY_VERIFY(!overall.sectionStatistics.isEmpty() && !single.sectionStatistics.isEmpty());
        QTRY_VERIFY(!overall.strongTopics.isEmpty() && !single.strongTopics.isEmpty());

        // Holding the reply to test 10 keeps that request in flight across the log out.
        app.backend().on("/exam-analysis",
                         ScriptedReply::json(testData("exam-analysis.json")).heldUntilReleased());
        single.loadData(10);
        QVERIFY(app.backend().waitFor("/exam-analysis", 2));
        // forgetSignedInStudent clears both providers synchronously; the checks that follow run
        // without waiting.
        forgetSignedInStudent();
        // After log out the difficulty slots are empty lists, not the three zero slots a load
        // leaves.
        for (const auto* rows : {&overall.difficultyRows, &overall.sectionDifficultyRows,
                                 &single.difficultyRows, &single.sectionDifficultyRows})
            QVERIFY(rows->isEmpty());
        QVERIFY(overall.examCategories.isEmpty() && !overall.selectedCategoryId);
        QVERIFY(overall.examWiseStats.isEmpty() && overall.sections.isEmpty());
        QVERIFY(overall.sectionStats.isEmpty() && overall.sectionStatistics.isEmpty());
        QVERIFY(overall.topicStatistics.isEmpty() && overall.strongTopics.isEmpty());
        QVERIFY(overall.moderateTopics.isEmpty() && overall.weakTopics.isEmpty());
        QCOMPARE(overall.examId, 0);
        QCOMPARE(overall.sectionId, 0);
        // The overall test title returns to "All" and both ids to 0.
        QCOMPARE(overall.selectedMockTitle, QString("All"));
        QVERIFY(single.examWiseStats.isEmpty() && single.sections.isEmpty());
        QVERIFY(single.sectionStats.isEmpty() && single.sectionStatistics.isEmpty());
        QVERIFY(single.topicStatistics.isEmpty() && single.strongTopics.isEmpty());
        QVERIFY(single.moderateTopics.isEmpty() && single.weakTopics.isEmpty());
        QCOMPARE(single.examId, 0);
        QCOMPARE(single.sectionId, 0);
        // Both busy flags are lowered although a load was still waiting for its reply.
        QVERIFY(!single.isLoading && !overall.isLoading);
        QVERIFY(app.backend().release("/exam-analysis"));
        QVERIFY(app.settle()); // the reply to test 10 has come, after the student left
        // The late reply for test 10 fills nothing.
        QVERIFY(single.examWiseStats.isEmpty());
        QVERIFY(single.difficultyRows.isEmpty());
    }
};

// QTEST_MAIN supplies main(), and the .moc include builds the meta-object code for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(TestAnalysisLoads)
#include "tst_analysisloads.moc"
