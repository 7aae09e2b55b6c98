/*
 * Builds fake server replies with very many rows or very long text, opens the client page that
 * reads each one, and checks that the page builds only a bounded number of row widgets, elides
 * long text and keeps its thread responsive. Each Scenario holds three steps that run in order.
 * The script step registers canned JSON on the test backend. The open step sets Session fields,
 * starts the provider load, pushes the page and waits until the reply is read. The check step
 * inspects the page that open returned. run drives the three under one StallWatch, then scrolls
 * and resizes the page under a second one.
 */
#include "support/HostileReplies.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/BlogScreen.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/ExamQuestionAnswerDesktop.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "MyApp.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/BlogListProvider.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/GetCartProvider.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/Blogs/BlogSheet.h"
#include "Screens/Blogs/BlogWidgets.h"
#include "Screens/Catalogue/SectionRow.h"
#include "Screens/Catalogue/TestCard.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/ExamQuestionsAnswerMobile.h"
#include "Screens/LearnScreen.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/Notifications/NotificationRow.h"
#include "Screens/NotificationScreen.h"
#include "Screens/Review/ReviewQuestionView.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/Start/NewUpdateDialog.h"
#include "Screens/TestQuestions.h"
#include "Screens/TestSeriesScreen.h"
#include "Session/Session.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/CardGrid.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/HtmlView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/SideSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <ctime>
#include <functional>
#include <limits>

namespace Hostile {

// Returns the calling thread's processor time in milliseconds, so time spent waiting for the
// scheduler is not counted. The nanosecond part is truncated: 2 s and 999999999 ns gives 2999.
qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

namespace {
// The longest the client's thread may work without coming back to its event loop, on the
// thread's processor time: time spent waiting for a turn on a busy machine is not counted. A
// loaded machine still makes each step slower (shared caches and cores, a lower clock), so the
// bound is a multiple of a fixed piece of work measured the same way at the start of the run (the
// fastest of three tries), and never less than 1.5 s. Under the sanitizers, on a shared 8-core
// machine at loads of 7 to 20, the piece took 60 to 110 ms (a bound of 2.1 to 3.7 s) and the
// slowest row stayed under 1 s. The faults these tests guard against held the thread for 5 s to
// minutes on a plain build, many times that under the sanitizers.
constexpr qint64 kStallFloorMs = 1500;
// Multiplies the reference time. A 40 ms reference gives 1400 ms, which is under the floor, so
// 1500 ms is used instead.
constexpr int kStallFactor = 35;

// Lays out the same HTML at three widths per try and returns the fastest of three tries, so a
// one-off slowdown during one try does not inflate the bound.
qint64 referenceWorkMs()
{
    // The text is built before any timing starts, so string building is not part of the measured
    // work.
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("<p>Paragraph %1 of the reference text, with <b>some</b> words "
                               "in it, laid out at a fixed width.</p>")
                    .arg(i);
    // Starts at the largest value so the first try always becomes the minimum.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const qint64 start = threadCpuMs();
        for (int width : {300, 500, 700}) {
            // A fresh document for each width makes every pass parse the HTML and lay it out from
            // scratch, so the three passes cost about the same.
            QTextDocument document;
            document.setHtml(text);
            // Asking for the size after setting the width forces a layout at that width; the size
            // itself is discarded.
            document.setTextWidth(width);
            (void)document.size();
        }
        fastest = std::min(fastest, threadCpuMs() - start);
    }
    return fastest;
}
} // namespace

// The bound is computed on the first call only and cached in a function-local static, which C++
// initialises once even with concurrent callers. Every later StallWatch therefore shares one
// measurement, and the log line appears once per process.
qint64 stallBoundMs()
{
    static const qint64 bound = [] {
        const qint64 reference = referenceWorkMs();
        // The floor wins for small references, and the multiple wins for large ones: 100 ms gives
        // 3500 ms.
        const qint64 chosen = std::max(kStallFloorMs, reference * kStallFactor);
        qInfo("stall bound %lld ms (reference work %lld ms)", chosen, reference);
        return chosen;
    }();
    return bound;
}

// Serialises compactly. Any value that is not an array goes through toObject, so a non-object
// scalar is written as an empty object.
QByteArray json(const QJsonValue& value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

namespace {
// Calls row once per index from 0 to count - 1 and collects the results; a count of zero or less
// yields an empty array.
QJsonArray rows(int count, const std::function<QJsonObject(int)>& row)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(row(i));
    return out;
}
} // namespace

