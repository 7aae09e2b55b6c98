/*
 * Tests the catalogue providers against scripted replies: AllTestListProveder for exam categories
 * and section test lists, and TestSeriesProveder for mock sections. Each load records its inputs
 * at once, posts a fixed set of form fields, and fills its lists only from a reply it can read.
 * Bad replies either leave the list loading or cut the categories down, as each table states. The
 * tests also check what is logged, what Log Out forgets, and that a reply overtaken by a newer
 * request of the same kind is dropped.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

class TestTestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void examCategoriesLoad()
    {
        TestApp app;
        // ConsoleCapture collects what the providers print, so the log lines can be searched
        // afterwards.
        ConsoleCapture console;
        Session::studentId = 7;
        Session::deviceId = "dev-1";
        Session::apiToken = "tok-secret";
        app.backend().onJson("/getExam", testData("getExam.json"));
        auto& list = state<AllTestListProveder>();
        list.loadGetExamData(5);
        // The chosen type is stored right away, while the categories stay empty until the reply is
        // handled.
        QCOMPARE(list.chosenTestType, std::optional<int>(5));
        QVERIFY(list.examCategories.isEmpty());
        QTRY_COMPARE(list.examCategories.size(), 3);

        const auto request = app.backend().last("/getExam");
        QCOMPARE(request.fieldNames(), QStringList({"student_id", "device_id", "api_token"}));
        QCOMPARE(request.field("student_id"), QString("7"));
        QCOMPARE(request.field("api_token"), QString("tok-secret"));
        QCOMPARE(list.examCategories[1].examCategoryName, std::optional<QString>("Railways"));
        QCOMPARE(list.examCategories[2].id, std::optional<int>(13));
        // A category without a name stays in the list, with its name left unset.
        QVERIFY(!list.examCategories[2].examCategoryName);
        QVERIFY(console.contains("TypeData: 5"));
        QVERIFY(console.contains("requestAnalysisBodyData: "));
        // The token is sent with the request but must never appear in the console output.
        QVERIFY(!console.contains("tok-secret"));
    }

    // Each catalogue load writes its address twice before the field map.
    void catalogueAddressesAreWrittenTwice_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("categories") << "/getExam";
        QTest::newRow("tests") << "/section-tests";
        QTest::newRow("sections") << "/mock-section";
    }
    void catalogueAddressesAreWrittenTwice()
    {
        QFETCH(QString, endpoint);
        TestApp app;
        ConsoleCapture console;
        // Each row starts the one load that posts to its endpoint; no reply is scripted, because
        // only what is logged at the start of the load is checked.
        if (endpoint == "/getExam")
            state<AllTestListProveder>().loadGetExamData(1);
        else if (endpoint == "/section-tests")
            state<AllTestListProveder>().loadSectionTestList(4, "Mini Mock", 0, 3);
        else
            state<TestSeriesProveder>().loadMockSectionsList(1, 3);
        const QString address = app.backend().apiBaseUrl() + endpoint;
        const QStringList lines = console.lines();
        // The address line appears exactly twice, one right after the other, and the next line
        // begins the field dump.
        QCOMPARE(lines.count(address), 2);
        const qsizetype first = lines.indexOf(address);
        QCOMPARE(lines.at(first + 1), address);
        QVERIFY(lines.at(first + 2).startsWith("requestBody: "));
    }

    void unreadableCategoriesEndTheLoad_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("kept");
        // A refusal object or a body that is not JSON empties the three categories loaded before,
        // rather than keeping them.
        QTest::newRow("refusal object") << QByteArray(R"({"success":false})") << 0;
        QTest::newRow("not json") << QByteArray("<html>") << 0;
        // kept is 1, not 2, so the bad element is not simply skipped while the elements on either
        // side of it are kept.
        QTest::newRow("bad element") << QByteArray(R"([{"id":1},{"id":"two"},{"id":3}])") << 1;
    }

    void unreadableCategoriesEndTheLoad()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, kept);
        TestApp app;
        auto& list = state<AllTestListProveder>();
        app.backend().onJson("/getExam", testData("getExam.json"));
        list.loadGetExamData(4);
        // A first good load fills three categories, so the test can see how many of them a bad
        // reply leaves.
        QTRY_COMPARE(list.examCategories.size(), 3);

        app.backend().onJson("/getExam", reply);
        // The spy is created after the first load, so its count covers only the second call.
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        list.loadGetExamData(4);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(list.examCategories.size(), kept);
    }

    void testListFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("fields");
        // Every type sends these four fields; the area type (1) and the sectional type (2) also
        // send section.
        const QStringList base = {"type", "student_id", "category_id", "exam_category_id"};
        QTest::newRow("area") << 1 << (base + QStringList{"section"});
        QTest::newRow("sectional") << 2 << (base + QStringList{"section"});
        QTest::newRow("mini mock") << 4 << base;
        QTest::newRow("full mock") << 5 << base;
    }

    void testListFields()
    {
        QFETCH(int, type);
        QFETCH(QStringList, fields);
        TestApp app;
        Session::studentId = 3;
        Session::examCategoryId = 1;
        app.backend().onJson("/section-tests", R"({"mocks":[],"subsections":[]})");
        auto& list = state<AllTestListProveder>();
        // Types 1 and 2 pass section 44, while the others pass 0 and send no section field; the
        // category is nullopt and goes out as the text null.
        list.loadSectionTestList(type, "Title", type <= 2 ? std::optional<int>(44) : 0,
                                 std::nullopt);
        // The session's test type, the title and the busy flag change before the reply.
        QCOMPARE(Session::currentTestType, type);
        QCOMPARE(list.listTitle, QString("Title"));
        QVERIFY(list.isLoading);
        // The request must be seen by the backend before its fields are read.
        QVERIFY(app.backend().waitFor("/section-tests"));
        const auto request = app.backend().last("/section-tests");
        QCOMPARE(request.fieldNames(), fields);
        QCOMPARE(request.field("type"), QString::number(type));
        QCOMPARE(request.field("category_id"), QString("null"));
        QCOMPARE(request.field("exam_category_id"), QString("1"));
        if (type <= 2)
            QCOMPARE(request.field("section"), QString("44"));
        QTRY_VERIFY(!list.isLoading);
    }

    void areaListsKeepTheirSubSections()
    {
        TestApp app;
        auto& list = state<AllTestListProveder>();
        app.backend().onJson("/section-tests", testData("section-tests-area.json"));
        list.loadSectionTestList(1, "Algebra", 9, 11);
        QTRY_VERIFY(!list.isLoading);
        QVERIFY(list.testList.isEmpty());
        // An area list (type 1) fills subsectionMocks and subsections and leaves testList empty.
        QCOMPARE(list.subsectionMocks.size(), 2);
        QCOMPARE(list.subsections.size(), 2);

        app.backend().onJson("/section-tests", testData("section-tests-full.json"));
        list.loadSectionTestList(5, "Full Mock", 0, 11);
        QTRY_VERIFY(!list.isLoading);
        QCOMPARE(list.testList.size(), 5);
        QCOMPARE(list.subsectionMocks.size(), 2); // only area lists replace them
        // subsections, by contrast, does not survive the full mock load.
        QVERIFY(list.subsections.isEmpty());
        const SectionTestList& finished = list.testList[2];
        // isEnd, marksPerMinute and percentile are all optionals, and percentile keeps the raw
        // QJsonValue.
        QCOMPARE(finished.isEnd, std::optional<int>(1));
        QCOMPARE(finished.marksPerMinute, std::optional<double>(3.456));
        QCOMPARE(finished.percentile, std::optional<QJsonValue>(87.5));
    }

    // Log Out drops the tests with the student's attempts, and keeps what is the service's: the
    // exam categories, the sub-sections and the list's title.
    void logOutKeepsWhatHoldsNothingOfTheStudent()
    {
        TestApp app;
        auto& list = state<AllTestListProveder>();
        app.backend().onJson("/getExam", testData("getExam.json"));
        app.backend().onJson("/section-tests", testData("section-tests-area.json"));
        list.loadGetExamData(1);
        QTRY_COMPARE(list.examCategories.size(), 3);
        list.loadSectionTestList(1, "Algebra", 9, 11);
        QTRY_VERIFY(!list.isLoading);
        QCOMPARE(list.subsectionMocks.size(), 2);

        forgetSignedInStudent();
        // The lists that carry the student's attempts are emptied, and the busy flag is off.
        QVERIFY(list.subsectionMocks.isEmpty() && list.testList.isEmpty() && !list.isLoading);
        QCOMPARE(list.examCategories.size(), 3);
        QCOMPARE(list.subsections.size(), 2);
        QCOMPARE(list.listTitle, QString("Algebra"));
    }

    void unreadableTestListLeavesTheListLoading_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // Each reply breaks one rule of the shape: subsections must be present, mocks must be a
        // list, id must be a whole number, and is_end must be a number.
        QTest::newRow("no subsections") << QByteArray(R"({"mocks":[]})");
        QTest::newRow("mocks not a list") << QByteArray(R"({"mocks":{},"subsections":[]})");
        QTest::newRow("id with a fraction")
            << QByteArray(R"({"mocks":[{"id":7.5}],"subsections":[]})");
        QTest::newRow("is_end as text")
            << QByteArray(R"({"mocks":[{"id":7,"is_end":"1"}],"subsections":[]})");
    }

    void unreadableTestListLeavesTheListLoading()
    {
        QFETCH(QByteArray, reply);
        TestApp app;
        app.backend().onJson("/section-tests", reply);
        auto& list = state<AllTestListProveder>();
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        list.loadSectionTestList(4, "Mini Mock", 0, 11);
        QTRY_COMPARE(finished.count(), 1);
        // After any of these failures the busy flag stays on and no tests are kept.
        QVERIFY(list.isLoading);
        QVERIFY(list.testList.isEmpty());
    }

    void wholeMarksPerMinuteIsRead()
    {
        // A whole number in a floating-point field is still a number of that field.
        const auto test = SectionTestList::fromJson(QJsonObject{{"marks_per_minute", 3}});
        QVERIFY(test);
        QCOMPARE(test->marksPerMinute, std::optional<double>(3.0));
    }

    void sectionsLoad()
    {
        TestApp app;
        app.backend().onJson("/mock-section", R"({"mocks":[
            {"id":31,"section_name":"Quant","total_tests":4,"is_deleted":false},
            {"id":32,"section_name":"Reasoning"}]})");
        auto& series = state<TestSeriesProveder>();
        series.loadMockSectionsList(2, 12);
        // mockType and categoryId are recorded before the reply arrives, and the request then
        // sends the category first.
        QCOMPARE(series.mockType, std::optional<int>(2));
        QCOMPARE(series.categoryId, std::optional<int>(12));
        QTRY_COMPARE(series.sections.size(), 2);
        const auto request = app.backend().last("/mock-section");
        QCOMPARE(request.fieldNames(), QStringList({"category_id", "mock_type"}));
        QCOMPARE(request.field("category_id"), QString("12"));
        QCOMPARE(request.field("mock_type"), QString("2"));
        QCOMPARE(series.sections[0].totalTests, std::optional<int>(4));
    }

    void newestReplyWins()
    {
        TestApp app;
        auto& list = state<AllTestListProveder>();
        auto& series = state<TestSeriesProveder>();
        // heldUntilReleased holds back each first reply until release(), so the second request of
        // each kind is answered first. The held replies arrive afterwards and must not overwrite
        // the newer lists.
        app.backend().once("/getExam",
                           ScriptedReply::json(R"([{"id":1},{"id":2}])").heldUntilReleased());
        app.backend().once("/getExam", ScriptedReply::json(R"([{"id":3}])"));
        app.backend().once(
            "/section-tests",
            ScriptedReply::json(testData("section-tests-full.json")).heldUntilReleased());
        app.backend().once("/section-tests",
                           ScriptedReply::json(R"({"mocks":[{"id":9}],"subsections":[]})"));
        app.backend().once(
            "/mock-section",
            ScriptedReply::json(R"({"mocks":[{"id":1},{"id":2}]})").heldUntilReleased());
        app.backend().once("/mock-section", ScriptedReply::json(R"({"mocks":[{"id":3}]})"));
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);

        list.loadGetExamData(1);
        list.loadSectionTestList(4, "Old", 0, 1);
        series.loadMockSectionsList(1, 1);
        // All three older requests must be in flight before the newer ones start, so that each
        // newer request overtakes a pending one.
        QVERIFY(app.backend().waitFor("/getExam") && app.backend().waitFor("/section-tests") &&
                app.backend().waitFor("/mock-section"));
        list.loadGetExamData(2);
        list.loadSectionTestList(4, "New", 0, 2);
        series.loadMockSectionsList(2, 2);

        // The newer replies have one element each, which tells them apart from the older replies
        // with two or five elements.
        QTRY_COMPARE(list.examCategories.size(), 1);
        QTRY_COMPARE(list.testList.size(), 1);
        QTRY_COMPARE(series.sections.size(), 1);
        for (const char* path : {"/getExam", "/section-tests", "/mock-section"})
            QVERIFY(app.backend().release(path));
        QTRY_COMPARE(finished.count(), 6); // the older replies have arrived too, and were dropped
        QCOMPARE(list.examCategories[0].id, std::optional<int>(3));
        QCOMPARE(list.testList[0].id, std::optional<int>(9));
        QCOMPARE(series.sections[0].id, std::optional<int>(3));
        // The list title also comes from the newer call.
        QCOMPARE(list.listTitle, QString("New"));
    }
};

QTEST_MAIN(TestTestCatalogue)
#include "tst_testcatalogue.moc"
