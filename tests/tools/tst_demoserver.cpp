// The demo back end's handlers, asked as the client asks them (without the HTTP around them): its
// story is told as of today, and one test has one set of figures on every endpoint.
#include "DemoServer.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using Fields = QList<QPair<QString, QString>>;

namespace {
QDate dateOf(const QJsonValue& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Whether `date` lies from `from` to `to` days after `today` (negative: before).
bool within(const QDate& today, const QDate& date, int from, int to)
{
    return date.isValid() && date >= today.addDays(from) && date <= today.addDays(to);
}

// Calls `check` with each date of `written` (a text that starts with an ISO date) and the date
// at the same place in `moved`.
void forEachDatePair(const QJsonValue& written, const QJsonValue& moved,
                     const std::function<void(const QDate&, const QDate&)>& check)
{
    if (written.isString()) {
        const QDate was = dateOf(written);
        if (was.isValid())
            check(was, dateOf(moved));
    } else if (written.isArray()) {
        const QJsonArray a = written.toArray();
        const QJsonArray b = moved.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            forEachDatePair(a.at(i), b.at(i), check);
    } else if (written.isObject()) {
        const QJsonObject a = written.toObject();
        const QJsonObject b = moved.toObject();
        for (auto it = a.begin(); it != a.end(); ++it)
            forEachDatePair(it.value(), b.value(it.key()), check);
    }
}
} // namespace

class TestDemoServer : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoServer> m_server;

    QJsonValue ask(const QString& path, const Fields& fields = {})
    {
        const DemoReply reply = m_server->reply(DemoRequest{path, fields});
        const QJsonDocument doc = QJsonDocument::fromJson(reply.body);
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }

