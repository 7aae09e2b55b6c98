#include "support/TestApp.h"

#include "MyApp.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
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

    // Where 1280x800 does not fit, the window takes the available area itself, not only asks a
    // window manager to maximise it: without one (this X server has none) it would keep 1280x800
    // and its bottom, snack bars included, would lie off a 1366x768 screen.
    void aSmallScreenGetsTheWholeAreaWithoutAWindowManager()
    {
        TestApp app;
        MyApp& root = app.root();
        root.hide();
        const QRect available(0, 0, 1366, 768);
        root.showFirstWindow(available);
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QTRY_COMPARE(root.geometry(), available);
        QVERIFY(root.windowState() & Qt::WindowMaximized);
    }

    // The window carries the client's icon, and the desktop entry that `cmake --install` puts in
    // place names the same icon and the installed program.
    void theWindowHasTheClientsIcon()
    {
        TestApp app;
        const QIcon icon = app.root().windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(256, 256).toImage();
        QCOMPARE(image.size(), QSize(256, 256));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // rounded, transparent corners
        QCOMPARE(image.pixelColor(128, 240).rgb(), QColor::fromRgb(0x233668).rgb());

        QFile entry(QStringLiteral(TEST_DATA_DIR "/../../assets/zentrova-student.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
        QCOMPARE(lines.first(), QString("[Desktop Entry]"));
        for (const char* line : {"Type=Application", "Name=Zentrova Student",
                                 "Exec=zentrova-student", "Icon=zentrova-student"})
            QVERIFY2(lines.contains(QString::fromLatin1(line)), line);
        QVERIFY(QFile::exists(
            QStringLiteral(TEST_DATA_DIR "/../../assets/images/zentrova-student.png")));
    }
};

QTEST_MAIN(TestMyApp)
#include "tst_myapp.moc"
