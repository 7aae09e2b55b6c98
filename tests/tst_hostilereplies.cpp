// Replies far larger than any real one: lists of 10,000 rows, texts of megabytes or thousands of
// lines, HTML where text belongs, a body over the transport's limit, a huge token. The client
// must keep answering events while and after such a reply arrives, show the bounded form of what
// it got, and keep nothing over the limits.
#include "support/AccountTestHelpers.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/PreferenceStore.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Screens/Catalogue/CatalogueWidgets.h"
#include "Screens/Catalogue/ChipStrip.h"
#include "Screens/Catalogue/SectionRow.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/TestSeriesScreen.h"
#include "Session/Session.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/SnackBarHost.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <ctime>

using namespace AccountTest;

namespace {
// The longest the client's thread may work without coming back to its event loop. A sanitizer
// build is many times slower than the client people run; the replies here used to hold it for 24
// seconds to over three minutes.
constexpr qint64 kStallBoundMs = 1500;
// More rows than a page can show, fewer than a list of 10,000.
constexpr int kFewRows = 80;
constexpr int kRows = 10000;

const QString kFiveMegabytes = QString(5 * 1024 * 1024, QLatin1Char('x'));

qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The most time the thread spent working between two runs of a timer that asks every few
// milliseconds. Time on the processor, not on the clock: on a machine shared by many builds the
// thread also waits for its turn, which says nothing about the client.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = threadCpuMs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_last = threadCpuMs();
        m_timer.start();
    }
    qint64 longestMs() const { return std::max(m_longest, threadCpuMs() - m_last); }

private:
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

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

QByteArray testList(int count, const QString& title = {})
{
    QJsonArray mocks;
    for (int i = 0; i < count; ++i)
        mocks.append(test(i, title.isEmpty() ? QStringLiteral("Full Mock %1").arg(i + 1) : title));
    return QJsonDocument(QJsonObject{{"mocks", mocks}, {"subsections", QJsonArray()}}).toJson();
}

QByteArray areaList(int subsections)
{
    QJsonArray subs;
    QJsonArray mocks;
    for (int i = 0; i < subsections; ++i) {
        subs.append(QJsonObject{{"sub_section_name", QStringLiteral("Sub-section %1").arg(i)}});
        mocks.append(QJsonArray{test(i, QStringLiteral("Area test %1").arg(i))});
    }
    return QJsonDocument(QJsonObject{{"mocks", mocks}, {"subsections", subs}}).toJson();
}

QByteArray categories(int count, const QString& name = {})
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{
            {"id", i + 1},
            {"exam_category_name", name.isEmpty() ? QStringLiteral("Exam %1").arg(i + 1) : name}});
    return QJsonDocument(rows).toJson();
}

QByteArray sections(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"id", i + 1},
                                {"section_name", QStringLiteral("Section %1").arg(i + 1)},
                                {"total_tests", 4}});
    return QJsonDocument(QJsonObject{{"mocks", rows}}).toJson();
}

QByteArray refusal(const QString& message)
{
    return QJsonDocument(QJsonObject{{"success", false}, {"message", message}}).toJson();
}

// What an elided label shows stays within its lines, ends in "…", and its tool tip is bounded.
void verifyBounded(const ElidedLabel* label, int lines)
{
    QVERIFY(label);
    const QStringList shown = label->shownLines();
    QVERIFY2(!shown.isEmpty() && shown.size() <= lines, qPrintable(shown.join('|')));
    QVERIFY(shown.last().endsWith(QChar(0x2026)));
    for (const QString& line : shown)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width());
    const QString tip = label->elisionToolTip();
    QVERIFY(!tip.isEmpty());
    QVERIFY(tip.size() < 8 * ElidedLabel::kToolTipCharacters);
}

// Scrolls a page's scroll area from top to bottom in a few steps.
void scrollThrough(QWidget* page)
{
    for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        for (int step = 0; step <= 10; ++step) {
            bar->setValue(bar->maximum() * step / 10);
            QCoreApplication::processEvents();
        }
    }
}
} // namespace

