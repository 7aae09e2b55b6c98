/*
 * Checks DateFormat's two formatters against date strings, with and without a time or zone. yMMMd
 * gives a short US-English date and localDateTime gives a date and a 12-hour time in the local
 * zone. Both give an empty string for a value that is absent, empty or not a real date or time.
 * initTestCase sets a German default locale and a zone 5:30 off UTC, so a result that follows the
 * machine's settings fails.
 */
#include "platform/DateFormat.h"

#include <QLocale>
#include <QTest>

#include <ctime>

class TestDateFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The formats are English (United States) whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Local times are checked in a zone half an hour off the hour, so that a time shown in UTC
        // or with the offset applied twice cannot pass.
        qputenv("TZ", "Asia/Kolkata");
        // tzset makes the C library read TZ again; setting the variable alone would leave the zone
        // it read at start-up.
        tzset();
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
        // 02:00 at +05:30 is 20:30 UTC on the day before, so Nov 30 shows that the date is the UTC
        // one.
        QTest::newRow("offset moves to utc") << "2024-12-01T02:00:00+05:30"
                                             << "Nov 30, 2024";
        QTest::newRow("basic form") << "20240705T101500"
                                    << "Jul 5, 2024";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("words") << "not a date"
                               << "";
        // Fields that are well formed but impossible give an empty string, not a date rolled over
        // into the next month or day.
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

    void localDateTime_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shown");
        // 10:20 UTC plus Kolkata's 5:30 is 15:50, shown as 03:50 PM; unlike yMMMd, localDateTime
        // pads the day and hour to two digits.
        QTest::newRow("utc") << "2025-01-12T10:20:00Z"
                             << "Jan 12, 2025 03:50 PM";
        // 09:30 at +01:00 is 08:30 UTC, and 08:30 plus 5:30 is 14:00, so 02:00 PM.
        QTest::newRow("offset") << "2024-03-05T09:30:00+01:00"
                                << "Mar 05, 2024 02:00 PM";
        QTest::newRow("no zone is local") << "2024-03-05 09:30:00"
                                          << "Mar 05, 2024 09:30 AM";
        // 18:30 UTC plus 5:30 is midnight of the next day, shown as 12:00 AM on Dec 01.
        QTest::newRow("midnight") << "2024-11-30T18:30:00.000000Z"
                                  << "Dec 01, 2024 12:00 AM";
        QTest::newRow("date only") << "2024-07-04"
                                   << "Jul 04, 2024 12:00 AM";
        QTest::newRow("malformed") << "12/01/2025"
                                   << "";
    }
    void localDateTime()
    {
        QFETCH(QString, iso);
        QFETCH(QString, shown);
        QCOMPARE(DateFormat::localDateTime(std::optional<QString>(iso)), shown);
    }

    void missingDateIsEmpty()
    {
        QCOMPARE(DateFormat::yMMMd(std::optional<QString>()), QString());
        QCOMPARE(DateFormat::localDateTime(std::optional<QString>()), QString());
    }
};

QTEST_MAIN(TestDateFormat)
#include "tst_dateformat.moc"