// Every field is fixed except the id (1000 + i) and the title. is_end is 1 for indexes 0, 3, 6 and
// so on, and null for the rest, so a list mixes both kinds.
QJsonObject test(int i, const QString& title)
{
    return {{"id", 1000 + i},
            {"mock_title", title},
            {"mock_duration", "60"},
            {"total_questions", 100},
            {"total_marks", 200},
            {"test_date", "2024-01-05T10:00:00Z"},
            {"is_end", i % 3 == 0 ? QJsonValue(1) : QJsonValue(QJsonValue::Null)},
            {"attempted_at", "2024-03-15T10:00:00Z"},
            {"marks", 142},
            {"marks_per_minute", 3.456},
            {"percentile", 87.5},
            {"rank", 12}};
}

namespace {
// A test's figures as both analyses list them.
QJsonObject testFigures(int i, const QString& title)
{
    // Only the id (100 + i) and the title vary, so checks can tell rows apart by title alone.
    return {{"mock_test__id", 100 + i},
            {"mock_test__mock_title", title},
            {"total_question", 100},
            {"attempted", 80},
            {"right", 60},
            {"wrong", 20},
            {"marks", 160},
            {"time_taken", 3725},
            {"marks_per_minute", 2.9},
            {"right_accuracy", 75.0},
            {"percentile", 85}};
}

// An empty name gives one-based labels, so index 0 becomes "Name 1". Any other name is used for
// every row unchanged, which lets checks find the last row as "Name count".
QString numbered(const QString& name, int i)
{
    return name.isEmpty() ? QStringLiteral("Name %1").arg(i + 1) : name;
}
} // namespace

// Builds the body of a refused request: success false with the given message.
QByteArray refusal(const QString& message)
{
    return json(QJsonObject{{"success", false}, {"message", message}});
}

// Fails unless the widget is an ElidedLabel that paints between 1 and `lines` lines and ends its
// last line with an ellipsis. Each painted line must fit the label's content width. The tooltip
// carrying the full text must be present but shorter than eight times kToolTipCharacters, so the
// whole long text never reaches it.
void verifyBounded(const QLabel* shown, int lines)
{
    auto* label = qobject_cast<const ElidedLabel*>(shown);
    // A failing QVERIFY here returns only from this helper, and the caller's own lambda keeps
    // going. run catches this through QTest::currentTestFailed.
    QVERIFY2(label, shown ? qPrintable(shown->objectName()) : "no label");
    const QStringList painted = label->shownLines();
    QVERIFY2(!painted.isEmpty() && painted.size() <= lines, qPrintable(painted.join('|')));
    // last() is reached only when the check above passed, so the list is known to be non-empty.
    QVERIFY(painted.last().endsWith(QChar(0x2026)));
    for (const QString& line : painted)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width());
    const QString tip = label->elisionToolTip();
    QVERIFY(!tip.isEmpty());
    QVERIFY(tip.size() < 8 * ElidedLabel::kToolTipCharacters);
}

namespace {
// Scrolls a page's scroll areas from top to bottom in a few steps.
void scrollThrough(QWidget* page)
{
    // The cart scenario opens no page and passes null here.
    if (!page)
        return;
    // Covers every scroll area in the page, nested ones included.
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        for (int step = 0; step <= 10; ++step) {
            // Visits 11 positions from top to bottom. A maximum of 5000 gives 0, 500, ... 5000.
            // Events are processed after each step so lazily built rows are created while the
            // stall watch is running.
            bar->setValue(bar->maximum() * step / 10);
            QCoreApplication::processEvents();
        }
    }
}
} // namespace

// qWaitFor keeps processing events while it polls. A timeout only logs a warning, and the check
// step then reports what did not appear.
void waitUntilRead(const std::function<bool()>& read)
{
    if (!QTest::qWaitFor(read, 20000))
        qWarning("the reply was not read within 20 s");
}

// --- The roads to the pages ---------------------------------------------------------------

