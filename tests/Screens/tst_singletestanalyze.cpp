/*
 * Drives the single-test analysis page under desktop and phone device types. Helpers serve the
 * analysis fixtures, open the page from a test list or through a submit, and read its score cards.
 * Page state lives in providers reached through state<T>(), and the page redraws on
 * notifyListeners; cases change provider fields or backend replies, then notify. Tab cases follow
 * selectedTab across Overall, section names and ABCAnalysis, checking each request's fields.
 * Layout cases size the root window, wait for the app to rest, and check that widgets lie whole
 * inside the page and painted text stays readable.
 */
#include "support/Chips.h"
#include "support/Clipping.h"
#include "support/DifficultyLegend.h"
#include "support/TableCells.h"
#include "support/TestApp.h"
#include "support/TextRecorder.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "MyApp.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/DifficultyChart.h"
#include "Screens/Analysis/ScoreCards.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/Navigator.h"
#include "Widgets/PercentIndicator.h"
#include "Widgets/Theme.h"

#include <QBarSet>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Adds two sections, ids 1 and 2 named Quant and Reasoning, replacing any sections key the fixture
// had. Unparsable input yields an empty object, so the result would then hold only the sections.
QByteArray withSections(const QByteArray& reply)
{
    QJsonObject object = QJsonDocument::fromJson(reply).object();
    object.insert("sections", QJsonArray{QJsonObject{{"id", 1}, {"section_name", "Quant"}},
                                         QJsonObject{{"id", 2}, {"section_name", "Reasoning"}}});
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The analysis replies of the fixtures; the filter answers its success in lower case.
void serveAnalysis(TestApp& app)
{
    app.backend().onJson("/exam-analysis", withSections(testData("exam-analysis.json")));
    app.backend().onJson("/exam_section_analysis", testData("exam-section-analysis.json"));
    // The filter reply is the section reply with status rewritten to lower-case "success".
    QJsonObject filter = QJsonDocument::fromJson(testData("exam-section-analysis.json")).object();
    filter.insert("status", "success");
    app.backend().onJson("/exam_filter_analysis", QJsonDocument(filter).toJson());
    app.backend().onJson("/abc_analysis", abcTopicsUpToTheUnsorted());
}

// On desktop the analysis sits as the content of a LayoutScreen; otherwise it is the top page
// itself. A null comes back when neither holds.
SingleTestAnalyze* shownAnalysis(TestApp& app)
{
    if (auto* frame = app.navigator().topAs<LayoutScreen>())
        return qobject_cast<SingleTestAnalyze*>(frame->content());
    return app.navigator().topAs<SingleTestAnalyze>();
}

// Opens the page as a phone or desktop list's "Analyse" does, and waits for the test's figures.
SingleTestAnalyze* openFromList(TestApp& app, int type = 5)
{
    // The fixtures are registered before any screen is pushed, so the first loads find them.
    serveAnalysis(app);
    app.backend().onJson("/section-tests", testData("section-tests-full.json"));
    state<AllTestListProveder>().loadSectionTestList(type, "Full Mock", 0, 11);
    TestListBody* body = nullptr;
    if (Session::isDesktopLook()) {
        app.navigator().push(new LayoutScreen);
        auto* list = new AllTestScreen;
        app.navigator().push(list);
        body = list->body();
    } else {
        auto* list = new MobileAllTestScreen("Full Mocks");
        app.navigator().push(list);
        body = list->body();
    }
    if (!QTest::qWaitFor([body] { return body->cards().size() == 5; }, kRestMs))
        qWarning("the list did not load");
    // Taps the third card's action, so the analysed test is the fixture's third: id 503, headed
    // "Full Mock 3".
    click(body->cards()[2]->actionButton());
    // On desktop the navigator pops once after the tap, before the wait for the analysis.
    if (Session::isDesktopLook())
        app.navigator().pop();
    // Waits for both the page and the provider's loading flag. On timeout it only warns, and
    // whatever is shown, possibly null, is returned.
    if (!QTest::qWaitFor(
            [&app] { return shownAnalysis(app) && !state<SingleTestAnalysisProveder>().isLoading; },
            kRestMs))
        qWarning("the analysis did not load");
    return shownAnalysis(app);
}

QStringList cardValues(const SingleTestAnalyze* page)
{
    QStringList out;
    for (const ScoreCard* card : page->scoreCards()->cards())
        out << card->value();
    return out;
}

// Whether `w` lies wholly inside `page` horizontally and shows its whole text.
bool whole(const QWidget* w, const QWidget* page)
{
    // Only the horizontal extent is checked: a widget at x 10 and 300 wide fits a 320-wide page,
    // but one at x 21 does not.
    const int left = w->mapTo(page, QPoint(0, 0)).x();
    return left >= 0 && left + w->width() <= page->width();
}
} // namespace

