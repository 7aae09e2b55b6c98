// Replies no real back end sends: lists of 10,000 rows, texts of megabytes, HTML nested
// thousands deep, refusals of thousands of lines, a body over the transport's limit, a huge
// token, secrets in the sign-in record, addresses without a host, a picture that redirects to
// itself; and students who press twice. One test per family, each with its own table. The client
// must keep answering events while and after such a reply arrives, show the bounded form of what
// it got, keep nothing over the limits and do nothing twice.
#include "support/AccountTestHelpers.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/BlogScreen.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/ExamQuestionAnswerDesktop.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/WebFetcher.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/BlogListProvider.h"
#include "Provider/CoursesDetailsProveder.h"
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
#include "Screens/Catalogue/SectionRow.h"
#include "Screens/Catalogue/TestCard.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/CoursesScreen.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/ExamQuestionsAnswerMobile.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/Notifications/NotificationRow.h"
#include "Screens/NotificationScreen.h"
#include "Screens/Review/ReviewQuestionView.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/Start/NewUpdateDialog.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TestSeriesScreen.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/HtmlView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/SideSheet.h"
#include "Widgets/SnackBarHost.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <ctime>
#include <functional>
#include <limits>

using namespace AccountTest;

namespace {
// More rows than a page can show, fewer than a list of 10,000.
constexpr int kFewRows = 80;
// Every list row in the lists table uses this count, and so does the many-lines refusal. Together
// with kFewRows, the checks require that fewer than 80 of these 10,000 rows ever exist as widgets.
constexpr int kRows = 10000;

// Built once, before any test runs, and shared by every row that passes it. It holds 5 × 1024 ×
// 1024 = 5,242,880 'x' characters with no space in them, so no line break can fall between words.
const QString kFiveMegabytes = QString(5 * 1024 * 1024, QLatin1Char('x'));

// Returns the processor time used by the calling thread, in milliseconds, from the POSIX thread
// clock. Unlike a wall clock, it does not advance while the thread sleeps or waits for a turn on a
// processor, which is what lets StallWatch leave that waiting out.
qint64 threadCpuMs()
{
    // Zero-initialized, so both fields start at 0.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds become milliseconds and the nanoseconds are cut down to whole milliseconds. For
    // example, 2 s and 345,678,901 ns give 2000 + 345 = 2345 ms. Casting to qint64 first keeps the
    // product in 64 bits.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The longest the client's thread may work without coming back to its event loop, on the
// thread's processor time: time spent waiting for a turn on a busy machine is not counted. A
// loaded machine still makes each step slower (shared caches and cores, a lower clock), so the
// bound is a multiple of a fixed piece of work measured the same way at the start of the run (the
// fastest of three tries), and never less than 1.5 s. Under the sanitizers, on a shared 8-core
// machine at loads of 7 to 20, the piece took 60 to 110 ms (a bound of 2.1 to 3.7 s) and the
// slowest row stayed under 1 s. The faults these tests guard against held the thread for 5 s to
// minutes on a plain build, many times that under the sanitizers.
constexpr qint64 kStallFloorMs = 1500;
// The bound is max(1500, reference × 35). A reference of 40 ms gives 1400, which is under the
// floor, so the bound is 1500 ms. A reference of 80 ms gives 2800 ms.
constexpr int kStallFactor = 35;

// Lays out 400 paragraphs of rich text at three widths and repeats that three times. It returns
// the least processor time of the three tries, so one try slowed by other work does not raise the
// bound.
qint64 referenceWorkMs()
{
    // The text is built once, outside the timed tries, so only parsing and layout are measured.
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("<p>Paragraph %1 of the reference text, with <b>some</b> words "
                               "in it, laid out at a fixed width.</p>")
                    .arg(i);
    // Starts at the largest value, so the first try always replaces it.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const qint64 start = threadCpuMs();
        // A new document for each width, so no layout is reused. Asking for the size makes the
        // layout happen at that width.
        for (int width : {300, 500, 700}) {
            QTextDocument document;
            document.setHtml(text);
            document.setTextWidth(width);
            (void)document.size();
        }
        // Only the least time across the tries is kept.
        fastest = std::min(fastest, threadCpuMs() - start);
    }
    return fastest;
}

// A function-local static, computed once per process on the first call. initTestCase makes that
// call, so the reference work runs before any TestApp or page exists, and every later
// VERIFY_NO_STALL compares against the same value. The log line records both the bound and the
// measured work, so a failure can be judged against them.
qint64 stallBoundMs()
{
    static const qint64 bound = [] {
        const qint64 reference = referenceWorkMs();
        // std::max enforces the floor, so even a very fast machine gets at least 1.5 s.
        const qint64 chosen = std::max(kStallFloorMs, reference * kStallFactor);
        qInfo("stall bound %lld ms (reference work %lld ms)", chosen, reference);
        return chosen;
    }();
    return bound;
}

// The most time the thread spent working between two runs of a timer that asks every few
// milliseconds.
class StallWatch {
public:
    // The timer asks every 5 ms of wall time, but only while the event loop runs. Each timeout
    // records the thread's processor time since the previous one, so a long stretch of work that
    // keeps the loop from being reached shows up as one large gap.
    StallWatch()
    {
        // 5 ms is small next to the bound, so the gap between two ticks is close to the real time
        // spent away from the loop.
        m_timer.setInterval(5);
        // The connection has no context object, so it lives as long as m_timer. m_timer is a
        // member, so it ends with the watch that `this` points to.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = threadCpuMs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        // m_last is set before the timer starts, so the first gap is measured from construction.
        m_last = threadCpuMs();
        m_timer.start();
    }
    // Also counts the gap since the last tick. A stall still going on, or one just ended with no
    // tick after it, is then reported as well, for example when the check runs straight after
    // heavy work.
    qint64 longestMs() const { return std::max(m_longest, threadCpuMs() - m_last); }

private:
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// A macro rather than a function because QVERIFY2 returns from the function it is written in: it
// has to end the test function itself. The do/while(false) makes it one statement. It logs the
// longest gap on every run, so passing rows also show their margin.
#define VERIFY_NO_STALL(watch, when)                                                               \
    do {                                                                                           \
        const qint64 longest = (watch).longestMs();                                                \
        qInfo("longest stall %lld ms %s", longest, when);                                          \
        QVERIFY2(longest < stallBoundMs(),                                                         \
                 qPrintable(QStringLiteral("stalled %1 ms %2").arg(longest).arg(when)));           \
    } while (false)

// One row of a family: what the back end answers (built before the watch starts), the road to
// the page that shows it (returned once the reply has been read; null for a reply no page shows)
// and what must show afterwards.
struct Scenario {
    // Registers the back end's replies. run calls it before starting the watch, so building
    // 10,000-row JSON is not counted as a stall.
    std::function<void(TestApp&)> script;
    // Starts the loads and pushes the page, then waits until the reply has been read. It returns
    // null when no page shows the reply (the cart row).
    std::function<QWidget*(TestApp&)> open;
    // Gets the widget that `open` returned, possibly null, and checks what it shows.
    std::function<void(TestApp&, QWidget*)> check;
};

// A QJsonDocument holds either an array or an object. A value that is neither goes through
// toObject(), which yields an empty object and so "{}". Compact output adds no whitespace, so the
// body size is the data itself.
QByteArray json(const QJsonValue& value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Calls `row` for 0 to count − 1 in order. A count of 0 or less gives an empty array.
QJsonArray rows(int count, const std::function<QJsonObject(int)>& row)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(row(i));
    return out;
}

// Ids start at 1000 so they do not match the section ids, which start at 1. is_end is 1 for i = 0,
// 3, 6, … and null otherwise, so every list mixes both values.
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

// A test's figures as both analyses list them.
QJsonObject testFigures(int i, const QString& title)
{
    // Ids start at 100. All figures are the same for every test, so rows differ only in id and
    // title.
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

// An empty name gives a 1-based "Name n". For example, i = 9999 gives "Name 10000", which is the
// text the checks expect for the last row. A non-empty name passes through unchanged, so every row
// carries the same text.
QString numbered(const QString& name, int i)
{
    return name.isEmpty() ? QStringLiteral("Name %1").arg(i + 1) : name;
}

// The shape of a refused call: success false plus the message, sent as a compact object.
QByteArray refusal(const QString& message)
{
    return json(QJsonObject{{"success", false}, {"message", message}});
}

// What an elided label shows stays within its lines, ends in "…", and its tool tip is bounded.
void verifyBounded(const QLabel* shown, int lines)
{
    // qobject_cast gives null both for a label that is not an ElidedLabel and for a null `shown`.
    // The failure message then names the label by its object name.
    auto* label = qobject_cast<const ElidedLabel*>(shown);
    QVERIFY2(label, shown ? qPrintable(shown->objectName()) : "no label");
    // The lines actually painted: there must be at least one and no more than `lines`, and the
    // last must end in U+2026, the horizontal ellipsis.
    const QStringList painted = label->shownLines();
    QVERIFY2(!painted.isEmpty() && painted.size() <= lines, qPrintable(painted.join('|')));
    QVERIFY(painted.last().endsWith(QChar(0x2026)));
    for (const QString& line : painted)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width());
    const QString tip = label->elisionToolTip();
    QVERIFY(!tip.isEmpty());
    // The tool tip must be under eight times kToolTipCharacters in UTF-16 units, so a 5 MB text
    // cannot sit in it whole.
    QVERIFY(tip.size() < 8 * ElidedLabel::kToolTipCharacters);
}

// Scrolls a page's scroll areas from top to bottom in a few steps.
void scrollThrough(QWidget* page)
{
    // The cart row opens no page, so there is nothing to scroll.
    if (!page)
        return;
    // Every scroll area on the page, nested ones included, is moved through 11 positions, from 0 %
    // to 100 % of its maximum in steps of 10 %. A maximum of 5000 gives 0, 500, …, 5000.
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        for (int step = 0; step <= 10; ++step) {
            bar->setValue(bar->maximum() * step / 10);
            // Running events after each step lets lazy lists make the rows that came into sight,
            // and lets the watch's timer tick between steps.
            QCoreApplication::processEvents();
        }
    }
}

// Returns the same pointer with its concrete type, so callers can reach page-specific members
// after pushing.
template <class P> P* push(TestApp& app, P* page)
{
    app.navigator().push(page);
    return page;
}

// Waits until `read` says that the reply has been read; a reply that is not read within 20 s
// leaves the row to fail on what the page shows.
void waitUntilRead(const std::function<bool()>& read)
{
    // qWaitFor runs the event loop while it polls, so replies are delivered during the wait. A
    // timeout only warns, and the row's check decides the outcome.
    if (!QTest::qWaitFor(read, 20000))
        qWarning("the reply was not read within 20 s");
}

// --- The roads to the pages ---------------------------------------------------------------

Scenario examCategories(int count, const QString& name)
{
    // Category ids are 1-based; names are numbered unless a name is given.
    return {
        [=](TestApp& app) {
            app.backend().onJson(
                "/getExam", json(rows(count, [&](int i) {
                    return QJsonObject{{"id", i + 1}, {"exam_category_name", numbered(name, i)}};
                })));
        },
        [](TestApp& app) -> QWidget* {
            // The load starts before the page is pushed. The page then finds the provider already
            // loading.
            state<AllTestListProveder>().loadGetExamData(4);
            auto* page = push(app, new GetExamScreen);
            // The grid becomes visible only after the reply has been read, which marks the end of
            // the read.
            waitUntilRead([&] { return page->grid()->isVisible(); });
            return page;
        },
        [=](TestApp&, QWidget* shown) {
            auto* page = static_cast<GetExamScreen*>(shown);
            // The grid counts every category, yet it must have made fewer than kFewRows tiles.
            QCOMPARE(page->grid()->count(), count);
            QVERIFY(page->grid()->tiles().size() < kFewRows);
            // Scrolling to the last index makes that tile on demand. With count 10,000 and no
            // name, its label must read "Name 10000"; a given name must show in at most two elided
            // lines.
            QWidget* last = page->grid()->scrollToTile(count - 1);
            QVERIFY(last);
            auto* label = last->findChild<QLabel*>("categoryName");
            if (name.isEmpty())
                QCOMPARE(label->text(), QStringLiteral("Name %1").arg(count));
            else
                verifyBounded(label, 2);
        }};
}

// Each section claims four tests. Only the number of made rows is checked.
Scenario testSections(int count)
{
    return {[=](TestApp& app) {
                app.backend().onJson("/mock-section",
                                     json(QJsonObject{{"mocks", rows(count, [](int i) {
                                                           return QJsonObject{
                                                               {"id", i + 1},
                                                               {"section_name", numbered({}, i)},
                                                               {"total_tests", 4}};
                                                       })}}));
            },
            [=](TestApp& app) -> QWidget* {
                // Set before the load and the page, because the page is made from this session
                // value.
                Session::deviceType = "Android";
                state<TestSeriesProveder>().loadMockSectionsList(2, 11);
                auto* page = push(app, new TestSeriesScreen("Sectional Mocks"));
                // Waits until the provider holds all `count` sections, not just the first of them.
                waitUntilRead([&] { return state<TestSeriesProveder>().sections.size() == count; });
                return page;
            },
            [](TestApp&, QWidget* shown) {
                auto* page = static_cast<TestSeriesScreen*>(shown);
                // The rows are made after the read, so this check retries until some exist.
                QTRY_VERIFY(!page->rows().isEmpty());
                QVERIFY(page->rows().size() < kFewRows);
            }};
}

// A test list of `type` with `count` tests titled `title`, or with `count` sub-sections.
Scenario testList(bool desktop, int type, int count, const QString& title)
{
    // Type 1 replies with `count` sub-sections. mocks[i] is an array holding one test, so mocks
    // lines up with subsections index by index. Any other type replies with a flat list of `count`
    // tests.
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
                // The device type picks the row's side: the desktop row pushes AllTestScreen, the
                // phone row MobileAllTestScreen.
                Session::deviceType = desktop ? "Windows" : "Android";
                state<AllTestListProveder>().loadSectionTestList(type, "Full Mock", 0, 11);
                // The cast to Page* gives both branches of the conditional one type.
                QWidget* page = desktop ? static_cast<Page*>(push(app, new AllTestScreen))
                                        : push(app, new MobileAllTestScreen("Full Mocks"));
                // The provider's loading flag going false marks the reply as read.
                waitUntilRead([] { return !state<AllTestListProveder>().isLoading; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                TestListBody* body = desktop ? static_cast<AllTestScreen*>(shown)->body()
                                             : static_cast<MobileAllTestScreen*>(shown)->body();
                QTRY_VERIFY(!body->cards().isEmpty());
                QVERIFY(body->cards().size() < kFewRows);
                // For sub-sections: one chip per sub-section, and the body shows the one test of
                // the selected sub-section.
                if (type == 1) {
                    QCOMPARE(body->chipStrip()->count(), count);
                    QCOMPARE(body->cardCount(), 1);
                } else if (!title.isEmpty()) {
                    // A given title must show elided within TestCard::kTitleLines.
                    verifyBounded(body->cards().at(0)->titleLabel(), TestCard::kTitleLines);
                } else {
                    // With plain numbered titles, all 10,000 cards are counted, and scrolling to
                    // the last makes it with the title "Name 10000".
                    QCOMPARE(body->cardCount(), count);
                    QCOMPARE(body->scrollToCard(count - 1)->titleLabel()->text(),
                             QStringLiteral("Name %1").arg(count));
                }
            }};
}

// "/blogs/" answers with an empty list, so the details load finishes without rows and only the
// categories are tested.
Scenario blogCategories(int count, const QString& name)
{
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/blog_category", json(rows(count, [&](int i) {
                        return QJsonObject{{"id", i + 1}, {"category_name", numbered(name, i)}};
                    })));
                app.backend().onJson("/blogs/", "[]");
            },
            [=](TestApp& app) -> QWidget* {
                Session::deviceType = "Windows";
                auto& blogs = state<BlogListProvider>();
                blogs.loadBlogCategory();
                // Called with the arguments 1 and true.
                blogs.loadBlogDetails(1, true);
                auto* page = push(app, new BlogScreen);
                waitUntilRead([&] { return blogs.categoryList.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                auto* page = static_cast<BlogScreen*>(shown);
                QTRY_COMPARE(page->chips()->count(), count);
                // 10,000 chips, or one 5 MB chip, must not make the strip taller than the window.
                QVERIFY(page->chips()->height() < page->window()->height());
                const QRect chip = page->chips()->chipRect(0);
                // Even a 5 MB name gives a chip narrower than the strip, yet at least one line of
                // the strip's font high.
                QVERIFY(chip.width() < page->chips()->width());
                QVERIFY(chip.height() >= page->chips()->fontMetrics().height());
                // The last chip's name is kept as sent: the numbered name, or the whole given
                // text.
                QCOMPARE(page->chips()->name(count - 1), numbered(name, count - 1));
            }};
}