Scenario examCategories(int count, const QString& name)
{
    // The scenario's three steps are script, open and check.
    return {
        [=](TestApp& app) {
            // Registers count categories, named with numbered.
            app.backend().onJson(
                "/getExam", json(rows(count, [&](int i) {
                    return QJsonObject{{"id", i + 1}, {"exam_category_name", numbered(name, i)}};
                })));
        },
        [](TestApp& app) -> QWidget* {
            // The provider load starts before the page is pushed, and the page then shows whatever
            // the provider holds.
            state<AllTestListProveder>().loadGetExamData(4);
            auto* page = push(app, new GetExamScreen);
            // The grid becomes visible once the categories have been read.
            waitUntilRead([&] { return page->grid()->isVisible(); });
            return page;
        },
        [=](TestApp&, QWidget* shown) {
            auto* page = static_cast<GetExamScreen*>(shown);
            // The grid must report every category while building fewer tile widgets than kFewRows.
            QCOMPARE(page->grid()->count(), count);
            QVERIFY(page->grid()->tiles().size() < kFewRows);
            // Scrolling to the last tile has to build it on demand, and this must yield a widget.
            QWidget* last = page->grid()->scrollToTile(count - 1);
            QVERIFY(last);
            auto* label = last->findChild<QLabel*>("categoryName");
            // Numbered names are short and are compared exactly; a given name is expected to be
            // long and elided to two lines.
            if (name.isEmpty())
                QCOMPARE(label->text(), QStringLiteral("Name %1").arg(count));
            else
                verifyBounded(label, 2);
        }};
}

Scenario testSections(int count)
{
    return {[=](TestApp& app) {
                // The sections arrive under a "mocks" key, and each section claims four tests.
                app.backend().onJson("/mock-section",
                                     json(QJsonObject{{"mocks", rows(count, [](int i) {
                                                           return QJsonObject{
                                                               {"id", i + 1},
                                                               {"section_name", numbered({}, i)},
                                                               {"total_tests", 4}};
                                                       })}}));
            },
            [=](TestApp& app) -> QWidget* {
                // Session::deviceType selects the layout the page builds, and the phone layout is
                // used here.
                Session::deviceType = "Android";
                state<TestSeriesProveder>().loadMockSectionsList(2, 11);
                auto* page = push(app, new TestSeriesScreen("Sectional Mocks"));
                // The page is returned only after the provider holds every section.
                waitUntilRead([&] { return state<TestSeriesProveder>().sections.size() == count; });
                return page;
            },
            [](TestApp&, QWidget* shown) {
                auto* page = static_cast<TestSeriesScreen*>(shown);
                // Rows may be built after the provider finishes, so this polls until the first
                // appears.
                QTRY_VERIFY(!page->rows().isEmpty());
                QVERIFY(page->rows().size() < kFewRows);
            }};
}

Scenario testList(bool desktop, int type, int count, const QString& title)
{
    // Type 1 sends count subsections, each with its own array of one test. Other types send one
    // flat list of count tests titled from `title`.
    return {[=](TestApp& app) {
                QJsonObject reply{{"subsections", QJsonArray()}};
                if (type == 1) {
                    reply["subsections"] = rows(count, [](int i) {
                        return QJsonObject{{"sub_section_name", numbered({}, i)}};
                    });
                    QJsonArray mocks;
                    for (int i = 0; i < count; ++i)
                        mocks.append(QJsonArray{test(i, numbered({}, i))});
                    reply["mocks"] = mocks;
                } else {
                    reply["mocks"] =
                        rows(count, [&](int i) { return test(i, numbered(title, i)); });
                }
                app.backend().onJson("/section-tests", json(reply));
            },
            [=](TestApp& app) -> QWidget* {
                Session::deviceType = desktop ? "Windows" : "Android";
                state<AllTestListProveder>().loadSectionTestList(type, "Full Mock", 0, 11);
                // Casting to Page* gives both branches of the conditional a common pointer type.
                QWidget* page = desktop ? static_cast<Page*>(push(app, new AllTestScreen))
                                        : push(app, new MobileAllTestScreen("Full Mocks"));
                // Waits for the provider to finish loading, whatever it received.
                waitUntilRead([] { return !state<AllTestListProveder>().isLoading; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                // Both layouts expose the same TestListBody, so the checks that follow are shared.
                TestListBody* body = desktop ? static_cast<AllTestScreen*>(shown)->body()
                                             : static_cast<MobileAllTestScreen*>(shown)->body();
                // Cards may be built after loading ends, and at least one must appear.
                QTRY_VERIFY(!body->cards().isEmpty());
                QVERIFY(body->cards().size() < kFewRows);
                // With subsections, each becomes a chip, and the checks expect exactly one card.
                if (type == 1) {
                    QCOMPARE(body->chipStrip()->count(), count);
                    QCOMPARE(body->cardCount(), 1);
                } else if (!title.isEmpty()) {
                    // A long title must be elided on the first card to the card's title line
                    // limit.
                    verifyBounded(body->cards().at(0)->titleLabel(), TestCard::kTitleLines);
                } else {
                    // With numbered titles, every test is counted and the last card can be reached
                    // by scrolling, showing "Name count".
                    QCOMPARE(body->cardCount(), count);
                    QCOMPARE(body->scrollToCard(count - 1)->titleLabel()->text(),
                             QStringLiteral("Name %1").arg(count));
                }
            }};
}

Scenario blogCategories(int count, const QString& name)
{
    // The blog list reply is empty, so only the category chips carry load.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/blog_category", json(rows(count, [&](int i) {
                        return QJsonObject{{"id", i + 1}, {"category_name", numbered(name, i)}};
                    })));
                app.backend().onJson("/blogs/", "[]");
            },
            [=](TestApp& app) -> QWidget* {
                // This is the desktop layout.
                Session::deviceType = "Windows";
                auto& blogs = state<BlogListProvider>();
                blogs.loadBlogCategory();
                // Both loads start before the page is pushed.
                blogs.loadBlogDetails(1, true);
                auto* page = push(app, new BlogScreen);
                // The page is ready once every category has been read.
                waitUntilRead([&] { return blogs.categoryList.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                auto* page = static_cast<BlogScreen*>(shown);
                QTRY_COMPARE(page->chips()->count(), count);
                // Even with many or long categories, the chip strip must stay shorter than the
                // window.
                QVERIFY(page->chips()->height() < page->window()->height());
                const QRect chip = page->chips()->chipRect(0);
                // The first chip must be narrower than the strip and at least one text line tall,
                // so a long name is neither allowed to widen the strip nor collapsed to nothing.
                QVERIFY(chip.width() < page->chips()->width());
                QVERIFY(chip.height() >= page->chips()->fontMetrics().height());
                // The last chip keeps its name, which shows that all count chips are addressable.
                QCOMPARE(page->chips()->name(count - 1), numbered(name, count - 1));
            }};
}

