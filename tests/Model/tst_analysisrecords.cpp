/*
 * Checks the analysis record types on their own, without a back end. It covers which JSON kinds
 * each field accepts when a row is read, and that rows write back every key. It also covers how a
 * topic's figure is sorted against its two limits, how difficulty rows land in the three chart
 * slots, and how reading a list of rows stops at the first row that does not read. The texts shown
 * for percentiles, counts, options and answers are checked too. Most checks are table-driven: a
 * _data slot supplies named rows, and the matching slot fetches and compares them one at a time.
 */
#include "Model/AbcAnalysisDataModel.h"
#include "Model/AllAnalysisModelData.h"
#include "Model/AnalysisFigures.h"
#include "Model/AnalysisRows.h"
#include "Model/ExamAnalysisModel.h"
#include "Model/ExamQuestionAnswerModel.h"
#include "Model/ExamSectionAnalysisModel.h"
#include "Model/SectionAnalysisModelData.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// Invalid text or a top-level array gives an empty object here, because QJsonDocument::fromJson
// returns a null document on a parse error and object() is empty for anything that is not an
// object. A kind that reads an empty object therefore also passes for unparsable text.
QJsonObject parse(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// Whether `text` reads as one row of each record kind, by name.
bool reads(const QString& record, const QByteArray& text)
{
    // The text is parsed once and the record name picks the reader. A name that matches no branch
    // gives false, so a misspelt record name in a data row looks like a row that does not read.
    const QJsonObject o = parse(text);
    // Each reader's result is tested only for being set; the fields it read are not looked at
    // here.
    if (record == "ExamWiseStats")
        return bool(AllAnalysisModelData::ExamWiseStats::fromJson(o));
    if (record == "ExamWiseStats one test")
        return bool(ExamAnalysisModel::ExamWiseStats::fromJson(o));
    if (record == "Sections")
        return bool(AllAnalysisModelData::Sections::fromJson(o));
    if (record == "SectionStats")
        return bool(SectionAnalysisModelData::SectionStats::fromJson(o));
    if (record == "SectionStats one test")
        return bool(ExamSectionAnalysisModel::SectionStats::fromJson(o));
    if (record == "SectionStatistics")
        return bool(SectionAnalysisModelData::SectionStatistics::fromJson(o));
    if (record == "TopicStatistics")
        return bool(TopicStatistics::fromJson(o));
    if (record == "QuestionAnswers")
        return bool(ExamQuestionAnswerModel::QuestionAnswers::fromJson(o));
    if (record == "Result")
        return bool(ExamQuestionAnswerModel::Result::fromJson(o));
    return false;
}

// A null pointer leaves that limit unset, which is how rows model a limit the back end left out.
// std::nullopt for mpm models a missing marks-per-minute figure. Limits are stored as Latin-1
// text, the form strength() has to parse.
TopicStatistics topic(const char* strong, const char* weak, std::optional<double> mpm)
{
    TopicStatistics t;
    if (strong)
        t.question__sub_section__strong = QString::fromLatin1(strong);
    if (weak)
        t.question__sub_section__weak = QString::fromLatin1(weak);
    t.marks_per_minute = mpm;
    return t;
}
} // namespace

