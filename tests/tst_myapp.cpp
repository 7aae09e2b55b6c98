#include "support/TestApp.h"

#include "MyApp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestMyApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first window never reaches past the screen's available area: where 1280x800 and its
    // frame do not fit (a 1366x768 laptop, a phone), it takes the whole area.
    void theFirstWindowFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("1920x1080 less a panel")
            << QRect(0, 0, 1920, 1050) << QRect(320, 125, 1280, 800) << false;
        QTest::newRow("1366x768 less a panel")
            << QRect(0, 30, 1366, 738) << QRect(0, 30, 1366, 738) << true;
        QTest::newRow("1440x900 less a dock")
            << QRect(0, 25, 1440, 800) << QRect(0, 25, 1440, 800) << true;
        QTest::newRow("second screen")
            << QRect(1920, 0, 2560, 1440) << QRect(1920 + 640, 320, 1280, 800) << false;
        QTest::newRow("Linux phone") << QRect(0, 0, 360, 720) << QRect(0, 0, 360, 720) << true;
    }
    void theFirstWindowFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximized);
        const MyApp::FirstWindow first = MyApp::firstWindow(available);
        QCOMPARE(first.geometry, geometry);
        QCOMPARE(first.maximized, maximized);
        QVERIFY(available.contains(first.geometry));
    }

    void theWindowOpensInsideTheAvailableArea()
    {
        TestApp app;
        MyApp& root = app.root();
        root.hide();
        root.showFirstWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.contains(root.frameGeometry()));
        QCOMPARE(root.windowTitle(), QString("Zentrova Student"));
    }
};

QTEST_MAIN(TestMyApp)
#include "tst_myapp.moc"