Scenario overallAnalysis(bool desktop, int count, const QString& title)
{
    // The exam list holds one category. In both the test table and the section list, only the
    // first entry gets `title`, and the others are numbered.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/getExam",
                    json(QJsonArray{QJsonObject{{"id", 1}, {"exam_category_name", "Bank"}}}));
                app.backend().onJson(
                    "/analysis",
                    json(QJsonObject{{"status", "Success"},
                                     {"exam_wise_stats", rows(count,
                                                              [&](int i) {
                                                                  return testFigures(
                                                                      i, i == 0 ? numbered(title, i)
                                                                                : numbered({}, i));
                                                              })},
                                     {"sections", rows(count,
                                                       [&](int i) {
                                                           return QJsonObject{
                                                               {"id", i + 1},
                                                               {"section_name",
                                                                i == 0 ? numbered(title, i)
                                                                       : numbered({}, i)}};
                                                       })},
                                     {"difficulty_wise_statistics", QJsonArray()}}));
            },
            [=](TestApp& app) -> QWidget* {
                // The same provider feeds both layouts, and the device type picks which page is
                // pushed.
                Session::deviceType = desktop ? "Windows" : "Android";
                auto& analysis = state<AllAnalysisProvider>();
                analysis.loadGetExamData();
                QWidget* page = desktop ? static_cast<Page*>(push(app, new DesktopAnalyzeScreen))
                                        : push(app, new AnalyzeScreen);
                // Waits both for loading to end and for every test row to be present.
                waitUntilRead(
                    [&] { return !analysis.isLoading && analysis.examWiseStats.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                // Both pages embed an OverallAnalysisView, so the checks are shared.
                OverallAnalysisView* view = desktop
                                                ? static_cast<DesktopAnalyzeScreen*>(shown)->view()
                                                : static_cast<AnalyzeScreen*>(shown)->view();
                // Below kFewestTests the view shows its few-tests panel instead of data, and
                // nothing more is checked.
                if (count < OverallAnalysisView::kFewestTests) {
                    QTRY_VERIFY(view->fewTestsView()->isVisible());
                    return;
                }
                QTRY_VERIFY(view->dataView()->isVisible());
                QCOMPARE(view->testTable()->recordCount(), count);
                // Column 1 holds the test title. Row 0 carries the given title, and the last row
                // carries "Name count".
                QCOMPARE(view->testTable()->text(0, 1), numbered(title, 0));
                QCOMPARE(view->testTable()->text(count - 1, 1), numbered({}, count - 1));
                // Every section becomes a chip in the tab strip.
                QCOMPARE(view->tabStrip()->sectionChips()->count(), count);
            }};
}