// The analysis of all tests of a category in which `count` tests were taken, the first of them
// titled `title`.
Scenario overallAnalysis(bool desktop, int count, const QString& title)
{
    // The analysis lists `count` tests and `count` sections. Only the first of each carries
    // `title`; the rest are numbered.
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
                // Picks DesktopAnalyzeScreen or AnalyzeScreen below, and is set before the load.
                Session::deviceType = desktop ? "Windows" : "Android";
                auto& analysis = state<AllAnalysisProvider>();
                analysis.loadGetExamData();
                QWidget* page = desktop ? static_cast<Page*>(push(app, new DesktopAnalyzeScreen))
                                        : push(app, new AnalyzeScreen);
                waitUntilRead(
                    [&] { return !analysis.isLoading && analysis.examWiseStats.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                OverallAnalysisView* view = desktop
                                                ? static_cast<DesktopAnalyzeScreen*>(shown)->view()
                                                : static_cast<AnalyzeScreen*>(shown)->view();
                // Under kFewestTests tests, only the few-tests view has to appear; the table is
                // not checked.
                if (count < OverallAnalysisView::kFewestTests) {
                    QTRY_VERIFY(view->fewTestsView()->isVisible());
                    return;
                }
                QTRY_VERIFY(view->dataView()->isVisible());
                QCOMPARE(view->testTable()->recordCount(), count);
                // Column 1 holds the title. Row 0 must hold the whole given text, and the last row
                // "Name n".
                QCOMPARE(view->testTable()->text(0, 1), numbered(title, 0));
                QCOMPARE(view->testTable()->text(count - 1, 1), numbered({}, count - 1));
                // The section tab strip holds one chip per section.
                QCOMPARE(view->tabStrip()->sectionChips()->count(), count);
            }};
}

