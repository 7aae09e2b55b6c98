// The demo back end's handlers, asked as the client asks them (without the HTTP around them): its
// story is told as of today, and the same on every endpoint.
#include "DemoServer.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using Fields = QList<QPair<QString, QString>>;

namespace {
QDate dateOf(const QJsonValue& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Whether `date` lies from `from` to `to` days after today (negative: before).
bool within(const QDate& date, int from, int to)
{
    const QDate today = QDate::currentDate();
    return date.isValid() && date >= today.addDays(from) && date <= today.addDays(to);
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

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DemoServer>(QDir(QStringLiteral(DEMO_DATA_DIR)));
        DemoHandlers::addAll(*m_server);
    }

    // Upcoming lectures lie in the coming days, notices in the last days, finished tests and
    // orders in the past weeks, whatever day the demo runs on.
    void datesFollowToday()
    {
        const QJsonObject home = ask("/index").toObject();
        QCOMPARE(dateOf(home.value("today")), QDate::currentDate());

        const QJsonArray live = ask("/live_lectures").toObject().value("data").toArray();
        QVERIFY(!live.isEmpty());
        for (const QJsonValue& l : live)
            QVERIFY2(within(dateOf(l.toObject().value("lacture_date")), 1, 14),
                     qPrintable(l.toObject().value("lacture_date").toString()));

        for (const QJsonValue& n : ask("/notifications").toArray())
            QVERIFY(within(dateOf(n.toObject().value("created_at")), -7, 0));
        for (const QJsonValue& o : ask("/my-orders").toArray())
            QVERIFY(within(dateOf(o.toObject().value("created_at")), -70, 0));

        int finished = 0;
        for (const char* type : {"4", "5"}) {
            for (const QJsonValue& t : ask("/section-tests", {{"type", type}, {"section", "0"}})
                                           .toObject()
                                           .value("mocks")
                                           .toArray()) {
                if (t.toObject().value("is_end").toInt() != 1)
                    continue;
                ++finished;
                QVERIFY2(within(dateOf(t.toObject().value("attempted_at")), -56, 0),
                         qPrintable(t.toObject().value("attempted_at").toString()));
            }
        }
        QVERIFY(finished >= 2);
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
};

QTEST_MAIN(TestDemoServer)
#include "tst_demoserver.moc"