    // The test's entry in its test list.
    QJsonObject listed(int id, int type, int section)
    {
        const QJsonObject reply = ask("/section-tests", {{"type", QString::number(type)},
                                                         {"section", QString::number(section)}})
                                      .toObject();
        QJsonArray tests;
        for (const QJsonValue& list : reply.value("mocks").toArray()) {
            if (list.isArray()) {
                for (const QJsonValue& t : list.toArray())
                    tests.append(t);
            } else {
                tests.append(list);
            }
        }
        for (const QJsonValue& t : tests) {
            if (t.toObject().value("id").toInt() == id)
                return t.toObject();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DemoServer>(QDir(QStringLiteral(DEMO_DATA_DIR)));
        DemoHandlers::addAll(*m_server);
    }

    // The story is told of the week that holds today, whatever day of it the demo runs on:
    // notices of the last days, finished tests and orders of the past weeks, the live lectures of
    // this week, still ahead from Sunday to Wednesday.
    void datesFollowToday_data()
    {
        QTest::addColumn<QDate>("today");
        const QDate now = QDate::currentDate();
        for (int day = 0; day < 7; ++day) {
            const QDate today = now.addDays(day);
            QTest::newRow(qPrintable(today.toString(QStringLiteral("dddd")))) << today;
        }
    }
    void datesFollowToday()
    {
        QFETCH(QDate, today);
        m_server->setToday(today);
        const auto restore = qScopeGuard([this] { m_server->setToday({}); });

        const QJsonObject home = ask("/index").toObject();
        QCOMPARE(dateOf(home.value("today")), today);

        const QJsonArray live = ask("/live_lectures").toObject().value("data").toArray();
        QVERIFY(!live.isEmpty());
        const bool beforeThursday =
            today.dayOfWeek() == Qt::Sunday || today.dayOfWeek() <= Qt::Wednesday;
        for (const QJsonValue& l : live)
            QVERIFY2(within(today, dateOf(l.toObject().value("lacture_date")),
                            beforeThursday ? 0 : -6, 6),
                     qPrintable(l.toObject().value("lacture_date").toString()));

        for (const QJsonValue& n : ask("/notifications").toArray())
            QVERIFY(within(today, dateOf(n.toObject().value("created_at")), -9, 0));
        for (const QJsonValue& o : ask("/my-orders").toArray())
            QVERIFY(within(today, dateOf(o.toObject().value("created_at")), -70, 0));

        int finished = 0;
        for (const char* type : {"4", "5"}) {
            for (const QJsonValue& t : ask("/section-tests", {{"type", type}, {"section", "0"}})
                                           .toObject()
                                           .value("mocks")
                                           .toArray()) {
                if (t.toObject().value("is_end").toInt() != 1)
                    continue;
                ++finished;
                QVERIFY2(within(today, dateOf(t.toObject().value("attempted_at")), -56, 0),
                         qPrintable(t.toObject().value("attempted_at").toString()));
            }
        }
        QVERIFY(finished >= 2);
    }

    // Dates move by whole weeks, so the weekdays of the data stay true: the notice of a live
    // class "this Wednesday" points at a lecture on the Wednesday after it.
    void datesKeepTheirWeekdays_data() { datesFollowToday_data(); }
    void datesKeepTheirWeekdays()
    {
        QFETCH(QDate, today);
        m_server->setToday(today);
        const auto restore = qScopeGuard([this] { m_server->setToday({}); });

        const QDir data(QStringLiteral(DEMO_DATA_DIR));
        int dates = 0;
        QStringList shifted;
        for (const QString& file : data.entryList({QStringLiteral("*.json")})) {
            QFile raw(data.filePath(file));
            QVERIFY(raw.open(QIODevice::ReadOnly));
            const QJsonDocument written = QJsonDocument::fromJson(raw.readAll());
            const QJsonDocument moved = m_server->fileJson(QFileInfo(file).completeBaseName());
            const auto root = [](const QJsonDocument& doc) {
                return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
            };
            forEachDatePair(root(written), root(moved), [&](const QDate& was, const QDate& is) {
                ++dates;
                if (!is.isValid() || was.daysTo(is) % 7 != 0)
                    shifted << file + ": " + was.toString(Qt::ISODate) + " moved to " +
                                   is.toString(Qt::ISODate);
            });
        }
        QVERIFY(dates > 100);
        QVERIFY2(shifted.isEmpty(), qPrintable(shifted.mid(0, 5).join(QStringLiteral("; "))));

        const QJsonArray live = ask("/live_lectures").toObject().value("data").toArray();
        int named = 0;
        for (const QJsonValue& n : ask("/notifications").toArray()) {
            const QString message = n.toObject().value("message").toString();
            for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
                const QString weekday = QLocale::c().dayName(day);
                if (!message.contains(QStringLiteral("this ") + weekday))
                    continue;
                const QDate sent = dateOf(n.toObject().value("created_at"));
                const QString address = n.toObject().value("redirect_url").toString();
                for (const QJsonValue& l : live) {
                    if (l.toObject().value("url").toString() != address)
                        continue;
                    ++named;
                    const QDate on = dateOf(l.toObject().value("lacture_date"));
                    QCOMPARE(on.dayOfWeek(), day);
                    QVERIFY2(sent < on && on <= sent.addDays(7),
                             qPrintable(message + " sent " + sent.toString(Qt::ISODate) +
                                        ", lecture on " + on.toString(Qt::ISODate)));
                }
            }
        }
        QCOMPARE(named, 1);
    }

    // The home data carries the notices and the upcoming lectures of their own endpoints: both
    // looks' bells count the same notices, and the dashboard lists the lectures the lecture page
    // does.
    void theHomeDataTellsTheSameStory()
    {
        const QJsonObject home = ask("/index").toObject();
        const QJsonArray notices = ask("/notifications").toArray();
        QVERIFY(!notices.isEmpty());
        QCOMPARE(home.value("notifications").toArray(), notices);
        const QJsonArray live = ask("/live_lectures").toObject().value("data").toArray();
        QVERIFY(!live.isEmpty());
        QCOMPARE(home.value("lectures").toArray(), live);
    }