// Private slots without the _data suffix run as checks, and each _data slot feeds the slot of the
// same name without the suffix.
class TestAnalysisRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a record kind, one JSON object and whether that kind reads it. Every object
    // holds a single field, so the outcome depends only on that field's JSON kind. The same key
    // can differ between kinds: percentile takes any JSON value in three of them but not text in
    // the one-test section row.
    void fieldKinds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("marks per minute 2.0")
            << "SectionStatistics" << QByteArray(R"({"marks_per_minute":2.0})") << true;
        QTest::newRow("rank as text")
            << "ExamWiseStats one test" << QByteArray(R"({"rank":"12"})") << false;
        QTest::newRow("percentile any in the overall test row")
            << "ExamWiseStats" << QByteArray(R"({"percentile":"85.5"})") << true;
        QTest::newRow("percentile any in the one-test row")
            << "ExamWiseStats one test" << QByteArray(R"({"percentile":[1]})") << true;
        QTest::newRow("percentile any in the overall section row")
            << "SectionStats" << QByteArray(R"({"percentile":"n/a"})") << true;
        QTest::newRow("percentile real in the one-test section row")
            << "SectionStats one test" << QByteArray(R"({"percentile":"85"})") << false;
        // is_deleted given as the number 0 is refused by Sections and by Result alike.
        QTest::newRow("is_deleted as 0")
            << "Sections" << QByteArray(R"({"is_deleted":0})") << false;
        QTest::newRow("display_order as number")
            << "Sections" << QByteArray(R"({"display_order":3})") << false;
        QTest::newRow("display_order as text")
            << "Sections" << QByteArray(R"({"display_order":"3"})") << true;
        QTest::newRow("limit as number")
            << "TopicStatistics" << QByteArray(R"({"question__sub_section__strong":1.5})") << false;
        QTest::newRow("answer as number")
            << "QuestionAnswers" << QByteArray(R"({"answer_id":3})") << false;
        QTest::newRow("answer as text")
            << "QuestionAnswers" << QByteArray(R"({"answer_id":"3"})") << true;
        QTest::newRow("right answer as number")
            << "QuestionAnswers" << QByteArray(R"({"question__correct_answer":2})") << false;
        QTest::newRow("is_right as text")
            << "QuestionAnswers" << QByteArray(R"({"is_right":"1"})") << false;
        QTest::newRow("result is_deleted as 0")
            << "Result" << QByteArray(R"({"is_deleted":0})") << false;
        // A row whose fields are all null still reads, so null passes where a value of the field's
        // kind is expected.
        QTest::newRow("every field null")
            << "Result" << QByteArray(R"({"id":null,"marks":null})") << true;
        // This row's JSON is never parsed: parse("[]") would give an empty object, which most
        // kinds read. Instead, fieldKinds hands SectionStats a QJsonArray directly to check that a
        // non-object value is refused.
        QTest::newRow("not an object") << "SectionStats" << QByteArray("[]") << false;
    }
    void fieldKinds()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        // Picks out the "not an object" row by its text; QByteArray compares equal to the C string
        // byte for byte.
        if (json == "[]")
            QVERIFY(!SectionAnalysisModelData::SectionStats::fromJson(QJsonArray()));
        else
            QCOMPARE(reads(record, json), ok);
    }

    // Writing back emits a key for every field whether or not it was read, with a missing value
    // written as JSON null. The counts below are the full key set of each kind, so adding or
    // dropping a field changes one of them.
    void recordsAreWrittenBackWithEveryKey()
    {
        const auto stats = ExamSectionAnalysisModel::SectionStats::fromJson(
            parse(R"({"section_id":4,"percentile":87.5,"rank":3,"duration":"20"})"));
        QVERIFY(stats);
        QVERIFY(!stats->right_accuracy); // missing is missing, not zero
        const QJsonObject back = stats->toJson();
        // Only four keys were given, yet all 17 come back; the other 13 are null.
        QCOMPARE(back.size(), 17);
        QCOMPARE(back.value("rank"), QJsonValue(3));
        // The real 87.5 read into this one-test section row comes back as the same real, not as
        // text.
        QCOMPARE(back.value("percentile"), QJsonValue(87.5));
        QVERIFY(back.value("right_accuracy").isNull());

        const auto overall =
            AllAnalysisModelData::ExamWiseStats::fromJson(parse(R"({"percentile":85})"));
        // The integer 85 given to the overall row, which accepts any JSON value for percentile,
        // comes back as that same value.
        QCOMPARE(overall->toJson().size(), 13);
        QCOMPARE(overall->toJson().value("percentile"), QJsonValue(85));
        // Default-constructed rows have nothing set and still write their full key count.
        QCOMPARE(ExamAnalysisModel::ExamWiseStats().toJson().size(), 16);
        QCOMPARE(SectionAnalysisModelData::SectionStats().toJson().size(), 14);
        QCOMPARE(SectionAnalysisModelData::SectionStatistics().toJson().size(), 12);
        QCOMPARE(TopicStatistics().toJson().size(), 6);
        QCOMPARE(ExamQuestionAnswerModel::QuestionAnswers().toJson().size(), 18);
        QCOMPARE(ExamQuestionAnswerModel::Result().toJson().size(), 22);

        // answer_id and question__options are text fields, and options hold a JSON list encoded as
        // a string. Both come back unchanged as text, not as a number or an array. is_right as the
        // number 0 reads here, while the text "1" in fieldKinds does not.
        const QJsonObject question{{"question__id", 7},
                                   {"answer_id", "2"},
                                   {"question__options", R"(["a","b"])"},
                                   {"is_right", 0}};
        const auto read = ExamQuestionAnswerModel::QuestionAnswers::fromJson(question);
        QVERIFY(read);
        QCOMPARE(read->toJson().value("answer_id"), QJsonValue("2"));
        QCOMPARE(read->toJson().value("question__options"), QJsonValue(R"(["a","b"])"));
    }

    // Each topic goes into exactly one list, whichever way round the sub-section's limits stand.
    void topicStrength_data()
    {
        QTest::addColumn<TopicStatistics>("row");
        QTest::addColumn<int>("strength"); // -1 none, else TopicStrength
        const int strong = int(TopicStrength::Strong);
        const int moderate = int(TopicStrength::Moderate);
        const int weak = int(TopicStrength::Weak);
        // strong limit below the weak one: the overlap is moderate, not all three lists
        QTest::newRow("1 < 1.5 < 2") << topic("1.0", "2.0", 1.5) << moderate;
        QTest::newRow("above both, limits 1 and 2") << topic("1.0", "2.0", 3.0) << strong;
        QTest::newRow("below both, limits 1 and 2") << topic("1.0", "2.0", 0.5) << weak;
        // With the figure missing, the outcomes match a figure of 0. Here 0 lies above the strong
        // limit -1 and below the weak limit 0.5, so the topic is moderate; in the later row 0 lies
        // below both 0.5 and 1.0, so it is weak.
        QTest::newRow("missing figure, limits -1 and 0.5")
            << topic("-1", "0.5", std::nullopt) << moderate;
        // strong limit above the weak one: the gap is moderate, not no list
        QTest::newRow("2 > 1.5 > 1") << topic("2.0", "1.0", 1.5) << moderate;
        QTest::newRow("above both, limits 2 and 1") << topic("2.0", "1.0", 3.0) << strong;
        QTest::newRow("below both, limits 2 and 1") << topic("2.0", "1.0", 0.5) << weak;
        // equal values: strict on both sides
        QTest::newRow("on the strong limit, below the weak") << topic("1.0", "2.0", 1.0) << weak;
        QTest::newRow("on the weak limit, above the strong") << topic("1.0", "2.0", 2.0) << strong;
        // 1.5 is neither above the strong limit nor below the weak one, so it lands in moderate.
        QTest::newRow("on both limits") << topic("1.5", "1.5", 1.5) << moderate;
        QTest::newRow("missing figure, limits 0.5 and 1.0")
            << topic("0.5", "1.0", std::nullopt) << weak;
        // Leading and trailing blanks in a limit are ignored: 0.3 is above both 0.25 and 0.1, so
        // the topic is strong.
        QTest::newRow("limits written with blanks") << topic(" 0.25 ", "0.1", 0.3) << strong;
        // Unless both limits read as numbers there is no strength at all, which topicStrength maps
        // to -1.
        QTest::newRow("weak limit missing") << topic("1.0", nullptr, 1.5) << -1;
        QTest::newRow("strong limit no number") << topic("high", "1.0", 1.5) << -1;
    }
    void topicStrength()
    {
        QFETCH(TopicStatistics, row);
        QFETCH(int, strength);
        // strength() gives an empty result when it cannot decide, and the comparison maps that to
        // -1 so one int column can carry both outcomes.
        const auto got = row.strength();
        QCOMPARE(got ? int(*got) : -1, strength);
    }

    // Five rows read from the "levels" array are placed into the three zero slots, Easy, Medium
    // and Hard in that order. A later row for the same slot replaces an earlier one, and the
    // lower-case "medium" still fills the Medium slot.
    void difficultyLevelsFillTheirSlots()
    {
        const auto arrays = AnalysisRows::fetch(parse(R"({"levels":[
            {"question__difficulty_level":"Hard","total_question":10,"right":2,"wrong":3},
            {"question__difficulty_level":"medium","total_question":10,"attempted":12,"right":7},
            {"total_question":4,"attempted":4,"right":1,"wrong":3},
            {"question__difficulty_level":"Easy","total_question":5,"attempted":5,"right":1},
            {"question__difficulty_level":"Easy","total_question":20,"attempted":18,"right":15}]})"),
                                                {"levels"});
        QVERIFY(arrays);
        QList<DifficultChartData> rows = DifficultChartData::zeroRows();
        // The 0 picks the first array named in fetch, here "levels".
        QVERIFY(arrays->placeLevels(0, rows));
        QCOMPARE(rows[0].position, 1.0);
        QCOMPARE(rows[0].right, 15); // the later Easy row wins
        // Skipped is total minus attempted: the later Easy row gives 20 - 18 = 2.
        QCOMPARE(rows[0].skipped, 2);
        QCOMPARE(rows[1].level, QString("Medium")); // a missing level fills Medium last
        // The levelless row comes after the "medium" row, so its right 1 and wrong 3 replace that
        // row's 7 right.
        QCOMPARE(rows[1].right, 1);
        QCOMPARE(rows[1].wrong, 3);
        QCOMPARE(rows[2].skipped, 10); // no "attempted": the whole level is skipped
        QCOMPARE(rows[2].wrong, 3);
    }

    // Skipped stays within 0 and INT_MAX. 10 asked with 12 attempted gives 0 rather than -2, and
    // INT_MAX asked with -5 attempted, whose difference would pass INT_MAX, gives INT_MAX. place
    // writes into the slot the level names, here rows[1] for Medium.
    void moreAttemptedThanAskedSkipsNothing()
    {
        QList<DifficultChartData> rows = DifficultChartData::zeroRows();
        AllAnalysisModelData::DifficultyWiseStatistics level;
        level.question__difficulty_level = "Medium";
        level.total_question = 10;
        level.attempted = 12;
        DifficultChartData::place(rows, level);
        QCOMPARE(rows[1].skipped, 0);
        level.total_question = std::numeric_limits<int>::max();
        level.attempted = -5;
        DifficultChartData::place(rows, level);
        QCOMPARE(rows[1].skipped, std::numeric_limits<int>::max());
    }

    // AnalysisRows::fetch needs every named key to hold an array, and append reads rows in order
    // until one fails. In "a", marks given as the text "3" stops the reading after two rows:
    // append returns false and keeps the two rows already read.
    void fillingStopsAtTheFirstRowThatDoesNotRead()
    {
        QList<SectionAnalysisModelData::SectionStatistics> rows;
        const auto arrays = AnalysisRows::fetch(
            parse(R"({"a":[{"marks":1},{"marks":2},{"marks":"3"},{"marks":4}],"b":[]})"),
            {"a", "b"});
        QVERIFY(arrays);
        QVERIFY(!arrays->append(0, rows));
        QCOMPARE(rows.size(), 2);
        // "b" holds an object, so the fetch as a whole fails, as it does on the next line when "b"
        // is absent.
        QVERIFY(!AnalysisRows::fetch(parse(R"({"a":[],"b":{}})"), {"a", "b"}));
        QVERIFY(!AnalysisRows::fetch(parse(R"({"a":[]})"), {"a", "b"}));
    }

    // The rows cover each JSON kind the overall row's percentile may hold. Numbers and numeric
    // text give both a text and a number; other kinds give empty text and no number.
    void percentileAndCountTexts_data()
    {
        QTest::addColumn<QByteArray>("json"); // {"p": ...}, or {} for a missing one
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number"); // -1 for none
        QTest::newRow("integer") << QByteArray(R"({"p":87})") << "87" << 87.0;
        // A whole real prints without a decimal part, so 87.0 shows as "87".
        QTest::newRow("whole real") << QByteArray(R"({"p":87.0})") << "87" << 87.0;
        QTest::newRow("real") << QByteArray(R"({"p":87.25})") << "87.25" << 87.25;
        // Surrounding blanks in numeric text are dropped before it is read.
        QTest::newRow("decimal text") << QByteArray(R"({"p":" 87.5"})") << "87.5" << 87.5;
        QTest::newRow("word") << QByteArray(R"({"p":"n/a"})") << "" << -1.0;
        QTest::newRow("truth value") << QByteArray(R"({"p":true})") << "" << -1.0;
        QTest::newRow("list") << QByteArray(R"({"p":[87]})") << "" << -1.0;
        QTest::newRow("null") << QByteArray(R"({"p":null})") << "" << -1.0;
        QTest::newRow("missing") << QByteArray("{}") << "" << -1.0;
    }
    void percentileAndCountTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QFETCH(double, number);
        const auto row = AllAnalysisModelData::ExamWiseStats::fromJson(
            QJsonValue(parse(json.replace("\"p\"", "\"percentile\""))));
        QVERIFY(row);
        QCOMPARE(AnalysisFigures::percentileText(row->percentile), text);
        const auto value = AnalysisFigures::percentile(row->percentile);
        QCOMPARE(value.value_or(-1.0), number);
        // An absent count gives empty text, not "0".
        QCOMPARE(AnalysisFigures::countText(std::nullopt), QString());
        QCOMPARE(AnalysisFigures::countText(12), QString("12"));
    }

    // optionTexts decodes question__options as a JSON list. A non-text entry such as 40 becomes
    // "40", and text that is not a list gives an empty list.
    void reviewRules()
    {
        using ExamQuestionAnswerModel::QuestionAnswers;
        QuestionAnswers q;
        q.question__options = R"(["<p>32</p>","<p>36</p>",40,"<p>42</p>"])";
        QCOMPARE(q.optionTexts(), QStringList({"<p>32</p>", "<p>36</p>", "40", "<p>42</p>"}));
        q.question__options = "not a list";
        QVERIFY(q.optionTexts().isEmpty());

        // answer_id: offers the answer toggle / counts as answered in the palette
        const QList<std::tuple<std::optional<QString>, bool, bool>> cases = {
            {std::nullopt, true, false}, {"null", true, false}, {"0", true, true},
            {"", false, false},          {"2", false, true},    {"paris", false, true}};
        // No answer_id and the text "null" both offer the toggle without counting as answered; "0"
        // does both; the empty text does neither; any other text counts as answered without the
        // toggle.
        for (const auto& [answer, offers, answered] : cases) {
            q.answer_id = answer;
            QCOMPARE(q.offersAnswer(), offers);
            QCOMPARE(q.isAnswered(), answered);
        }

        ExamQuestionAnswerModel::Result result;
        // With neither count set there is no result. With only attempted set the result is its 20,
        // and once not_attempted is set its 5 is taken instead.
        QVERIFY(!result.notAttemptedCount());
        result.attempted = 20;
        QCOMPARE(result.notAttemptedCount(), std::optional<int>(20));
        result.not_attempted = 5;
        QCOMPARE(result.notAttemptedCount(), std::optional<int>(5));
    }
};

// QTEST_MAIN supplies main(), creating the application object and running the private slots. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnalysisRecords)
#include "tst_analysisrecords.moc"