// The analysis of one test with `count` sections and rows, under the heading `title`.
Scenario oneTestAnalysis(bool desktop, int count, const QString& title)
{
    // Every test row carries an empty title, which numbered() turns into "Name n".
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
            Session::deviceType = desktop ? "Windows" : "Android";
            // The test type and the title are session values, set before the page is made.
            Session::currentTestType = 5;
            Session::selectedTestTitle = title;
            auto& analysis = state<SingleTestAnalysisProveder>();
            // Loads the analysis for id 501.
            analysis.loadData(501);
            auto* page = push(app, new SingleTestAnalyze(0));
            waitUntilRead([&] { return !analysis.isLoading && analysis.sections.size() == count; });
            return page;
        },
        [=](TestApp&, QWidget* shown) {
            auto* page = static_cast<SingleTestAnalyze*>(shown);
            QTRY_COMPARE(page->testTable()->recordCount(), count);
            // Only a title over 1000 characters is checked for elision: two lines on the desktop,
            // one on the phone. Short titles such as "Mock" skip the check.
            if (title.size() > 1000)
                verifyBounded(page->heading(), desktop ? 2 : 1);
        }};
}

// The solution review of a test of `count` questions.
Scenario review(bool desktop, int count)
{
    // Even-numbered questions answer "1" against the right answer "2" and are marked wrong; odd
    // ones answer "2" and are right. The result counts count / 2 of each, so 10,000 gives 5000 and
    // 5000.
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
                Session::currentTestType = 4;
                auto& answers = state<ExamQuestionAnswerProveder>();
                answers.loadData(501, 0);
                // A reference to the analysis provider's sections, handed to the page's
                // constructor.
                auto& sections = state<SingleTestAnalysisProveder>().sections;
                QWidget* page =
                    desktop ? static_cast<Page*>(push(app, new ExamQuestionAnswerDesktop(sections)))
                            : push(app, new ExamQuestionsAnswerMobile(sections));
                // The read is over once every question has arrived.
                waitUntilRead([&] { return answers.questionAnswers.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                auto* page = static_cast<ReviewPage*>(shown);
                // Jumps straight to the last question; for 10,000 its text must read "Question
                // 10000".
                page->tapQuestion(count - 1);
                QTRY_COMPARE(page->questionView()->question()->plainText().trimmed(),
                             QStringLiteral("Question %1").arg(count));
            }};
}