Scenario oneTestAnalysis(bool desktop, int count, const QString& title)
{
    // All figures are numbered. The long text enters only through the selected test title, which
    // the page shows as its heading.
    return {
        [=](TestApp& app) {
            app.backend().onJson(
                "/exam-analysis",
                json(QJsonObject{
                    {"status", "Success"},
                    {"exam_wise_stats", rows(count, [](int i) { return testFigures(i, {}); })},
                    {"sections",
                     rows(count,
                          [](int i) {
                              return QJsonObject{{"id", i + 1}, {"section_name", numbered({}, i)}};
                          })},
                    {"difficulty_wise_statistics", QJsonArray()}}));
        },
        [=](TestApp& app) -> QWidget* {
            // These Session fields are read by the page and the provider when they load.
            Session::deviceType = desktop ? "Windows" : "Android";
            Session::currentTestType = 5;
            Session::selectedTestTitle = title;
            auto& analysis = state<SingleTestAnalysisProveder>();
            analysis.loadData(501);
            auto* page = push(app, new SingleTestAnalyze(0));
            // The page is ready when loading ends with all sections read.
            waitUntilRead([&] { return !analysis.isLoading && analysis.sections.size() == count; });
            return page;
        },
        [=](TestApp&, QWidget* shown) {
            auto* page = static_cast<SingleTestAnalyze*>(shown);
            // The table must hold one record per test row.
            QTRY_COMPARE(page->testTable()->recordCount(), count);
            // Only titles over 1000 characters are checked for elision: two lines on desktop and
            // one on the phone.
            if (title.size() > 1000)
                verifyBounded(page->heading(), desktop ? 2 : 1);
        }};
}

Scenario review(bool desktop, int count)
{
    // Questions alternate between answered correctly and answered wrongly, and the result counts
    // half of each.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/exam_question_answer",
                    json(QJsonObject{
                        {"status", "Success"},
                        {"question_answers",
                         rows(count,
                              [](int i) {
                                  return QJsonObject{
                                      {"question__id", i + 1},
                                      {"question__question",
                                       QStringLiteral("<p>Question %1</p>").arg(i + 1)},
                                      {"question__correct_answer", "2"},
                                      {"question__options", R"(["<p>1</p>","<p>2</p>"])"},
                                      {"answer_id", i % 2 ? "2" : "1"},
                                      {"is_right", i % 2},
                                      {"question__question_type", "mcq"},
                                      {"time_taken", 30}};
                              })},
                        {"result", QJsonArray{QJsonObject{{"right_answered", count / 2},
                                                          {"wrong_answered", count / 2}}}}}));
            },
            [=](TestApp& app) -> QWidget* {
                Session::deviceType = desktop ? "Windows" : "Android";
                // currentTestType is set before loading, as in the other review scenario.
                Session::currentTestType = 4;
                auto& answers = state<ExamQuestionAnswerProveder>();
                answers.loadData(501, 0);
                // Both pages take the section list held by the single-test analysis provider.
                auto& sections = state<SingleTestAnalysisProveder>().sections;
                QWidget* page =
                    desktop ? static_cast<Page*>(push(app, new ExamQuestionAnswerDesktop(sections)))
                            : push(app, new ExamQuestionsAnswerMobile(sections));
                // Ready once every question and answer has been read.
                waitUntilRead([&] { return answers.questionAnswers.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                // Both layouts are used through ReviewPage, so the same calls work on either.
                auto* page = static_cast<ReviewPage*>(shown);
                // Tapping the last question must show it: with count 500, the view reads "Question
                // 500".
                page->tapQuestion(count - 1);
                QTRY_COMPARE(page->questionView()->question()->plainText().trimmed(),
                             QStringLiteral("Question %1").arg(count));
            }};
}