    // One test, one set of figures: its test list, its analysis, the category's analysis and its
    // review agree on the score, the marks per minute, the time taken and the counts; its
    // sections' times add up to the test's. The last row is a test taken in the demo: two
    // answers saved (one right, one wrong) and submitted 46 seconds after the start.
    void aTestHasOneSetOfFigures_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("takeIt");
        QTest::newRow("full mock") << 503 << 5 << 0 << false;
        QTest::newRow("mini mock") << 507 << 4 << 0 << false;
        QTest::newRow("sectional") << 519 << 2 << 104 << false;
        QTest::newRow("area test") << 510 << 1 << 101 << false;
        QTest::newRow("taken in the demo") << 501 << 5 << 0 << true;
    }
    void aTestHasOneSetOfFigures()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        QFETCH(int, section);
        QFETCH(bool, takeIt);
        const QString test = QString::number(id);
        if (takeIt) {
            QVERIFY(ask("/start-test", {{"test_id", test}}).toObject().value("success").toBool());
            // Question, answer, seconds on it, seconds left.
            for (const QStringList& saved :
                 {QStringList{"9001", "2", "16", "1784"}, QStringList{"9002", "1", "20", "1764"}}) {
                ask("/save-answer", {{"test_id", test},
                                     {"question_id", saved[0]},
                                     {"answer", saved[1]},
                                     {"time_taken", saved[2]},
                                     {"time_left", saved[3]},
                                     {"is_bookmarked", "0"}});
            }
            QVERIFY(ask("/end-test", {{"test_id", test}, {"time_left", "1754"}})
                        .toObject()
                        .value("success")
                        .toBool());
        }

        const QJsonObject entry = listed(id, type, section);
        QCOMPARE(entry.value("is_end").toInt(), 1);
        const QJsonObject analysis = ask("/exam-analysis", {{"id", test}})
                                         .toObject()
                                         .value("exam_wise_stats")
                                         .toArray()
                                         .first()
                                         .toObject();
        QCOMPARE(analysis.value("marks"), entry.value("marks"));
        QCOMPARE(analysis.value("marks_per_minute"), entry.value("marks_per_minute"));
        QCOMPARE(analysis.value("percentile"), entry.value("percentile"));
        QCOMPARE(analysis.value("rank"), entry.value("rank"));
        const int seconds = analysis.value("time_taken").toInt();
        QVERIFY(seconds > 0);
        QCOMPARE(entry.value("marks_per_minute").toDouble(),
                 std::round(entry.value("marks").toDouble() / (seconds / 60.0) * 100) / 100);
        if (takeIt) {
            QCOMPARE(seconds, 46);
            QCOMPARE(entry.value("marks").toInt(), 1);
            QCOMPARE(dateOf(entry.value("attempted_at")), QDate::currentDate());
        }

        // Every test of the table belongs to the first exam category.
        QJsonObject overall;
        for (const QJsonValue& row : ask("/analysis", {{"category_id", "1"}})
                                         .toObject()
                                         .value("exam_wise_stats")
                                         .toArray()) {
            if (row.toObject().value("mock_test__id").toInt() == id)
                overall = row.toObject();
        }
        for (const char* key : {"marks", "marks_per_minute", "time_taken", "right", "wrong"})
            QCOMPARE(overall.value(key), analysis.value(key));

        const QJsonObject review = ask("/exam_question_answer", {{"exam_id", test}}).toObject();
        const QJsonObject result = review.value("result").toArray().first().toObject();
        QCOMPARE(result.value("marks"), analysis.value("marks"));
        QCOMPARE(result.value("time_taken"), analysis.value("time_taken"));
        QCOMPARE(result.value("right_answered"), analysis.value("right"));
        QCOMPARE(result.value("wrong_answered"), analysis.value("wrong"));
        QCOMPARE(result.value("attempted"), analysis.value("attempted"));
        if (takeIt)
            return; // its questions' times are what the exam runner saved
        int onQuestions = 0;
        for (const QJsonValue& q : review.value("question_answers").toArray())
            onQuestions += q.toObject().value("time_taken").toInt();
        QCOMPARE(onQuestions, seconds);
    }
};

QTEST_MAIN(TestDemoServer)
#include "tst_demoserver.moc"