// The subject list is empty, so only the live lectures fill the page.
Scenario liveLectures(int count)
{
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
                Session::learnInitialTab = 0;
                auto& lectures = state<LectureProveder>();
                lectures.loadSubjectData();
                lectures.loadLiveLecturesData();
                auto* page = push(app, new LearnScreen);
                waitUntilRead([&] { return lectures.liveLectures.size() == count; });
                return page;
            },
            [=](TestApp&, QWidget* shown) {
                auto* page = static_cast<LearnScreen*>(shown);
                // The list counts all lectures but must have made fewer than kFewRows rows.
                QTRY_COMPARE(page->upcomingList()->count(), count);
                QVERIFY(page->upcomingList()->madeRows().size() < kFewRows);
            }};
}

// Each cart line has a top-level full_price of 999 and a string "999" inside its course. No page
// is opened.
Scenario cart(int count)
{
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
                auto& cart = state<GetCartProvider>();
                cart.loadCartDetails();
                waitUntilRead([&] { return cart.cartList.size() == count; });
                // Null, so run's scrolling does nothing and check gets null.
                return nullptr;
            },
            [=](TestApp&, QWidget*) {
                // 999 × 10,000 = 9,990,000, an integer that a double holds exactly, so an exact
                // comparison holds.
                QTRY_COMPARE(state<GetCartProvider>().subtotal, 999.0 * count);
            }};
}

// A single notification whose message is the given text.
Scenario notifications(const QString& message)
{
    return {[=](TestApp& app) {
                app.backend().onJson(
                    "/notifications",
                    json(QJsonArray{QJsonObject{
                        {"id", 1}, {"message", message}, {"created_at", "2024-01-05T09:37:00Z"}}}));
            },
            [](TestApp& app) -> QWidget* {
                // Set to Windows before the load and before NotificationScreen is made.
                Session::deviceType = "Windows";
                state<NotificationsListProvider>().loadNotificationsList();
                auto* page = push(app, new NotificationScreen);
                waitUntilRead([] { return !state<NotificationsListProvider>().isLoading; });
                return page;
            },
            [](TestApp&, QWidget* shown) {
                auto* page = static_cast<NotificationScreen*>(shown);
                QTRY_COMPARE(page->list()->count(), 1);
                // The row is made when scrolled to. qobject_cast returns null for a widget of
                // another type, and the row then fails.
                auto* row = qobject_cast<NotificationRow*>(page->list()->scrollToRow(0));
                QVERIFY(row);
                verifyBounded(row->findChild<QLabel*>("notificationMessage"),
                              NotificationRow::kMessageLines);
            }};
}

// The reply's status is "error" and it carries one update entry with the given text. The check
// expects the dialog this reply brings up.
Scenario updateDialog(const QString& text)
{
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
                // No page is pushed here: the wait lasts until the provider's call has put a
                // NewUpdateDialog on top.
                waitUntilRead([&] { return app.navigator().topAs<NewUpdateDialog>(); });
                // Returns whatever is on top, possibly not the dialog. The check's cast then
                // yields null and fails.
                return app.navigator().top();
            },
            [](TestApp&, QWidget* shown) {
                auto* dialog = qobject_cast<NewUpdateDialog*>(shown);
                QVERIFY(dialog);
                verifyBounded(dialog->messageLabel(), NewUpdateDialog::kMessageLines);
                QVERIFY(dialog->updateButton()->isVisible());
            }};
}

// A test of three questions, none of them shown yet, whose first question is `question`.
QByteArray startReply(const QString& question)
{
    // Starts from the fixture and changes only the first question's text. It sets attempted to 0
    // in every answer record.
    QJsonObject reply = QJsonDocument::fromJson(testData("start-test.json")).object();
    QJsonArray questions = reply["questions"].toArray();
    QJsonObject first = questions[0].toObject();
    first["question"] = question;
    questions[0] = first;
    reply["questions"] = questions;
    QJsonArray answers = reply["answers"].toArray();
    // operator[] on a QJsonObject hands back values that toArray() and toObject() copy. Each level
    // is therefore edited as a copy and written back: the record into the array, the array into
    // the reply.
    for (QJsonValueRef answer : answers) {
        QJsonObject record = answer.toObject();
        record["attempted"] = 0;
        answer = record;
    }
    reply["answers"] = answers;
    return json(reply);
}

// Assumes the start load pushes the runner page itself. Returns null when no QuestionsPage came
// within the wait.
QuestionsPage* openPhoneRunner(TestApp& app)
{
    Session::deviceType = "Android";
    auto& session = state<StartTestProveder>();
    // A one-hour tick interval keeps the test's clock from ticking while the row runs.
    session.setTickInterval(3600 * 1000);
    session.loadStartTestData(501);
    waitUntilRead([&] { return app.navigator().topAs<QuestionsPage>(); });
    return app.navigator().topAs<QuestionsPage>();
}

// The runner shows `question` as the text of the first question.
Scenario runnerQuestion(const QString& question, const QString& shownEnd)
{
    // The whole start-test reply is built once, when the row's script runs.
    return {[=](TestApp& app) { app.backend().onJson("/start-test", startReply(question)); },
            [](TestApp& app) -> QWidget* { return openPhoneRunner(app); },
            [=](TestApp&, QWidget* shown) {
                auto* page = qobject_cast<QuestionsPage*>(shown);
                QVERIFY(page);
                HtmlView* view = page->questionView()->question();
                // A height above 0 shows that the view was laid out, not collapsed.
                QVERIFY(view->height() > 0);
                // The end of the visible text shows how the view handled the input: "deep" means
                // the innermost word arrived, kTooLongText means the text was cut.
                QVERIFY2(view->plainText().trimmed().endsWith(shownEnd),
                         qPrintable(view->plainText().right(80)));
            }};
}