class TestHostileReplies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_watch.reset(); }

    void oversizeReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("10,000 categories") << "categories";
        QTest::newRow("10,000 sections") << "sections";
        QTest::newRow("10,000 tests, desktop") << "tests desktop";
        QTest::newRow("10,000 tests, phone") << "tests phone";
        QTest::newRow("10,000 sub-sections") << "sub-sections";
        QTest::newRow("a 5 MB category name") << "long name";
        QTest::newRow("a 5 MB test title") << "long title";
        QTest::newRow("a 5 MB refusal message") << "long message";
        QTest::newRow("a 10,000-line refusal message") << "many lines";
        QTest::newRow("an HTML refusal message") << "html";
        QTest::newRow("a body over the limit") << "over the limit";
        QTest::newRow("a 5 MB token") << "long token";
    }

    void oversizeReplies()
    {
        QFETCH(QString, kind);
        TestApp app;
        app.root().resize(1366, 768);
        Session::deviceType = kind == "tests phone" ? "Android" : "Windows";
        Session::examCategoryId = 1;
        QWidget* page = nullptr;
        // The watch starts when the request goes out, after the test has built its reply.
        auto startWatch = [this] { m_watch = std::make_unique<StallWatch>(); };

        if (kind == "categories" || kind == "long name") {
            app.backend().onJson("/getExam", kind == "categories" ? categories(kRows)
                                                                  : categories(1, kFiveMegabytes));
            startWatch();
            state<AllTestListProveder>().loadGetExamData(4);
            auto* exams = new GetExamScreen;
            app.navigator().push(exams);
            page = exams;
            QTRY_VERIFY_WITH_TIMEOUT(exams->grid()->isVisible(), 20000);
            if (kind == "categories") {
                QCOMPARE(exams->grid()->count(), kRows);
                QVERIFY(exams->grid()->tiles().size() < kFewRows);
                QWidget* last = exams->grid()->scrollToTile(kRows - 1);
                QVERIFY(last);
                QCOMPARE(last->findChild<QLabel*>("categoryName")->text(), QString("Exam 10000"));
            } else {
                verifyBounded(qobject_cast<ElidedLabel*>(
                                  exams->grid()->tiles().at(0)->findChild<QLabel*>("categoryName")),
                              2);
            }
        } else if (kind == "sections") {
            app.backend().onJson("/mock-section", sections(kRows));
            Session::deviceType = "Android";
            startWatch();
            state<TestSeriesProveder>().loadMockSectionsList(2, 11);
            auto* list = new TestSeriesScreen("Sectional Mocks");
            app.navigator().push(list);
            page = list;
            QTRY_COMPARE_WITH_TIMEOUT(state<TestSeriesProveder>().sections.size(), kRows, 20000);
            QTRY_VERIFY(!list->rows().isEmpty());
            QVERIFY(list->rows().size() < kFewRows);
        } else if (kind.startsWith("tests") || kind == "long title" || kind == "sub-sections") {
            const QByteArray reply = kind == "sub-sections" ? areaList(kRows)
                                     : kind == "long title" ? testList(1, kFiveMegabytes)
                                                            : testList(kRows);
            app.backend().onJson("/section-tests", reply);
            const int type = kind == "sub-sections" ? 1 : 5;
            startWatch();
            state<AllTestListProveder>().loadSectionTestList(type, "Full Mock", 0, 11);
            TestListBody* body = nullptr;
            if (Session::isDesktopLook()) {
                auto* list = new AllTestScreen;
                body = list->body();
                page = list;
            } else {
                auto* list = new MobileAllTestScreen("Full Mocks");
                body = list->body();
                page = list;
            }
            app.navigator().push(static_cast<Page*>(page));
            QTRY_VERIFY_WITH_TIMEOUT(!state<AllTestListProveder>().isLoading, 20000);
            QTRY_VERIFY(!body->cards().isEmpty());
            QVERIFY(body->cards().size() < kFewRows);
            if (kind == "long title") {
                verifyBounded(body->cards().at(0)->titleLabel(), TestCard::kTitleLines);
            } else if (kind == "sub-sections") {
                QCOMPARE(body->chipStrip()->count(), kRows);
                QCOMPARE(body->cardCount(), 1);
            } else {
                QCOMPARE(body->cardCount(), kRows);
                QCOMPARE(body->scrollToCard(kRows - 1)->titleLabel()->text(),
                         QString("Full Mock 10000"));
            }
        } else if (kind == "long message" || kind == "many lines" || kind == "html") {
            QString message = kFiveMegabytes;
            if (kind == "many lines") {
                message.clear();
                for (int i = 0; i < kRows; ++i)
                    message += QStringLiteral("Line %1 of the refusal\n").arg(i + 1);
            } else if (kind == "html") {
                message = QStringLiteral("<h1>Refused</h1><table><tr><td><img src=\"x.png\">"
                                         "</td></tr></table><script>x()</script>");
            }
            app.backend().onJson("/login", refusal(message));
            auto* login = new NewLoginScreen;
            app.navigator().push(login);
            page = login;
            startWatch();
            signIn(login);
            SnackBarHost& bar = app.navigator().snackBars();
            QTRY_VERIFY_WITH_TIMEOUT(bar.isShowing(), 20000);
            QCOMPARE(bar.text(), message);
            auto* label = bar.findChild<ElidedLabel*>();
            QVERIFY(label->shownLines().size() <= SnackBarHost::kMaximumLines);
            if (kind == "html") {
                // Shown as the characters that came, never as markup.
                QVERIFY(bar.shownText().startsWith("<h1>Refused</h1>"));
            } else {
                verifyBounded(label, SnackBarHost::kMaximumLines);
            }
        } else if (kind == "over the limit") {
            app.backend().onJson("/section-tests",
                                 QByteArray(HttpTransport::kMaxReplyBytes + 1024, ' ') +
                                     testList(2));
            ConsoleCapture console;
            startWatch();
            state<AllTestListProveder>().loadSectionTestList(5, "Full Mock", 0, 11);
            auto* list = new AllTestScreen;
            app.navigator().push(list);
            page = list;
            QTRY_VERIFY_WITH_TIMEOUT(console.contains("transport failure"), 20000);
            // Nothing of the body is kept: the list stays as the load left it before its reply.
            QVERIFY(state<AllTestListProveder>().testList.isEmpty());
            QVERIFY(state<AllTestListProveder>().isLoading);
            QVERIFY(list->body()->emptyView()->isVisible());
        } else if (kind == "long token") {
            QJsonObject reply = QJsonDocument::fromJson(testData("account_signin.json")).object();
            reply["api_token"] = kFiveMegabytes;
            app.backend().onJson("/login", QJsonDocument(reply).toJson());
            auto* login = new NewLoginScreen;
            app.navigator().push(login);
            page = login;
            click(login->keepLoggedIn());
            startWatch();
            signIn(login);
            QVERIFY(app.backend().waitFor("/login"));
            QTRY_VERIFY_WITH_TIMEOUT(!login->loginButton()->isBusy(), 20000);
            QTest::qWait(300);
            // A refused sign-in: nobody is signed in and nothing is kept.
            QCOMPARE(app.navigator().top(), login);
            QCOMPARE(Session::apiToken, QString());
            QCOMPARE(Session::studentId, 0);
            QVERIFY(!app.preferences().contains("LoginUser"));
            QCOMPARE(app.readSecret("api_token"), QString());
        }
        QVERIFY2(m_watch->longestMs() < kStallBoundMs,
                 qPrintable(QStringLiteral("stalled %1 ms").arg(m_watch->longestMs())));

        // And after: scrolling through the page and resizing the window stay quick.
        m_watch = std::make_unique<StallWatch>();
        scrollThrough(page);
        app.root().resize(800, 600);
        QTest::qWait(50);
        app.root().resize(1366, 768);
        QTest::qWait(50);
        QVERIFY2(m_watch->longestMs() < kStallBoundMs,
                 qPrintable(QStringLiteral("stalled %1 ms after").arg(m_watch->longestMs())));
    }

private:
    std::unique_ptr<StallWatch> m_watch;
};

QTEST_MAIN(TestHostileReplies)
#include "tst_hostilereplies.moc"