class TestSingleTestAnalyze : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromAListWithTheChosenTest_data()
    {
        QTest::addColumn<QString>("device");
        // Each row reruns the case under one device type.
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void opensFromAListWithTheChosenTest()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        QCOMPARE(page->openedAfterSubmit, 0);
        QCOMPARE(app.backend().last("/exam-analysis").field("id"), QString("503"));
        QCOMPARE(page->heading()->text(), QString("Full Mock 3 - Analysis"));
        // The third card is written with one decimal on desktop and rounded on a phone, while its
        // circle takes the fraction 0.85.
        QCOMPARE(cardValues(page),
                 QStringList({"27", "12", device == "Windows" ? "85.0" : "85", "0.90"}));
        QCOMPARE(page->scoreCards()->cards()[2]->circle()->percent(), 0.85);
        QVERIFY(page->testTable()->isVisible());
        QCOMPARE(page->testTable()->text(0, 1), QString("Mini Mock 2"));
        QCOMPARE(page->testTable()->text(0, 7), QString("71.43"));
        // Times print as "h : m : s " with a trailing space; the row's 1800 seconds shows as 0 :
        // 30 : 0.
        QCOMPARE(page->testTable()->text(0, 8), QString("0 : 30 : 0 "));
        QVERIFY(!page->sectionTable()->isVisible());
    }

    void submitOpensTheAnalysisOfTheTestJustTaken_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void submitOpensTheAnalysisOfTheTestJustTaken()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        Session::selectedTestTitle = "An earlier test";
        serveAnalysis(app);
        app.backend().onJson("/start-test", testData("start-test.json"));
        app.backend().onJson("/end-test", R"({"success":true,"message":"Submitted"})");
        auto& runner = state<StartTestProveder>();
        // A tick interval of 3,600,000 ms, one hour, keeps the test timer from ticking during the
        // case.
        runner.setTickInterval(3600 * 1000);
        runner.loadStartTestData(501);
        QVERIFY(QTest::qWaitFor([&runner] { return !runner.testList.isEmpty(); }, kRestMs));
        runner.submitAnswerData(501, 7501, 0);
        QVERIFY(QTest::qWaitFor([&app] { return shownAnalysis(app) != nullptr; }, kRestMs));
        SingleTestAnalyze* page = shownAnalysis(app);
        // Only the phone marks the page as opened after a submit. The heading follows the
        // submitted test, not the earlier selectedTestTitle.
        QCOMPARE(page->openedAfterSubmit, device == "Windows" ? 0 : 1);
        QCOMPARE(page->heading()->text(), QString("Full Mock 1 - Analysis"));
        QVERIFY(app.backend().waitFor("/exam-analysis"));
        QCOMPARE(app.backend().last("/exam-analysis").field("id"), QString("501"));
    }

    void phoneBackRulesFollowHowThePageOpened()
    {
        TestApp app;
        Session::deviceType = "Android";
        // Two pages are pushed, built with 0 and with 1; the one built with 1 is on top.
        app.navigator().push(new SingleTestAnalyze(0));
        app.navigator().push(new SingleTestAnalyze(1));
        auto* afterSubmit = app.navigator().topAs<SingleTestAnalyze>();
        // The system back key leaves this page on top, while its own back button replaces it with
        // a TextCategoryScreen flagged backToHome, three pages deep.
        app.navigator().backKey();
        QCOMPARE(app.navigator().top(), static_cast<Page*>(afterSubmit));
        click(afterSubmit->backButton());
        QVERIFY(app.navigator().topAs<TextCategoryScreen>());
        QCOMPARE(app.navigator().topAs<TextCategoryScreen>()->backToHome, 1);
        QCOMPARE(app.navigator().depth(), 3);

        app.navigator().pop();
        app.navigator().pop();
        auto* fromList = app.navigator().topAs<SingleTestAnalyze>();
        QVERIFY(fromList);
        // A page built with 0 goes back to the page below it through its back button.
        app.navigator().push(new SingleTestAnalyze(0));
        click(app.navigator().topAs<SingleTestAnalyze>()->backButton());
        QCOMPARE(app.navigator().top(), static_cast<Page*>(fromList));
    }

    void tabStripSwitchesBetweenOverallSectionsAndTopics_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void tabStripSwitchesBetweenOverallSectionsAndTopics()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        auto& a = state<SingleTestAnalysisProveder>();
        SectionTabStrip* strip = page->tabStrip();
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->sectionChips()->count(), 2);
        QVERIFY(strip->overallChip() && strip->abcButton());

        // The second chip is Reasoning, id 2. Its request must carry exactly these four fields in
        // this order.
        tapChip(strip->sectionChips(), 1);
        QCOMPARE(a.selectedTab, QString("Reasoning"));
        QVERIFY(app.backend().waitFor("/exam_section_analysis"));
        const RecordedRequest section = app.backend().last("/exam_section_analysis");
        QCOMPARE(section.fieldNames(),
                 QStringList({"student_id", "exam_id", "section_id", "api_token"}));
        QCOMPARE(section.field("exam_id"), QString("503"));
        QCOMPARE(section.field("section_id"), QString("2"));
        QTRY_COMPARE(page->sectionTable()->recordCount(), 1);
        QVERIFY(page->sectionTable()->isVisible());
        QVERIFY(!page->testTable()->isVisible());
        QCOMPARE(page->sectionTable()->text(0, 0), QString("Basics"));
        // 87.5 stays as it is on desktop and rounds to 88 on a phone.
        QCOMPARE(cardValues(page),
                 QStringList({"10", "4", device == "Windows" ? "87.5" : "88", "1.00"}));
        // Rows of the section's chart: Medium 2/1/1, Hard 1/2/0 (skipped never below 0).
        QCOMPARE(page->chart()->sets()[0]->at(1), 2.0);
        QCOMPARE(page->chart()->sets()[2]->at(2), 0.0);

        // The filter reloads the rows and the first column follows it.
        page->filterBox()->setCurrentIndex(1);
        Q_EMIT page->filterBox()->activated(1);
        QVERIFY(app.backend().waitFor("/exam_filter_analysis", 2));
        QCOMPARE(app.backend().last("/exam_filter_analysis").field("filter_type"),
                 QString("Topics"));
        QTRY_COMPARE(page->sectionTable()->recordCount(), 1);
        // The first column shows "null" where the filtered rows carry no value for it.
        QCOMPARE(page->sectionTable()->text(0, 0), QString("null"));

        // Going back to Overall reuses the figures already loaded: the request count must not grow
        // once the app settles.
        const int before = app.backend().requests().size();
        click(strip->overallChip());
        QCOMPARE(a.selectedTab, QString("Overall"));
        QVERIFY(page->testTable()->isVisible());
        QCOMPARE(cardValues(page)[0], QString("27"));
        QVERIFY(app.settle());
        QCOMPARE(app.backend().requests().size(), before);

        click(strip->abcButton());
        QCOMPARE(a.selectedTab, QString("ABCAnalysis"));
        QVERIFY(app.backend().waitFor("/abc_analysis"));
        const RecordedRequest topics = app.backend().last("/abc_analysis");
        QCOMPARE(topics.field("exam_id"), QString("503"));
        // All sections: no section is named.
        QVERIFY(!topics.hasField("section_id"));
        QVERIFY(page->abcLetters()->isVisible());
        QVERIFY(page->abcSectionBox()->isVisible());
        QVERIFY(!page->scoreCards()->isVisible());
        QTRY_VERIFY(!page->abcLetters()->shownTopics(0).isEmpty());
        QCOMPARE(page->abcLetters()->shownTopics(0), QStringList({"Averages"}));
        // No section is chosen for topics at first, so the box shows index -1.
        QCOMPARE(page->abcSectionBox()->currentIndex(), -1);

        // A section chosen for the topics asks for its topics and stays shown.
        page->abcSectionBox()->setCurrentIndex(0);
        Q_EMIT page->abcSectionBox()->activated(0);
        QVERIFY(app.backend().waitFor("/abc_analysis", 2));
        QCOMPARE(app.backend().last("/abc_analysis").field("section_id"), QString("1"));
        // The chosen section is remembered as optional 1. Leaving for a section and coming back
        // asks for all sections again, yet the box still reads Quant.
        QCOMPARE(page->selectedAbcSectionId, std::optional<int>(1));
        tapChip(strip->sectionChips(), 0);
        click(strip->abcButton());
        QVERIFY(app.backend().waitFor("/abc_analysis", 3));
        QVERIFY(!app.backend().last("/abc_analysis").hasField("section_id"));
        QCOMPARE(page->abcSectionBox()->currentText(), QString("Quant"));

        // Letters: B opens the moderate list in place of A's; C shows the weak topic without a
        // name as the page writes a missing value.
        QTRY_VERIFY(!a.weakTopics.isEmpty());
        // Header 1 is B; opening it closes A's list, so only one letter's topics show at a time.
        click(page->abcLetters()->header(1));
        QCOMPARE(page->selectedAbcLetter, QString("B"));
        QVERIFY(page->abcLetters()->shownTopics(0).isEmpty());
        QCOMPARE(page->abcLetters()->shownTopics(1), QStringList({"Percentages", "Time and work"}));
        click(page->abcLetters()->header(2));
        QCOMPARE(page->abcLetters()->shownTopics(2), QStringList({"null"}));
        QVERIFY(page->abcLetters()->shownTopics(1).isEmpty());
    }

    // A section is chosen by its name, so two sections of one name look chosen together, as
    // painted; the load asks for the one tapped.
    void sectionsOfOneNameAreChosenTogether_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void sectionsOfOneNameAreChosenTogether()
    {
        QFETCH(QString, device);
        TestApp app;
        // Window sizes are typical of each device type.
        app.root().resize(device == "Windows" ? 1366 : 412, 892);
        Session::deviceType = device;
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        // Ids 1 and 3 share the name Quant, and the page reloads with its current examId to take
        // them.
        QJsonObject reply = QJsonDocument::fromJson(testData("exam-analysis.json")).object();
        reply.insert("sections", QJsonArray{QJsonObject{{"id", 1}, {"section_name", "Quant"}},
                                            QJsonObject{{"id", 2}, {"section_name", "Reasoning"}},
                                            QJsonObject{{"id", 3}, {"section_name", "Quant"}}});
        app.backend().onJson("/exam-analysis", QJsonDocument(reply).toJson());
        auto& analysis = state<SingleTestAnalysisProveder>();
        analysis.loadData(analysis.examId);
        ChipStrip* chips = page->tabStrip()->sectionChips();
        QTRY_COMPARE(chips->count(), 3);
        QTRY_VERIFY(!analysis.isLoading);
        QVERIFY(app.waitForRest());
        // The fill a chip is painted in, beside its name.
        const auto fill = [chips](int index) {
            const QRect chip = chips->chipRect(index);
            return chips->viewport()->grab().toImage().pixelColor(chip.left() + 5,
                                                                  chip.center().y());
        };
        const QColor white(Qt::white);
        QCOMPARE(fill(0), white);

        // Tapping the chip at index 2 (id 3) sets selectedTab to Quant. The request names section
        // 3, both Quant chips paint navy and Reasoning stays white.
        tapChip(chips, 2);
        QCOMPARE(analysis.selectedTab, QString("Quant"));
        QVERIFY(app.backend().waitFor("/exam_section_analysis"));
        QCOMPARE(app.backend().last("/exam_section_analysis").field("section_id"), QString("3"));
        QTRY_COMPARE(fill(2), Theme::brandNavy);
        QCOMPARE(fill(0), Theme::brandNavy);
        QCOMPARE(fill(1), white);
    }

    // A phone shows no scroll bar under the strip: wheel turns over the chips move them, and
    // past the last chip the strip, until the "ABC Analysis" button beyond them can be tapped.
    void wheelTurnsBringTheAbcButtonIntoReachOnAPhone()
    {
        TestApp app;
        app.root().resize(360, 780);
        Session::deviceType = "Android";
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        QVERIFY(app.waitForRest());
        SectionTabStrip* strip = page->tabStrip();
        QPushButton* abc = strip->abcButton();
        // The button is in reach only when its whole rect, mapped into the strip's viewport, lies
        // inside that viewport.
        const auto inReach = [strip, abc] {
            const QRect shown(abc->mapTo(strip->viewport(), QPoint(0, 0)), abc->size());
            return strip->viewport()->rect().contains(shown);
        };
        QVERIFY(!inReach());
        // Up to 50 turns, stopping as soon as the button is in reach.
        for (int turn = 0; turn < 50 && !inReach(); ++turn)
            turnWheel(strip->sectionChips()->viewport());
        QVERIFY(inReach());
        click(abc);
        QVERIFY(app.backend().waitFor("/abc_analysis"));
    }

    void otherTestTypesShowTheWholeTestOnly()
    {
        TestApp app;
        Session::deviceType = "Android";
        // Type 4 shows neither the tab strip nor the letters, only the whole-test table.
        Session::currentTestType = 4;
        SingleTestAnalyze* page = openFromList(app, 4);
        QVERIFY(!page->tabStrip()->isVisible());
        QVERIFY(!page->abcLetters()->isVisible());
        QVERIFY(page->testTable()->isVisible());
    }

    void chartHoldsTheDifficultyRows()
    {
        TestApp app;
        Session::deviceType = "Windows";
        SingleTestAnalyze* page = openFromList(app);
        // The three bar sets hold right, wrong and skipped in that order, one value per difficulty
        // row.
        const auto& rows = state<SingleTestAnalysisProveder>().difficultyRows;
        QCOMPARE(rows.size(), 3);
        const QList<QBarSet*> sets = page->chart()->sets();
        QCOMPARE(sets.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sets[0]->at(i), double(rows[i].right));
            QCOMPARE(sets[1]->at(i), double(rows[i].wrong));
            QCOMPARE(sets[2]->at(i), double(rows[i].skipped));
        }
        // Easy takes its last row: 15 right, 3 wrong, 2 skipped.
        QCOMPARE(sets[0]->at(0), 15.0);
        QCOMPARE(sets[1]->at(0), 3.0);
        QCOMPARE(sets[2]->at(0), 2.0);
        QCOMPARE(sets[0]->color(), QColor(0xDA, 0xF5, 0xF5));
        QCOMPARE(sets[1]->borderColor(), QColor(0xFF, 0x8B, 0xA2));
        QCOMPARE(page->chart()->legendLevels(), QStringList({"Easy", "Medium", "Hard"}));
    }

    // A load empties the rows and sets zero rows before the reply; a chart already on screen
    // keeps its legend in sight through that.
    void legendShowsAfterItsRowsWereEmptied()
    {
        TestApp app;
        Session::deviceType = "Windows";
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        DifficultyChart* chart = page->chart();
        QVERIFY(chart->isVisible());
        const auto legend = [chart] {
            QStringList shown;
            for (const QLabel* label : chart->findChildren<QLabel*>()) {
                if (label->isVisible() && label != chart->titleLabel())
                    shown << QString("%1 %2,%3").arg(label->text()).arg(label->x()).arg(label->y());
            }
            shown.sort();
            return shown;
        };
        const QStringList before = legend();
        // Twelve visible labels besides the title make up the legend, each recorded with its text
        // and position.
        QCOMPARE(before.size(), 12);
        const QList<DifficultChartData> rows = state<SingleTestAnalysisProveder>().difficultyRows;
        // Empty rows, then zero rows, then the real rows follow the sequence a load goes through.
        // The sorted text-and-position list must come back unchanged, polled because layout may
        // settle later.
        chart->setRows({});
        chart->setRows(DifficultChartData::zeroRows());
        chart->setRows(rows);
        QTRY_COMPARE(legend(), before);
    }

    void timeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0 : 0 : 0 ";
        QTest::newRow("59") << 59 << "0 : 0 : 59 ";
        QTest::newRow("3600") << 3600 << "1 : 0 : 0 ";
        // 3725 seconds is 1 hour (3600), 2 minutes (120) and 5 seconds, each unpadded.
        QTest::newRow("3725") << 3725 << "1 : 2 : 5 ";
    }
    void timeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(SingleTestAnalyze::formatSecondsToHoursMinutes(seconds), text);
    }

    // A tapped letter shows its topics whole at once, also when the row of letters keeps its
    // height because the list that opens is as long as the one that closes.
    void aTappedLetterShowsItsTopicsWhole()
    {
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = "Windows";
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        // Three topics each above the strong limit, between the limits and below the weak one.
        QJsonArray rows;
        // With strong 1.0 and weak 0.5, 3.0 lies above, 0.75 between and 0.2 below. Each group's
        // index is its letter's index, which the loop below relies on.
        const QList<QPair<double, QStringList>> letters = {
            {3.0, {"Percentages", "Profit and loss", "Simple interest"}},
            {0.75, {"Time and work", "Number series", "Data sufficiency"}},
            {0.2, {"Seating arrangement", "Blood relations", "Syllogism"}}};
        for (const auto& [marksPerMinute, names] : letters) {
            for (const QString& name : names)
                rows.append(QJsonObject{{"question__topic__topic_name", name},
                                        {"question__sub_section__strong", "1.0"},
                                        {"question__sub_section__weak", "0.5"},
                                        {"marks_per_minute", marksPerMinute}});
        }
        app.backend().onJson(
            "/abc_analysis",
            QJsonDocument(QJsonObject{{"status", "Success"}, {"topic_statistics", rows}}).toJson());
        click(page->tabStrip()->abcButton());
        QTRY_COMPARE(page->abcLetters()->shownTopics(0).size(), 3);
        // unreadableTexts lists faults, so an empty list means every painted topic reads whole.
        QTRY_COMPARE(unreadableTexts(page->abcLetters()), QStringList());
        for (int letter : {1, 2}) {
            click(page->abcLetters()->header(letter));
            QCOMPARE(page->abcLetters()->shownTopics(letter), letters[letter].second);
            QTRY_COMPARE(unreadableTexts(page->abcLetters()), QStringList());
        }
    }

    // Rows come from the shared helper, which fills the device, width and height columns.
    void rendersWithoutClipping_data() { addWindowSizeRows(); }
    void rendersWithoutClipping()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, height);
        TestApp app;
        app.root().resize(width, height);
        Session::deviceType = device;
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        // A long test name must not widen the page.
        Session::selectedTestTitle = QString("A very long full mock title ").repeated(6);
        state<SingleTestAnalysisProveder>().notifyListeners();
        QVERIFY(app.waitForRest());
        QVERIFY(page->width() <= width);
        for (QWidget* w : {static_cast<QWidget*>(page->viewSolutionButton()),
                           static_cast<QWidget*>(page->testTable())}) {
            QVERIFY2(w->isVisible(), w->metaObject()->className());
            QVERIFY2(whole(w, page), w->metaObject()->className());
        }
        // The button must be at least as wide as its size hint, so its label is not cut.
        QVERIFY(page->viewSolutionButton()->width() >=
                page->viewSolutionButton()->sizeHint().width());
        for (ScoreCard* card : page->scoreCards()->cards()) {
            QVERIFY(whole(card, page));
            QVERIFY2(card->valueLabel()->width() >= card->valueLabel()->sizeHint().width(),
                     qPrintable(card->label()));
        }
        QVERIFY(whole(page->chart(), page));
        // "Right", "Wrong" and "Skip" stand for the hidden level axis: each under its column.
        auto& analysis = state<SingleTestAnalysisProveder>();
        // Gives each row distinct counts, so a misplaced word shows: row 0 gets 12/4/2, row 1 gets
        // 9/5/4 and row 2 gets 6/6/6.
        for (int i = 0; i < analysis.difficultyRows.size(); ++i) {
            analysis.difficultyRows[i].right = 12 - 3 * i;
            analysis.difficultyRows[i].wrong = 4 + i;
            analysis.difficultyRows[i].skipped = 2 + 2 * i;
        }
        analysis.notifyListeners();
        QTRY_COMPARE(misplacedDifficultyWords(page->chart()), QStringList());
        tapChip(page->tabStrip()->sectionChips(), 0);
        QTRY_COMPARE(page->sectionTable()->recordCount(), 1);
        QVERIFY(whole(page->sectionTable(), page));
        QVERIFY(page->filterBox()->isVisible());
        const QImage shot = page->grab().toImage();
        QVERIFY(!shot.isNull());
    }

    // A section's statistics table as the student sees it: every cell painted whole in its own
    // cell once the table is scrolled to it, the filter drop-down wide enough for "Subsection"
    // and "Topics"; on a phone the grid is as wide as the window above 600 and 2.6 times as wide
    // up to 600, and only its own strip scrolls sideways, never the page.
    void sectionTableShowsEveryCell_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("tableWidth");
        // A width of 0 skips the table-width check. Phone widths follow 2.6 times the window up to
        // 600 (360 gives 936, 412 gives 1071.2 truncated to 1071, 600 gives 1560) and the window
        // itself above it (601).
        QTest::newRow("desktop 1366") << "Windows" << QSize(1366, 768) << 0;
        QTest::newRow("desktop 1920") << "Windows" << QSize(1920, 1080) << 0;
        QTest::newRow("phone 360") << "Android" << QSize(360, 780) << 936;
        QTest::newRow("phone 412") << "Android" << QSize(412, 900) << 1071;
        QTest::newRow("phone 600") << "Android" << QSize(600, 900) << 1560;
        QTest::newRow("phone 601") << "Android" << QSize(601, 900) << 601;
    }
    void sectionTableShowsEveryCell()
    {
        QFETCH(QString, device);
        QFETCH(QSize, window);
        QFETCH(int, tableWidth);
        TestApp app;
        app.root().resize(window);
        Session::deviceType = device;
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        tapChip(page->tabStrip()->sectionChips(), 0);
        StatisticsTable* table = page->sectionTable();
        QTRY_COMPARE(table->recordCount(), 1);
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        if (tableWidth > 0)
            QCOMPARE(table->tableWidth(), tableWidth);
        // The page's content is exactly as wide as its viewport, so only the table's own strip can
        // scroll sideways.
        QCOMPARE(page->body()->widget()->width(), page->body()->viewport()->width());
        const QStringList faults = unreadableCells(table);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The chosen chip is painted in the type of the chips beside it, however often the tab
    // changes and the keyboard comes and goes: the desktop strip's chips are bold.
    void chosenOverallChipKeepsTheChipsType()
    {
        // With the application's style sheet, as the client runs.
        Theme::apply(*qApp);
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = "Windows";
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        app.root().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.root()));
        SectionTabStrip* strip = page->tabStrip();
        // Describes the first text run painted in w by pixel size and weight, or gives an empty
        // string when nothing was painted.
        auto typeOf = [](QWidget* w) {
            const QList<TextRecorder::Run> runs = paintedRuns(w);
            return runs.isEmpty() ? QString()
                                  : QStringLiteral("%1 px, weight %2")
                                        .arg(runs.first().font.pixelSize())
                                        .arg(runs.first().font.weight());
        };
        const QString chips = typeOf(strip->sectionChips()->viewport());
        QVERIFY(!chips.isEmpty());
        // Two rounds check the chosen Overall chip after focus, after a section is chosen, and
        // again after returning to Overall.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(typeOf(strip->overallChip()), chips);
            strip->overallChip()->setFocus(Qt::TabFocusReason);
            QCOMPARE(typeOf(strip->overallChip()), chips);
            tapChip(strip->sectionChips(), 0);
            QCOMPARE(typeOf(strip->overallChip()), chips);
            click(strip->overallChip());
        }
    }

    // On the ABC tab the letters keep their place when the page begins to scroll under a long
    // list of topics, and when it stops again: the page's scroll bar keeps its room.
    void abcTabKeepsItsPlaceWhenThePageScrolls()
    {
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = "Windows";
        Session::currentTestType = 5;
        SingleTestAnalyze* page = openFromList(app);
        QVERIFY(page);
        // Thirty strong topics and no moderate one.
        QJsonArray rows;
        // All thirty at 3.0 marks per minute are strong, so they fall under A and B stays empty.
        for (int i = 0; i < 30; ++i)
            rows.append(QJsonObject{{"question__topic__topic_name", QString("Topic %1").arg(i)},
                                    {"question__sub_section__strong", "1.0"},
                                    {"question__sub_section__weak", "0.5"},
                                    {"marks_per_minute", 3.0}});
        app.backend().onJson(
            "/abc_analysis",
            QJsonDocument(QJsonObject{{"status", "Success"}, {"topic_statistics", rows}}).toJson());
        click(page->tabStrip()->abcButton());
        QTRY_COMPARE(page->abcLetters()->shownTopics(0).size(), 30);
        QVERIFY(app.waitForRest());
        auto* scroll = page->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        // Records the letters' x within the page and their width, both of which must survive the
        // scroll bar coming and going.
        auto across = [page] {
            return QPair<int, int>(page->abcLetters()->mapTo(page, QPoint(0, 0)).x(),
                                   page->abcLetters()->width());
        };
        const QPair<int, int> scrolling = across();
        // Opening the empty B list shortens the page until its scroll bar hides, and the letters
        // must not shift.
        click(page->abcLetters()->header(1));
        QVERIFY(app.waitForRest());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QCOMPARE(across(), scrolling);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because Q_OBJECT classes are declared in
// this .cpp.
QTEST_MAIN(TestSingleTestAnalyze)
#include "tst_singletestanalyze.moc"
