/*
 * Checks PdfFile against PDFs held in memory and built by the fixture helpers. Loading sets the
 * status, the page count and the page sizes. Bytes that are not a PDF leave the file Failed, and a
 * search on it does nothing. A search ignores letter case, lists its matches in document order,
 * and on a long document runs in slices between turns of the event loop. Each test loads before it
 * searches, then reads the results through matches() and the per-page lookups.
 */
#include "support/PdfFixture.h"

#include "platform/PdfFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestPdfFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsADocumentFromMemory()
    {
        PdfFile file;
        QSignalSpy changed(&file, &PdfFile::statusChanged);
        // No waiting follows load: the status and page count are checked at once, and the spy
        // expects exactly one statusChanged.
        file.load(ratioFixture());
        QCOMPARE(file.status(), PdfFile::Status::Ready);
        QCOMPARE(file.pageCount(), 3);
        // toSize rounds the point size, so 595x842 is the first page's size in whole points.
        QCOMPARE(file.pagePointSize(0).toSize(), QSize(595, 842));
        QCOMPARE(changed.count(), 1);
    }

    void bytesThatAreNoPdfFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an error page") << QByteArray("<html><body>Not found</body></html>");
        // The first 400 bytes of a valid file, so the start alone looks right and only the rest
        // shows the file is broken.
        QTest::newRow("cut off") << ratioFixture().left(400);
    }
    void bytesThatAreNoPdfFail()
    {
        QFETCH(QByteArray, bytes);
        PdfFile file;
        file.load(bytes);
        QCOMPARE(file.status(), PdfFile::Status::Failed);
        QCOMPARE(file.pageCount(), 0);
        // On a failed document a search must not start: isSearching stays false and no matches
        // appear.
        file.search("ratio");
        QVERIFY(!file.isSearching());
        QVERIFY(file.matches().isEmpty());
    }

    void searchIgnoresLetterCaseAndKeepsDocumentOrder()
    {
        PdfFile file;
        file.load(ratioFixture());
        // The spy is made after load, so it counts only this search's finish.
        QSignalSpy finished(&file, &PdfFile::searchFinished);
        file.search("rAtIo");
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(file.matches().size(), 5);
        QList<int> pages;
        for (const PdfMatch& m : file.matches())
            pages << m.page;
        QCOMPARE(pages, QList<int>({0, 0, 2, 2, 2}));
        // Pages 0 and 0 hold matches 0 and 1, so page 2's first match is index 2 in the
        // document-ordered list.
        QCOMPARE(file.firstMatchOnPage(2), 2);
        QCOMPARE(file.matchCountOnPage(1), 0);
        QCOMPARE(file.matchCountOnPage(2), 3);
        // Boxes lie on their page in points: the first one at the start of the first line, inside
        // the writer's page margins.
        const QRectF first = file.matches().first().rects.first();
        QVERIFY2(first.top() > 40 && first.bottom() < 90 && first.left() > 50 && first.left() < 80,
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(first.left())
                                .arg(first.top())
                                .arg(first.width())
                                .arg(first.height())));
    }

    void aNewSearchAndClearStartAfresh()
    {
        PdfFile file;
        file.load(ratioFixture());
        QSignalSpy cleared(&file, &PdfFile::searchCleared);
        file.search("ratio");
        // Only the second call had earlier results to drop, so searchCleared fires once.
        file.search("ratio"); // the same text again counts from nothing
        QTRY_VERIFY(!file.isSearching());
        // 5, not 10: the restarted search does not add to what the first one found.
        QCOMPARE(file.matches().size(), 5);
        QCOMPARE(cleared.count(), 1);

        file.search("averages");
        QTRY_VERIFY(!file.isSearching());
        QCOMPARE(file.matches().size(), 1);
        QCOMPARE(file.matches().first().page, 1);

        file.clearSearch();
        QVERIFY(file.matches().isEmpty() && file.searchText().isEmpty());
        QCOMPARE(file.matchCountOnPage(1), 0);
    }

    // A long document is searched in slices: the first matches arrive, and the event loop runs,
    // while later pages are still waiting.
    void aLongDocumentIsSearchedWithoutHoldingTheEventLoop()
    {
        QList<QStringList> pages;
        // Each of the 120 pages has one line with the word, so 120 matches are expected.
        for (int i = 0; i < 120; ++i)
            pages << QStringList{QStringLiteral("Page %1 of the booklet").arg(i + 1),
                                 QStringLiteral("A needle on every page")};
        PdfFile file;
        file.load(makeTestPdf(pages));
        QSignalSpy added(&file, &PdfFile::matchesAdded);
        QSignalSpy finished(&file, &PdfFile::searchFinished);
        int turns = 0;
        QTimer ticker;
        // A zero-interval timer fires on each turn of the event loop, and only turns taken while
        // the search still runs are counted.
        connect(&ticker, &QTimer::timeout, this, [&] { turns += file.isSearching() ? 1 : 0; });
        ticker.start(0);
        file.search("NEEDLE");
        // Read straight after search with no wait, so the first page must be done before search
        // returns.
        QVERIFY(!file.matches().isEmpty()); // the first page is searched at once
        QVERIFY(file.isSearching());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(file.matches().size(), 120);
        // More than one matchesAdded shows the results came in several slices.
        QVERIFY(added.count() > 1);
        QVERIFY(turns >= 1); // the event loop had turns while pages were still waiting
    }
};

QTEST_MAIN(TestPdfFile)
#include "tst_pdffile.moc"