Scenario liveLectures(int count)
{
    // The subject list is empty, so only the live lectures carry load.
    return {[=](TestApp& app) {
                app.backend().onJson("/get-subjects", "[]");
                app.backend().onJson("/live_lectures",
                                     json(QJsonObject{{"data", rows(count, [](int i) {
                                                           return QJsonObject{
                                                               {"id", i + 1},
                                                               {"title", numbered({}, i)},
                                                               {"url", "https://meet.example/x"},
                                                               {"lacture_date", "2025-03-01"},
                                                               {"start_time", "10:00:00"}};
                                                       })}}));
            },
            [=](TestApp& app) -> QWidget* {
                Session::deviceType = "Android";
                // Opens the learn page on its first tab.
                Session::learnInitialTab = 0;
                auto& lectures = state<LectureProveder>();
                lectures.loadSubjectData();
                lectures.loadLiveLecturesData();
                auto* page = push(app, new LearnScreen);
                // Both loads start before the page is pushed, and the page is ready when every
                // lecture has been read.
                waitUntilRead([&] { return lectures.liveLectures.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                auto* page = static_cast<LearnScreen*>(shown);
                // The upcoming list counts every lecture but builds fewer rows than kFewRows.
                QTRY_COMPARE(page->upcomingList()->count(), count);
                QVERIFY(page->upcomingList()->madeRows().size() < kFewRows);
            }};
}

Scenario cart(int count)
{
    // Every cart item costs 999.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/get-cart", json(rows(count, [](int i) {
                        return QJsonObject{{"id", i + 1},
                                           {"course_id", i + 1},
                                           {"full_price", 999},
                                           {"course", QJsonObject{{"id", i + 1},
                                                                  {"course_name", numbered({}, i)},
                                                                  {"full_price", "999"}}}};
                    })));
            },
            [=](TestApp&) -> QWidget* {
                // No page is opened. The provider alone is loaded, and open returns null, so run's
                // scrolling finds nothing to scroll.
                auto& cart = state<GetCartProvider>();
                cart.loadCartDetails();
                waitUntilRead([&] { return cart.cartList.size() == count; });
                return nullptr;
            },
            [=](TestApp&, QWidget*) {
                // The subtotal must sum every item: three items give 2997.0.
                QTRY_COMPARE(state<GetCartProvider>().subtotal, 999.0 * count);
            }};
}

Scenario notifications(const QString& message)
{
    // A single notification whose message carries the long text.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/notifications",
                    json(QJsonArray{QJsonObject{
                        {"id", 1}, {"message", message}, {"created_at", "2024-01-05T09:37:00Z"}}}));
            },
            [](TestApp& app) -> QWidget* {
                Session::deviceType = "Windows";
                state<NotificationsListProvider>().loadNotificationsList();
                auto* page = push(app, new NotificationScreen);
                // Ready once loading ends, whatever the reply held.
                waitUntilRead([] { return !state<NotificationsListProvider>().isLoading; });
                return page;
            },
            [](TestApp&, QWidget* shown) {
                auto* page = static_cast<NotificationScreen*>(shown);
                QTRY_COMPARE(page->list()->count(), 1);
                // The row is built on demand by scrolling to it, and it must be a NotificationRow.
                auto* row = qobject_cast<NotificationRow*>(page->list()->scrollToRow(0));
                QVERIFY(row);
                verifyBounded(row->findChild<QLabel*>("notificationMessage"),
                              NotificationRow::kMessageLines);
            }};
}

Scenario updateDialog(const QString& text)
{
    // An update entry carrying the long text; open waits for the dialog this reply makes the
    // provider show.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/app-update",
                    json(QJsonObject{{"status", "error"},
                                     {"update", QJsonArray{QJsonObject{
                                                    {"text_msg", text},
                                                    {"priority", "Normal"},
                                                    {"app_url", "https://example.com/app"}}}}}));
            },
            [](TestApp& app) -> QWidget* {
                Session::deviceType = "Android";
                state<HomeScreenProvider>().updateDetails();
                // No page is pushed here. Open waits until the update dialog is on top of the
                // navigator and returns it.
                waitUntilRead([&] { return app.navigator().topAs<NewUpdateDialog>(); });
                return app.navigator().top();
            },
            [](TestApp&, QWidget* shown) {
                auto* dialog = qobject_cast<NewUpdateDialog*>(shown);
                QVERIFY(dialog);
                // The long message must be elided to the dialog's line limit while the update
                // button stays visible.
                verifyBounded(dialog->messageLabel(), NewUpdateDialog::kMessageLines);
                QVERIFY(dialog->updateButton()->isVisible());
            }};
}

