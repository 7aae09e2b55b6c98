#include "support/FakeLoginManager.h"

#include "platform/ScreenBrightness.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

class TestScreenBrightness : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The firmware's backlight is the panel's where the graphics driver offers a raw one too. The
    // brightness asked for is kept within the device's range, never dark, and the student's own
    // comes back when the adapter goes.
    void setsTheBacklightThroughTheLoginManager()
    {
        FakeLoginManager system;
        QVERIFY(system.isRunning());
        system.addBacklight(QStringLiteral("intel_backlight"), QStringLiteral("raw"), 1000, 500);
        system.addBacklight(QStringLiteral("acpi_video0"), QStringLiteral("firmware"), 100, 40);
        auto brightness = std::make_unique<ScreenBrightness>(system.source());
        QCOMPARE(brightness->level(), std::optional<double>(0.4));

        brightness->setLevel(0.75);
        QVERIFY(system.waitForCalls(1));
        QCOMPARE(system.brightness("acpi_video0"), 75);
        QCOMPARE(brightness->level(), std::optional<double>(0.75));
        brightness->setLevel(1.5);
        brightness->setLevel(-1);
        // Asked again for what it was asked last: no call.
        brightness->setLevel(0);
        QVERIFY(system.roundTrip());
        QCOMPARE(system.calls(),
                 QStringList({"backlight acpi_video0 75", "backlight acpi_video0 100",
                              "backlight acpi_video0 1"}));
        QCOMPARE(system.brightness("acpi_video0"), 1);
        QCOMPARE(system.brightness("intel_backlight"), 500);

        brightness.reset();
        QVERIFY(system.waitForCalls(4));
        QCOMPARE(system.calls().constLast(), QStringLiteral("backlight acpi_video0 40"));
        QCOMPARE(system.brightness("acpi_video0"), 40);
    }

    void givesTheBrightnessBackBeforeTheClientEnds()
    {
        FakeLoginManager system;
        QVERIFY(system.isRunning());
        system.addBacklight(QStringLiteral("panel"), QStringLiteral("raw"), 255, 128);
        ScreenBrightness brightness(system.source());
        brightness.setLevel(1);
        QVERIFY(system.waitForCalls(1));

        // The client's event loop ends as it does when its window closes.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        // The brightness went back before the loop's end was over, not when the adapter went.
        QVERIFY(system.waitForCalls(2));
        QCOMPARE(system.calls(), QStringList({"backlight panel 255", "backlight panel 128"}));
        QCOMPARE(system.brightness("panel"), 128);
        brightness.restore();
        QVERIFY(system.roundTrip());
        QCOMPARE(system.calls().size(), 2);
    }

    void withoutABacklightOrALoginManagerNothingChanges_data()
    {
        QTest::addColumn<bool>("backlight");
        QTest::addColumn<bool>("loginManager");
        QTest::addColumn<bool>("bus");
        QTest::newRow("no backlight") << false << true << true;
        QTest::newRow("no login manager") << true << false << true;
        QTest::newRow("no system bus") << true << false << false;
    }
    void withoutABacklightOrALoginManagerNothingChanges()
    {
        QFETCH(bool, backlight);
        QFETCH(bool, loginManager);
        QFETCH(bool, bus);
        // Nothing is said, not even to the console.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        FakeLoginManager system(loginManager);
        QVERIFY(system.isRunning());
        if (backlight)
            system.addBacklight(QStringLiteral("panel"), QStringLiteral("raw"), 255, 128);
        ScreenBrightness::Source source = system.source();
        if (!bus)
            source.busAddress = QStringLiteral("unix:path=/nonexistent/zentrova-test-bus");
        {
            ScreenBrightness brightness(source);
            QCOMPARE(brightness.level().has_value(), backlight);
            brightness.setLevel(0.9);
            brightness.setLevel(0.1);
        }
        if (bus)
            QVERIFY(system.roundTrip());
        QVERIFY(system.calls().isEmpty());
        if (backlight)
            QCOMPARE(system.brightness("panel"), 128);
    }
};

QTEST_GUILESS_MAIN(TestScreenBrightness)
#include "tst_screenbrightness.moc"