// The review shows `question` as the text of its one question.
Scenario reviewQuestion(const QString& question, const QString& shownEnd)
{
    // The explanation carries the same HTML as the question, so the side sheet has to lay it out
    // as well.
    return {
        [=](TestApp& app) {
            app.backend().onJson(
                "/exam_question_answer",
                json(QJsonObject{{"status", "Success"},
                                 {"question_answers",
                                  QJsonArray{QJsonObject{{"question__id", 1},
                                                         {"question__question", question},
                                                         {"question__explanation", question},
                                                         {"question__correct_answer", "1"},
                                                         {"question__options", R"(["<p>1</p>"])"},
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
            waitUntilRead([&] { return !answers.questionAnswers.isEmpty(); });
            return page;
        },
        [=](TestApp& app, QWidget* shown) {
            auto* page = static_cast<ReviewPage*>(shown);
            HtmlView* view = page->questionView()->question();
            QTRY_VERIFY(view->isVisible());
            QVERIFY(view->height() > 0);
            QVERIFY2(view->plainText().trimmed().endsWith(shownEnd),
                     qPrintable(view->plainText().right(80)));
            // Opening the explanation lays out the text a second time, in the side sheet, still
            // under the watch.
            page->explanationButton()->click();
            QTRY_VERIFY(app.navigator().topAs<SideSheet>());
        }};
}

// For example, "<ul><li>" and "</li></ul>" at depth 2 give
// "<ul><li><ul><li>deep</li></ul></li></ul>". At depth 2500 that is 2500 × 18 + 4 = 45,004
// characters.
QString nested(const QString& open, const QString& close, int depth)
{
    return open.repeated(depth) + QStringLiteral("deep") + close.repeated(depth);
}

// Runs a row: builds its reply, opens its page under the watch and checks what shows; then
// scrolling through the page and resizing the window stay quick.
void run(const Scenario& scenario, const QSize& window = {1366, 768})
{
    // A new TestApp for each row, so no pages carry over from an earlier row.
    TestApp app;
    app.root().resize(window);
    // Every row assumes category 1. It is set before the script runs.
    Session::examCategoryId = 1;
    scenario.script(app);
    // Starts after the script, so building the replies is not counted. It is held by a pointer so
    // the second phase can replace it.
    auto watch = std::make_unique<StallWatch>();
    QWidget* page = scenario.open(app);
    // A QVERIFY inside `open` returns only from that lambda. run therefore checks the test's state
    // itself and stops before the check runs on a page that may be missing.
    if (QTest::currentTestFailed())
        return;
    // Checked the same way after `check`, so no stall is measured after a failed check.
    scenario.check(app, page);
    if (QTest::currentTestFailed())
        return;
    // This first measurement covers opening the page, reading the reply and checking the page.
    VERIFY_NO_STALL(*watch, "while the reply was read");

    // A new watch, so the second measurement starts from no gap at all.
    watch = std::make_unique<StallWatch>();
    scrollThrough(page);
    // Each size is laid out in full while the watch looks on.
    for (const QSize size : {QSize(800, 600), window}) {
        app.root().resize(size);
        // The resize is retried until it is reported, in case the window applies it later.
        QTRY_COMPARE(app.root().size(), size);
        // settleLayouts reports whether the layouts settled; the row fails if they do not.
        QVERIFY(settleLayouts());
    }
    VERIFY_NO_STALL(*watch, "after");
}
} // namespace

// Lets Scenario be a QTest data column. std::function members make it copyable, which the column
// needs.
Q_DECLARE_METATYPE(Scenario)

class TestHostileReplies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Measures the reference work before any test makes an app. The bound then does not depend on
    // which test runs first.
    void initTestCase() { (void)stallBoundMs(); }

    // Lists of 10,000 rows show lazily: only what is in sight is made.
    void lists_data()
    {
        // Thirteen rows, each with 10,000 entries.
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("exam categories") << examCategories(kRows, {});
        QTest::newRow("sections") << testSections(kRows);
        // Type 5 gives the flat list of tests.
        QTest::newRow("tests, desktop") << testList(true, 5, kRows, {});
        QTest::newRow("tests, phone") << testList(false, 5, kRows, {});
        // Type 1 gives 10,000 sub-sections of one test each.
        QTest::newRow("sub-sections") << testList(true, 1, kRows, {});
        QTest::newRow("blog categories") << blogCategories(kRows, {});
        QTest::newRow("tests of the overall analysis, desktop") << overallAnalysis(true, kRows, {});
        QTest::newRow("tests of the overall analysis, phone") << overallAnalysis(false, kRows, {});
        // The short title keeps oneTestAnalysis from checking the heading's elision.
        QTest::newRow("sections of one test's analysis") << oneTestAnalysis(true, kRows, "Mock");
        QTest::newRow("questions of the review, desktop") << review(true, kRows);
        QTest::newRow("questions of the review, phone") << review(false, kRows);
        QTest::newRow("live lectures") << liveLectures(kRows);
        // No page; only the sum of 10,000 prices is checked.
        QTest::newRow("cart") << cart(kRows);
    }
    void lists()
    {
        QFETCH(Scenario, scenario);
        run(scenario);
    }

    // Plain texts of megabytes show in their bounded form; an HTML text of megabytes shows its
    // beginning and says that the rest is too long.
    void texts_data()
    {
        QTest::addColumn<Scenario>("scenario");
        // Single-entry lists whose one name is the 5 MB text.
        QTest::newRow("category name") << examCategories(1, kFiveMegabytes);
        QTest::newRow("test title") << testList(true, 5, 1, kFiveMegabytes);
        // 3 tests and, in the next row, 6: the analysis is checked with those two counts.
        QTest::newRow("title in the overall analysis") << overallAnalysis(true, 3, kFiveMegabytes);
        QTest::newRow("title in the overall analysis's table")
            << overallAnalysis(true, 6, kFiveMegabytes);
        QTest::newRow("notification") << notifications(kFiveMegabytes);
        QTest::newRow("blog category") << blogCategories(1, kFiveMegabytes);
        QTest::newRow("update text") << updateDialog(kFiveMegabytes);
        QTest::newRow("one test's title, desktop") << oneTestAnalysis(true, 1, kFiveMegabytes);
        QTest::newRow("one test's title, phone") << oneTestAnalysis(false, 1, kFiveMegabytes);
        // Wrapped in a paragraph, so the runner gets it as HTML. The view has to end with its own
        // too-long text.
        QTest::newRow("question in the runner") << runnerQuestion(
            "<p>" + kFiveMegabytes + "</p>", QString::fromUtf8(HtmlView::kTooLongText));
    }
    void texts()
    {
        QFETCH(Scenario, scenario);
        run(scenario);
    }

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
        // Each depth is paired with a shallow row of the same tags, so both small and huge nesting
        // go through the same road.
        QTest::newRow("20 tables in the runner")
            << runnerQuestion(nested(table, tableEnd, 20), "deep");
        QTest::newRow("1,500 tables in the runner")
            << runnerQuestion(nested(table, tableEnd, 1500), "deep");
        QTest::newRow("20 lists in the runner")
            << runnerQuestion(nested(list, listEnd, 20), "deep");
        QTest::newRow("2,500 lists in the runner")
            << runnerQuestion(nested(list, listEnd, 2500), "deep");
        // 3000 table openings and no closing tags: the parser has to handle unclosed tables on its
        // own.
        QTest::newRow("3,000 tables without ends in the review")
            << reviewQuestion(table.repeated(3000) + "deep", "deep");
        QTest::newRow("2,500 numbered lists in the review")
            << reviewQuestion(nested("<ol><li>", "</li></ol>", 2500), "deep");
        QTest::newRow("1,900 quotes in the review")
            << reviewQuestion(nested("<blockquote>", "</blockquote>", 1900), "deep");
        QTest::newRow("3,000 divisions in the review")
            << reviewQuestion(nested("<div>", "</div>", 3000), "deep");
    }
    void nesting()
    {
        QFETCH(Scenario, scenario);
        run(scenario);
    }

    // A refusal's message shows in the snack bar's lines, as the characters that came.
    void refusalMessages_data()
    {
        // `elided` says whether the message must show cut to the snack bar's lines with an
        // ellipsis.
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("elided");
        QString manyLines;
        for (int i = 0; i < kRows; ++i)
            manyLines += QStringLiteral("Line %1 of the refusal\n").arg(i + 1);
        QTest::newRow("5 MB") << kFiveMegabytes << true;
        QTest::newRow("10,000 lines") << manyLines << true;
        // Markup with a picture, a table and a script. The snack bar must begin with the literal
        // "<h1>Refused</h1>" as text, not as a heading.
        QTest::newRow("HTML") << QStringLiteral("<h1>Refused</h1><table><tr><td><img src=\"x.png\">"
                                                "</td></tr></table><script>x()</script>")
                              << false;
    }
    void refusalMessages()
    {
        QFETCH(QString, message);
        QFETCH(bool, elided);
        TestApp app;
        app.root().resize(1366, 768);
        // Every sign-in in this test is refused with the row's message.
        app.backend().onJson("/login", refusal(message));
        auto* login = push(app, new NewLoginScreen);
        // Starts after the page is made, so only the sign-in and the refusal are measured.
        StallWatch watch;
        signIn(login);
        SnackBarHost& bar = app.navigator().snackBars();
        // Up to 20 s for the snack bar to show, because the reply may be large.
        QTRY_VERIFY_WITH_TIMEOUT(bar.isShowing(), 20000);
        // The bar keeps the whole message as sent while showing at most kMaximumLines.
        QCOMPARE(bar.text(), message);
        auto* label = bar.findChild<ElidedLabel*>();
        QVERIFY(label->shownLines().size() <= SnackBarHost::kMaximumLines);
        if (elided)
            verifyBounded(label, SnackBarHost::kMaximumLines);
        else
            QVERIFY(bar.shownText().startsWith("<h1>Refused</h1>"));
        VERIFY_NO_STALL(watch, "while the refusal showed");
    }

    // A body over the transport's limit is a transport failure: nothing of it is kept.
    void bodyOverTheLimit_data()
    {
        // The bytes put before the object in the body.
        QTest::addColumn<QByteArray>("padding");
        // kMaxReplyBytes + 1024 blanks, then the list: still valid JSON, and by itself past the
        // limit.
        QTest::newRow("blanks before a list")
            << QByteArray(HttpTransport::kMaxReplyBytes + 1024, ' ');
        // A quoted string of exactly kMaxReplyBytes characters plus its comma. With the quotes it
        // is over the limit before the object even starts.
        QTest::newRow("one long text")
            << "\"" + QByteArray(HttpTransport::kMaxReplyBytes, 'x') + "\",";
    }
    void bodyOverTheLimit()
    {
        QFETCH(QByteArray, padding);
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = "Windows";
        // The body is "[" + padding + the object + "]". Only its size decides the failure.
        app.backend().onJson("/section-tests",
                             "[" + padding +
                                 json(QJsonObject{{"mocks", QJsonArray{test(1, "A")}}}) + "]");
        ConsoleCapture console;
        StallWatch watch;
        state<AllTestListProveder>().loadSectionTestList(5, "Full Mock", 0, 11);
        auto* list = push(app, new AllTestScreen);
        // The console line "transport failure" marks that the reply was given up.
        QTRY_VERIFY_WITH_TIMEOUT(console.contains("transport failure"), 20000);
        // The list stays as the load left it before its reply.
        QVERIFY(state<AllTestListProveder>().testList.isEmpty());
        QVERIFY(state<AllTestListProveder>().isLoading);
        QVERIFY(list->body()->emptyView()->isVisible());
        VERIFY_NO_STALL(watch, "while the body was refused");
    }

    // A token of megabytes is refused as a sign-in: nobody is signed in and nothing is kept.
    void longToken_data()
    {
        // The long token must be refused both with and without the keep-logged-in box checked.
        QTest::addColumn<bool>("keepLoggedIn");
        QTest::newRow("kept") << true;
        QTest::newRow("not kept") << false;
    }
    void longToken()
    {
        QFETCH(bool, keepLoggedIn);
        TestApp app;
        app.root().resize(1366, 768);
        // The fixture's sign-in record with only api_token replaced by 5 MB.
        QJsonObject reply = QJsonDocument::fromJson(testData("account_signin.json")).object();
        reply["api_token"] = kFiveMegabytes;
        app.backend().onJson("/login", json(reply));
        auto* login = push(app, new NewLoginScreen);
        if (keepLoggedIn)
            click(login->keepLoggedIn());
        // Made before the sign-in, so the one finished call is counted.
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        StallWatch watch;
        signIn(login);
        // Exactly one call finished: the refusal sent no second request.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        // The button no longer being busy marks the end of the sign-in's handling.
        QTRY_VERIFY(!login->loginButton()->isBusy());
        // The login page is still on top, and no token, no student id, no LoginUser setting and no
        // stored secret are left.
        QCOMPARE(app.navigator().top(), login);
        QCOMPARE(Session::apiToken, QString());
        QCOMPARE(Session::studentId, 0);
        QVERIFY(!app.preferences().contains("LoginUser"));
        QCOMPARE(app.readSecret("api_token"), QString());
        VERIFY_NO_STALL(watch, "while the token was refused");
    }

    // Secrets in the sign-in record never reach the settings file or the console; the session
    // that is kept still works after a restart.
    void secrets_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("nested");
        // Keys of various forms, mixed case included, each as a field of the record itself.
        for (const char* key : {"api_token", "remember_token", "password", "client_secret",
                                "Password_Hash", "refresh_token"})
            QTest::addRow("%s", key) << key << false;
        // The last row puts the secret inside a nested object rather than at the record's top
        // level.
        QTest::newRow("a token in a nested record") << "session_token" << true;
    }
    void secrets()
    {
        QFETCH(QString, key);
        QFETCH(bool, nested);
        // One distinct value per row, for example "s3cr3t-value-password", so a search finds only
        // this row's secret.
        const QString secret = QStringLiteral("s3cr3t-value-%1").arg(key);
        TestApp app;
        app.root().resize(1366, 768);
        QJsonObject reply = QJsonDocument::fromJson(testData("account_signin.json")).object();
        // The first record of the fixture's user_data array.
        QJsonObject record = reply["user_data"].toArray().first().toObject();
        if (nested)
            record["device"] = QJsonObject{{"name", "Laptop"}, {key, secret}};
        else
            record[key] = secret;
        reply["user_data"] = QJsonArray{record};
        app.backend().onJson("/login", json(reply));
        auto* login = push(app, new NewLoginScreen);
        // Checking the box makes the sign-in keep the session, which is the path under test.
        click(login->keepLoggedIn());
        // Started before the sign-in, so anything it writes to the console is caught.
        ConsoleCapture console;
        StallWatch watch;
        signIn(login);
        // LoginUser is written when the session is kept, which marks that the keeping is over.
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 20000);
        VERIFY_NO_STALL(watch, "while the session was kept");

        // Writes pending settings to the file, so its raw bytes can be searched.
        app.preferences().sync();
        QFile file(app.folder().filePath("preferences.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        // The whole file is searched for the secret's UTF-8 bytes, whatever key or section they
        // might fall under.
        QVERIFY2(!kept.contains(secret.toUtf8()), kept.constData());
        QVERIFY(!console.contains(secret));
        // user_data is kept as a JSON string and parsed back here.
        const QJsonObject stored =
            QJsonDocument::fromJson(app.preferences().value("user_data").toString().toUtf8())
                .object();
        // Fields other than the secret survive, with the fixture's values: id 7, city "Pune".
        QCOMPARE(stored.value("id").toInt(), 7);
        QCOMPARE(stored.value("city").toString(), QString("Pune"));
        QVERIFY(!stored.contains(key));
        if (nested)
            QCOMPARE(stored.value("device").toObject(), QJsonObject({{"name", "Laptop"}}));

        // A restart finds the session whole.
        Session::studentId = 0;
        // Cleared so that the restore has to refill both values.
        Session::apiToken.clear();
        std::optional<RestoredSession> restored;
        // The restore answers through a callback. The wait below lasts until it has run.
        restoreSession(this, [&](const RestoredSession& r) { restored = r; });
        QTRY_VERIFY_WITH_TIMEOUT(restored.has_value(), 10000);
        // The kept session must exist and be marked as logged in.
        QVERIFY(restored->exists && restored->loggedIn);
        QCOMPARE(Session::studentId, 7);
        // In every row, the api_token row included, the token comes back as the fixture's.
        QCOMPARE(Session::apiToken, QString("tok-7f3a"));
    }

    // One press, one action: a second press while the first one's request is on its way sends
    // nothing, moves nothing and opens nothing. The presses come 80 ms apart; the back end holds
    // its answer until both presses are in.
    void doublePresses_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("endpoint");
        // 1 means the runner moved to question 1; 0 means it stayed on question 0; −1 means no
        // question is checked (the join rows).
        QTest::addColumn<int>("questionAfter");
        // Six controls on each of two devices: twelve rows.
        for (const char* device : {"Windows", "Android"}) {
            QTest::addRow("Save & Next, %s", device) << device << "save"
                                                     << "/save-answer" << 1;
            QTest::addRow("Mark for review & Next, %s", device) << device << "mark"
                                                                << "/save-answer" << 1;
            QTest::addRow("Clear, %s", device) << device << "clear"
                                               << "/save-answer" << 0;
            QTest::addRow("Submit, %s", device) << device << "submit"
                                                << "/end-test" << 0;
            QTest::addRow("Pause, %s", device) << device << "pause"
                                               << "/pause-test" << 0;
            QTest::addRow("Join, %s", device) << device << "join"
                                              << "/join_lecture" << -1;
        }
    }
    void doublePresses()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, control);
        QFETCH(QString, endpoint);
        QFETCH(int, questionAfter);
        TestApp app;
        // The desktop size for Windows, a phone size for Android.
        app.root().resize(deviceType == "Windows" ? QSize(1366, 768) : QSize(412, 900));
        Session::deviceType = deviceType;
        // The reply to the pressed control's call is held. The second press therefore comes while
        // the first request is still open.
        app.backend().on(endpoint, ScriptedReply::json(R"({"success":true,"message":"Done",)"
                                                       R"("data":"ok"})")
                                       .heldUntilReleased());
        // The runner's test, for every row but join.
        app.backend().onJson("/start-test", startReply("<p>What is 2 + 2?</p>"));
        app.backend().onJson("/get-subjects", "[]");
        app.backend().onJson(
            "/live_lectures",
            json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 31},
                                                             {"title", "Algebra live"},
                                                             {"url", "https://meet.example/31"},
                                                             {"lacture_date", "2025-03-01"},
                                                             {"start_time", "10:00:00"}}}}}));

        QWidget* target = nullptr;
        // The join rows reach the lecture's button by different pages: AllLectureScreen with
        // showUpcoming on the desktop, LearnScreen on tab 0 on the phone.
        if (control == "join") {
            auto& lectures = state<LectureProveder>();
            lectures.loadSubjectData();
            lectures.loadLiveLecturesData();
            if (deviceType == "Windows") {
                lectures.showUpcoming = true;
                auto* page = push(app, new AllLectureScreen);
                QTRY_COMPARE(page->list()->count(), 1);
                target = static_cast<LectureRow*>(page->list()->scrollToRow(0))->button();
            } else {
                Session::learnInitialTab = 0;
                auto* page = push(app, new LearnScreen);
                QTRY_COMPARE(page->upcomingList()->count(), 1);
                target = static_cast<LectureRow*>(page->upcomingList()->scrollToRow(0))->button();
            }
        } else {
            auto& session = state<StartTestProveder>();
            // No ticks, so no timed request of the runner adds to the counted lines.
            session.setTickInterval(3600 * 1000);
            session.loadStartTestData(501);
            // Which runner comes depends on the device type, so one of the two pointers below is
            // null.
            QTRY_VERIFY(app.navigator().topAs<ExamRunnerPage>());
            auto* desktop = app.navigator().topAs<StartExamScreen>();
            auto* phone = app.navigator().topAs<QuestionsPage>();
            if (control == "save")
                target = desktop ? desktop->saveButton() : phone->saveButton();
            else if (control == "mark")
                target = desktop ? desktop->markButton() : phone->markButton();
            else if (control == "clear")
                target = desktop ? desktop->clearButton() : phone->clearButton();
            else if (control == "pause")
                target =
                    desktop ? static_cast<QWidget*>(desktop->pauseButton()) : phone->pauseControl();
            else if (desktop)
                target = desktop->submitButton();
            else {
                // On the phone, Submit sits in the drawer opened by the palette button.
                click(phone->paletteButton());
                QTRY_VERIFY(phone->drawer() && phone->drawer()->isVisible());
                target = phone->drawer()->submitButton();
            }
        }
        // A control that does not show cannot be pressed with the mouse, so it stops the row here.
        QVERIFY(target && target->isVisible());

        // Each request is written to the console as it is sent.
        ConsoleCapture console;
        // Each request writes its full address, so the lines naming it count the requests sent.
        const QString address = app.platform().http().apiBaseUrl() + endpoint;
        StallWatch watch;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        // The count after the first press, compared after each later step.
        qsizetype linesOfOne = console.lines().count(address);
        // The second press comes 80 ms after the first, while the first request is held.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center(), 80);
        if (control == "submit" || control == "pause") {
            // The presses open one dialog, whose "Yes" is pressed twice in turn.
            QTRY_VERIFY(app.navigator().topAs<ConfirmDialog>());
            int dialogs = 0;
            for (Page* page : app.navigator().pages())
                dialogs += qobject_cast<ConfirmDialog*>(page) ? 1 : 0;
            // Two presses must make exactly one confirm dialog among all pages.
            QCOMPARE(dialogs, 1);
            QPushButton* yes = app.navigator().topAs<ConfirmDialog>()->yesButton();
            QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center());
            // The count is taken again after the first "Yes", which is the press that sends the
            // request.
            linesOfOne = console.lines().count(address);
            QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center(), 80);
        }
        // The first press or first "Yes" must have sent at least one request.
        QVERIFY(linesOfOne > 0);
        QCOMPARE(console.lines().count(address), linesOfOne);
        // The held request reached the back end before it is released.
        QVERIFY(app.backend().waitFor(endpoint));
        // Made just before the release, so only this call's finish is counted.
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        QVERIFY(app.backend().release(endpoint));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        // The reply's handling sends no further request either.
        QCOMPARE(console.lines().count(address), linesOfOne);
        // The back end received the call exactly once.
        QCOMPARE(app.backend().count(endpoint), 1);
        if (control == "join") {
            // The join opens the lecture's address once, and nothing else.
            QCOMPARE(app.links().opened, QList<QUrl>{QUrl("https://meet.example/31")});
        } else if (questionAfter >= 0) {
            const auto& session = state<StartTestProveder>();
            // Save and Mark move on by one question, not two. Clear, Submit and Pause stay on
            // question 0.
            QCOMPARE(session.currentIndex, questionAfter);
            // The question after the next one was never shown.
            QVERIFY(session.answerList[2].attempted != 1);
        }
        VERIFY_NO_STALL(watch, "while the press was handled");
    }

    // Addresses from replies that name no host are never handed to the system; a picture that
    // redirects to itself costs one request and the redirects the cap allows.
    void addresses_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("address");
        // Four addresses, each placed in a notice and in a lecture: eight rows, plus the picture
        // row.
        for (const char* address :
             {"http:relative", "https:///etc/passwd", "https:", "javascript:alert(1)"}) {
            QTest::addRow("notice, %s", address) << "notice" << address;
            QTest::addRow("live lecture, %s", address) << "lecture" << address;
        }
        QTest::newRow("picture redirecting to itself") << "picture"
                                                       << "/media/loop.png";
    }
    void addresses()
    {
        QFETCH(QString, where);
        QFETCH(QString, address);
        TestApp app;
        app.root().resize(412, 900);
        Session::deviceType = "Android";
        ConsoleCapture console;
        StallWatch watch;
        // The notice carries the address as redirect_url. Pressing its row must only log "Could
        // not launch" with that address.
        if (where == "notice") {
            app.backend().onJson(
                "/notifications",
                json(QJsonArray{QJsonObject{{"id", 1},
                                            {"message", "Open me"},
                                            {"redirect_url", address},
                                            {"created_at", "2024-01-05T09:37:00Z"}}}));
            state<NotificationsListProvider>().loadNotificationsList();
            auto* page = push(app, new NotificationScreen);
            QTRY_COMPARE(page->list()->count(), 1);
            click(page->list()->scrollToRow(0));
            QTRY_VERIFY(console.contains("Could not launch " + address));
        } else if (where == "lecture") {
            app.backend().onJson("/get-subjects", "[]");
            app.backend().onJson(
                "/live_lectures",
                json(QJsonObject{
                    {"data", QJsonArray{QJsonObject{
                                 {"id", 31}, {"title", "Algebra live"}, {"url", address}}}}}));
            // The join call succeeds, so the join goes as far as trying to open the address.
            app.backend().onJson("/join_lecture", R"({"success":true})");
            auto& lectures = state<LectureProveder>();
            lectures.loadSubjectData();
            lectures.loadLiveLecturesData();
            Session::learnInitialTab = 0;
            auto* page = push(app, new LearnScreen);
            QTRY_COMPARE(page->upcomingList()->count(), 1);
            click(static_cast<LectureRow*>(page->upcomingList()->scrollToRow(0))->button());
            QTRY_VERIFY(console.contains("Could not launch " + address));
        } else {
            // The course list shows the picture again on each change of its state.
            app.backend().on(address, ScriptedReply::redirect(address.toLatin1()));
            // address.mid(7) drops "/media/", leaving "loop.png" as the course's image field.
            app.backend().onJson("/get-courses",
                                 json(QJsonArray{QJsonObject{{"id", 1},
                                                             {"course_name", "Bank PO"},
                                                             {"image", address.mid(7)},
                                                             {"full_price", "999"}}}));
            auto& courses = state<CoursesDetailsProveder>();
            courses.loadCoursesDetails(1);
            auto* page = push(app, new CoursesScreen(QString()));
            QTRY_COMPARE(page->list()->count(), 1);
            // One request plus one per redirect followed: kMaxRedirects + 1 in all.
            QTRY_COMPARE_WITH_TIMEOUT(app.backend().count(address), WebFetcher::kMaxRedirects + 1,
                                      10000);
            // Five state changes make the list show the picture again five times.
            for (int i = 0; i < 5; ++i)
                courses.notifyListeners();
            // An ask of our own comes after the page's: had the page asked the network again,
            // this one would wait for that request and its redirects.
            std::optional<QImage> picture;
            // Asks for the same address after the page's requests.
            app.platform().fetcher().fetchPicture(QUrl(app.backend().url(address)), this,
                                                  [&](const QImage& i) { picture = i; });
            QTRY_VERIFY_WITH_TIMEOUT(picture.has_value(), 10000);
            // A picture that never arrives gives a null image.
            QVERIFY(picture->isNull());
            // The count is still kMaxRedirects + 1 after the five changes and this request.
            QCOMPARE(app.backend().count(address), WebFetcher::kMaxRedirects + 1);
        }
        // No row in this test hands any address to the system.
        QVERIFY(app.links().opened.isEmpty());
        VERIFY_NO_STALL(watch, "while the address was refused");
    }
};

// Creates the application that the widgets in these tests need, then runs each slot in turn.
QTEST_MAIN(TestHostileReplies)
#include "tst_hostilereplies.moc"