// Starts from the start-test.json test data and replaces the first question's text. When an option
// is given, the options become a JSON string of three entries with the given one in the middle.
// Every answer is marked unattempted.
QByteArray startReply(const QString& question, const QString& option)
{
    QJsonObject reply = QJsonDocument::fromJson(testData("start-test.json")).object();
    QJsonArray questions = reply["questions"].toArray();
    QJsonObject first = questions[0].toObject();
    first["question"] = question;
    if (!option.isEmpty())
        first["options"] = QString::fromUtf8(json(QJsonArray{"<p>3</p>", option, "<p>5</p>"}));
    questions[0] = first;
    reply["questions"] = questions;
    QJsonArray answers = reply["answers"].toArray();
    // Assigning through QJsonValueRef writes into the local array, which is then stored back into
    // the reply.
    for (QJsonValueRef answer : answers) {
        QJsonObject record = answer.toObject();
        record["attempted"] = 0;
        answer = record;
    }
    reply["answers"] = answers;
    return json(reply);
}

namespace {
// Loads the test through the provider and waits until the navigator shows the question page.
// Returns null if it never appears.
QuestionsPage* openPhoneRunner(TestApp& app)
{
    Session::deviceType = "Android";
    auto& session = state<StartTestProveder>();
    // An hour-long tick keeps the timer from firing while the test runs.
    session.setTickInterval(3600 * 1000);
    session.loadStartTestData(501);
    waitUntilRead([&] { return app.navigator().topAs<QuestionsPage>(); });
    return app.navigator().topAs<QuestionsPage>();
}
} // namespace

namespace {
// The text shown ends in `shownEnd`, on a view that takes room.
void verifyShown(const HtmlView* view, const QString& shownEnd)
{
    // A null view fails here, and so does an empty one.
    QVERIFY(view);
    QVERIFY(view->height() > 0);
    // On failure, prints the last 80 characters of what was actually shown.
    QVERIFY2(view->plainText().trimmed().endsWith(shownEnd),
             qPrintable(view->plainText().right(80)));
}

// The second option of a question.
HtmlView* secondOption(const QList<OptionRow*>& options)
{
    // Returns null when there are fewer than two options, which verifyShown then reports.
    return options.size() > 1 ? options.at(1)->text() : nullptr;
}

// With no option given, the question view is checked. Otherwise the second option is checked,
// which is where startReply placed the given text.
Scenario runnerText(const QString& question, const QString& option, const QString& shownEnd)
{
    return {
        [=](TestApp& app) { app.backend().onJson("/start-test", startReply(question, option)); },
        [](TestApp& app) -> QWidget* { return openPhoneRunner(app); },
        [=](TestApp&, QWidget* shown) {
            auto* page = qobject_cast<QuestionsPage*>(shown);
            QVERIFY(page);
            QuestionView* question = page->questionView();
            verifyShown(option.isEmpty() ? question->question() : secondOption(question->options()),
                        shownEnd);
        }};
}
} // namespace

Scenario runnerQuestion(const QString& question, const QString& shownEnd)
{
    // Only the question text varies.
    return runnerText(question, {}, shownEnd);
}

Scenario runnerOption(const QString& option, const QString& shownEnd)
{
    // A fixed short question, so only the option is long.
    return runnerText(QStringLiteral("<p>What is 2 + 2?</p>"), option, shownEnd);
}

namespace {
// The long text is used both as the question and as its explanation. A given option is added after
// a short first one, so it sits at index 1.
Scenario reviewText(const QString& question, const QString& option, const QString& shownEnd)
{
    const QJsonArray options =
        option.isEmpty() ? QJsonArray{"<p>1</p>"} : QJsonArray{"<p>1</p>", option};
    return {
        [=](TestApp& app) {
            app.backend().onJson(
                "/exam_question_answer",
                json(QJsonObject{
                    {"status", "Success"},
                    {"question_answers",
                     QJsonArray{QJsonObject{{"question__id", 1},
                                            {"question__question", question},
                                            {"question__explanation", question},
                                            {"question__correct_answer", "1"},
                                            {"question__options", QString::fromUtf8(json(options))},
                                            {"question__question_type", "mcq"}}}},
                    {"result", QJsonArray()}}));
        },
        [](TestApp& app) -> QWidget* {
            Session::deviceType = "Windows";
            Session::currentTestType = 4;
            auto& answers = state<ExamQuestionAnswerProveder>();
            answers.loadData(501, 0);
            auto* page = push(
                app, new ExamQuestionAnswerDesktop(state<SingleTestAnalysisProveder>().sections));
            // Ready once any question has been read.
            waitUntilRead([&] { return !answers.questionAnswers.isEmpty(); });
            return page;
        },
        [=](TestApp& app, QWidget* shown) {
            auto* page = static_cast<ReviewPage*>(shown);
            ReviewQuestionView* question = page->questionView();
            // Polls until the question is shown before measuring it.
            QTRY_VERIFY(question->question()->isVisible());
            verifyShown(option.isEmpty() ? question->question() : secondOption(question->options()),
                        shownEnd);
            // Opening the explanation lays out the long text a second time, in a side sheet that
            // must appear.
            page->explanationButton()->click();
            QTRY_VERIFY(app.navigator().topAs<SideSheet>());
        }};
}
} // namespace

