#pragma once

// Replies no real back end sends (lists of 10,000 rows, texts of megabytes, HTML nested thousands
// deep, refusals of thousands of lines, a body over the transport's limit, a huge token, secrets in
// the sign-in record, addresses without a host) and students who press twice: what the programs
// of tests/hostile share. The client must keep answering events while and after such a reply
// arrives, show the bounded form of what it got, keep nothing over the limits and do nothing
// twice.

#include "support/TestApp.h"

#include "Widgets/Navigator.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

class QLabel;
class QWidget;

namespace Hostile {

// More rows than a page can show, fewer than a list of 10,000.
inline constexpr int kFewRows = 80;
inline constexpr int kRows = 10000;

inline const QString kFiveMegabytes = QString(5 * 1024 * 1024, QLatin1Char('x'));

// The processor time this thread has used so far, in milliseconds.
qint64 threadCpuMs();

// The longest the client's thread may work without coming back to its event loop: a multiple of a
// fixed piece of work measured at the first call, so that a loaded machine neither fails a sound
// row nor passes a stalled one. Each program asks for it in initTestCase, before any row runs.
qint64 stallBoundMs();

// The most time the thread spent working between two runs of a timer that asks every few
// milliseconds.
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

#define VERIFY_NO_STALL(watch, when)                                                               \
    do {                                                                                           \
        const qint64 longest = (watch).longestMs();                                                \
        qInfo("longest stall %lld ms %s", longest, when);                                          \
        QVERIFY2(longest < Hostile::stallBoundMs(),                                                \
                 qPrintable(QStringLiteral("stalled %1 ms %2").arg(longest).arg(when)));           \
    } while (false)

// One row of a family: what the back end answers (built before the watch starts), the road to
// the page that shows it (returned once the reply has been read; null for a reply no page shows)
// and what must show afterwards.
struct Scenario {
    std::function<void(TestApp&)> script;
    std::function<QWidget*(TestApp&)> open;
    std::function<void(TestApp&, QWidget*)> check;
};

QByteArray json(const QJsonValue& value);
QJsonObject test(int i, const QString& title);
QByteArray refusal(const QString& message);

// What an elided label shows stays within its lines, ends in "…", and its tool tip is bounded.
void verifyBounded(const QLabel* shown, int lines);

template <class P> P* push(TestApp& app, P* page)
{
    app.navigator().push(page);
    return page;
}

// Waits until `read` says that the reply has been read; a reply that is not read within 20 s
// leaves the row to fail on what the page shows.
void waitUntilRead(const std::function<bool()>& read);

// --- The roads to the pages: one row of a family each ----------------------------------
Scenario examCategories(int count, const QString& name);
Scenario testSections(int count);
// A test list of `type` with `count` tests titled `title`, or with `count` sub-sections.
Scenario testList(bool desktop, int type, int count, const QString& title);
Scenario blogCategories(int count, const QString& name);
// The analysis of all tests of a category in which `count` tests were taken, the first of them
// titled `title`.
Scenario overallAnalysis(bool desktop, int count, const QString& title);
// The analysis of one test with `count` sections and rows, under the heading `title`.
Scenario oneTestAnalysis(bool desktop, int count, const QString& title);
// The solution review of a test of `count` questions.
Scenario review(bool desktop, int count);
Scenario liveLectures(int count);
Scenario cart(int count);
Scenario notifications(const QString& message);
Scenario updateDialog(const QString& text);

// A test of three questions, none of them shown yet, whose first question is `question` and,
// when given, its second option `option`.
QByteArray startReply(const QString& question, const QString& option = {});
// The runner shows `question` as the text of the first question.
Scenario runnerQuestion(const QString& question, const QString& shownEnd);
// The runner shows `option` as the text of the second option of the first question.
Scenario runnerOption(const QString& option, const QString& shownEnd);
// The review shows `question` as the text of its one question.
Scenario reviewQuestion(const QString& question, const QString& shownEnd);
// The review shows `option` as the text of the second option of its one question.
Scenario reviewOption(const QString& option, const QString& shownEnd);
// The blog sheet shows `description` as the text of the post tapped on the blog page.
Scenario blogPost(const QString& description, const QString& shownEnd);

QString nested(const QString& open, const QString& close, int depth);

// Runs a row: builds its reply, opens its page under the watch and checks what shows; then
// scrolling through the page and resizing the window stay quick.
void run(const Scenario& scenario, const QSize& window = {1366, 768});

} // namespace Hostile

// Replies are columns of data-driven tests.
Q_DECLARE_METATYPE(Hostile::Scenario)
