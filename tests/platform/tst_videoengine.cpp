#include "platform/VideoEngine.h"

#include <QScopeGuard>
#include <QTest>

// libmpv installed outside the usual library path is found through the variable that names its
// file, which is tried before the usual names. Once loaded the library stays for the process, so
// this program holds this one test.
class TestVideoEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFileTheEnvironmentNamesIsTriedFirst()
    {
        VideoEngine::initialise();
        const QStringList usual = VideoEngine::libraryNames();
        const auto restore = qScopeGuard([&] {
            qunsetenv("LIBMPV_LIBRARY_PATH");
            VideoEngine::setLibraryNames(usual);
        });
        const QString missing = QStringLiteral("libzentrova-missing-mpv.so.9");
        VideoEngine::setLibraryNames({missing});

        // A file that is not there: the usual names still get their turn, after it.
        qputenv("LIBMPV_LIBRARY_PATH", "/nonexistent/libmpv-elsewhere.so");
        QVERIFY(!VideoEngine::load());
        const QString failure = VideoEngine::loadFailure();
        const qsizetype named = failure.indexOf(QLatin1String("libmpv-elsewhere.so"));
        QVERIFY2(named >= 0 && named < failure.indexOf(missing), qPrintable(failure));

        // The library under the name the variable gives loads, though no usual name would.
        VideoEngine::setLibraryNames({missing}); // a failed attempt may be made again
        qputenv("LIBMPV_LIBRARY_PATH", LIBMPV_FILE);
        QVERIFY2(VideoEngine::load(), qPrintable(VideoEngine::loadFailure()));
        QCOMPARE(VideoEngine::loadedFile(), QStringLiteral(LIBMPV_FILE));
    }
};

QTEST_GUILESS_MAIN(TestVideoEngine)
#include "tst_videoengine.moc"