Scenario reviewQuestion(const QString& question, const QString& shownEnd)
{
    return reviewText(question, {}, shownEnd);
}

Scenario reviewOption(const QString& option, const QString& shownEnd)
{
    return reviewText(QStringLiteral("<p>Question 1</p>"), option, shownEnd);
}

Scenario blogPost(const QString& description, const QString& shownEnd)
{
    // One blog in category 1 whose description carries the long text.
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/blog_category",
                    json(QJsonArray{QJsonObject{{"id", 1}, {"category_name", "Strategy"}}}));
                app.backend().onJson(
                    "/blogs/",
                    json(QJsonArray{QJsonObject{{"id", 7},
                                                {"category_id", 1},
                                                {"blog_title", "Pacing a mock"},
                                                {"blog_discription", description},
                                                {"created_at", "2025-02-14T10:00:00Z"}}}));
            },
            [](TestApp& app) -> QWidget* {
                Session::deviceType = "Windows";
                auto& blogs = state<BlogListProvider>();
                blogs.loadBlogCategory();
                blogs.loadBlogDetails(1, true);
                auto* page = push(app, new BlogScreen);
                // The blog must be read before its card can appear.
                waitUntilRead([&] { return blogs.blogList.size() == 1; });
                BlogCard* card = nullptr;
                // Polls until the first built card exists and is visible, and keeps a pointer to
                // it for the click.
                waitUntilRead([&] {
                    const QList<QWidget*> made = page->cards()->madeCards();
                    card = made.isEmpty() ? nullptr : qobject_cast<BlogCard*>(made.first());
                    return card && card->isVisible();
                });
                // Clicking the card opens the post in a side sheet. open returns that sheet, or
                // null if none appeared.
                if (card)
                    card->click();
                return app.navigator().topAs<SideSheet>();
            },
            [=](TestApp&, QWidget* shown) {
                // A null sheet means the post never opened.
                QVERIFY(shown);
                auto* content = shown->findChild<BlogSheetContent*>();
                QVERIFY(content);
                const QLabel* label = content->descriptionLabel();
                QTRY_VERIFY(label->isVisible());
                QVERIFY(label->height() > 0);
                // The description label must end with the expected text, and on failure the last
                // 80 characters are printed.
                QVERIFY2(label->text().endsWith(shownEnd), qPrintable(label->text().right(80)));
            }};
}

// Wraps "deep" in depth layers of the open and close markup: nested("<b>", "</b>", 2) gives
// "<b><b>deep</b></b>".
QString nested(const QString& open, const QString& close, int depth)
{
    return open.repeated(depth) + QStringLiteral("deep") + close.repeated(depth);
}

// The window is sized before anything is scripted, so the page first lays out at that size.
void run(const Scenario& scenario, const QSize& window)
{
    TestApp app;
    app.root().resize(window);
    // Every scenario starts with exam category 1.
    Session::examCategoryId = 1;
    scenario.script(app);
    // The first watch starts after the replies are registered, so it covers opening the page,
    // reading the reply and the checks.
    auto watch = std::make_unique<StallWatch>();
    QWidget* page = scenario.open(app);
    // A failed QVERIFY inside open or check returns only from that lambda, so the failure is
    // checked here.
    if (QTest::currentTestFailed())
        return;
    scenario.check(app, page);
    if (QTest::currentTestFailed())
        return;
    VERIFY_NO_STALL(*watch, "while the reply was read");

    // A fresh watch covers scrolling and resizing on its own.
    watch = std::make_unique<StallWatch>();
    scrollThrough(page);
    // Each size is laid out in full while the watch looks on.
    for (const QSize size : {QSize(800, 600), window}) {
        app.root().resize(size);
        // Polls until the resize has taken effect.
        QTRY_COMPARE(app.root().size(), size);
        // The result of settleLayouts must be true for the run to pass.
        QVERIFY(settleLayouts());
    }
    VERIFY_NO_STALL(*watch, "after");
}

} // namespace Hostile
