#include "platform/DateFormat.h"

#include <QLocale>
#include <QTest>

class TestDateFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The formats are English (United States) whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void yMMMd_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date only") << "2024-01-05"
                                   << "Jan 5, 2024";
        QTest::newRow("blank before time") << "2024-02-10 10:00:00"
                                           << "Feb 10, 2024";
        QTest::newRow("utc with microseconds") << "2024-03-15T18:20:00.123456Z"
                                               << "Mar 15, 2024";
        QTest::newRow("offset moves to utc") << "2024-12-01T02:00:00+05:30"
                                             << "Nov 30, 2024";
        QTest::newRow("basic form") << "20240705T101500"
                                    << "Jul 5, 2024";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("words") << "not a date"
                               << "";
        QTest::newRow("no such day") << "2024-02-30"
                                     << "";
        QTest::newRow("no such hour") << "2024-02-03T25:00:00"
                                      << "";
    }

    void yMMMd()
    {
        QFETCH(QString, iso);
        QFETCH(QString, shown);
        QCOMPARE(DateFormat::yMMMd(std::optional<QString>(iso)), shown);
    }

    void missingDateIsEmpty() { QCOMPARE(DateFormat::yMMMd(std::optional<QString>()), QString()); }
};

QTEST_MAIN(TestDateFormat)
#include "tst_dateformat.moc"
