/*
 * Drives the PDF viewer page through a scripted backend. Each case pushes the viewer above a plain
 * page and waits until it leaves its loading state. It then searches through the search dialog and
 * the tool buttons. The app bar title doubles as the search readout: it shows "current/total"
 * while there are matches and the document name otherwise, so most checks read the title. The
 * anonymous-namespace helpers wrap opening, searching and reading match boxes. The highlight case
 * compares grabbed viewport pixels with those boxes, and the data-driven case feeds replies the
 * viewer cannot use.
 */
#include "support/PdfFixture.h"
#include "support/TestApp.h"

#include "MyApp.h"
#include "Screens/Materials/PdfPageView.h"
#include "Screens/Materials/PdfSearch.h"
#include "Screens/Materials/PdfSearchDialog.h"
#include "Screens/Materials/PdfSearchTools.h"
#include "Screens/Materials/PdfViewer.h"
#include "Screens/PDFViewPage.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Registers the reply before pushing the viewer, so the viewer's fetch finds it. The plain Page
// beneath gives back something to return to. On timeout this only warns, so a case's own
// comparison of the state is what fails.
PDFViewPage* openViewer(TestApp& app, const ScriptedReply& reply, const QString& name = "Ratios")
{
    app.backend().on("/media/materials/ratios.pdf", reply);
    app.navigator().push(new Page); // the list the document was opened from
    auto* page = new PDFViewPage(Session::mediaUrl("materials/ratios.pdf"), name);
    app.navigator().push(page);
    // Any state other than Loading ends the wait, so both Ready and Failed pages come back from
    // here.
    if (!QTest::qWaitFor([page] { return page->viewer()->state() != PdfViewer::State::Loading; },
                         kRestMs))
        qWarning("the document did not arrive");
    return page;
}

// Returns whatever topAs gives for the navigator's top after the click; callers either check it or
// use it at once.
PdfSearchDialog* openDialog(TestApp& app, PDFViewPage* page)
{
    QTest::mouseClick(page->searchTools()->searchButton(), Qt::LeftButton);
    return app.navigator().topAs<PdfSearchDialog>();
}

// A failing QVERIFY here records the failure and returns from this helper only; the calling case
// carries on.
void search(TestApp& app, PDFViewPage* page, const QString& text)
{
    PdfSearchDialog* dialog = openDialog(app, page);
    QVERIFY(dialog);
    // The text is set directly instead of typed. The search may finish after the click, so callers
    // wait on the title with QTRY.
    dialog->field()->setPlainText(text);
    QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
}

QString title(PDFViewPage* page)
{
    return page->appBar()->title();
}

// The clear button's visibility is the answer. Previous or next disagreeing with it only logs a
// warning, so a mismatch shows in the log without failing the case.
bool matchButtonsShown(PDFViewPage* page)
{
    const PdfSearchTools* tools = page->searchTools();
    const bool clear = tools->clearButton()->isVisible();
    if (tools->previousButton()->isVisible() != clear || tools->nextButton()->isVisible() != clear)
        qWarning("the match buttons disagree");
    return clear;
}

QRect matchBox(PdfPageView* view, int index)
{
    QRectF box;
    for (const QRectF& r : view->matchRects(index))
        box |= r;
    return box.toAlignedRect();
}

// qGray weighs red 11, green 16 and blue 5 out of 32. Pure highlight yellow (255, 255, 0) gives
// 215, well above 110, so only ink-like pixels count as dark.
bool dark(QRgb c)
{
    return qGray(c) < 110;
}

} // namespace

class TestPdfViewPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchCountsWrapsAndClears()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(412, 860);
        PDFViewPage* page = openViewer(app, ScriptedReply::json(ratioFixture()));
        QCOMPARE(page->viewer()->state(), PdfViewer::State::Ready);
        QCOMPARE(title(page), QString("Ratios"));
        QVERIFY(page->searchTools()->searchButton()->isVisible());
        QVERIFY(!matchButtonsShown(page));

        search(app, page, "RATIO");
        QCOMPARE(app.navigator().top(), page);
        // The count replaces the name only once the search completes, hence the polling
        // comparison.
        QTRY_COMPARE(title(page), QString("1/5"));
        QVERIFY(matchButtonsShown(page));

        auto* next = page->searchTools()->nextButton();
        auto* previous = page->searchTools()->previousButton();
        // Four steps from 1/5 reach 5/5. One more wraps to 1/5, and previous from 1/5 wraps back
        // to 5/5.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(title(page), QString("5/5"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(title(page), QString("1/5"));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(title(page), QString("5/5"));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(title(page), QString("4/5"));

        // The dialog offers the last searched text until the clear action.
        PdfSearchDialog* again = openDialog(app, page);
        QCOMPARE(again->field()->toPlainText(), QString("RATIO"));
        // Dismissing with "No" leaves the current match where it was, at 4/5.
        QTest::mouseClick(again->noButton(), Qt::LeftButton);
        QCOMPARE(title(page), QString("4/5"));

        // Clearing restores the name, hides the match buttons, empties the matches and forgets the
        // searched text, so the next dialog opens blank.
        QTest::mouseClick(page->searchTools()->clearButton(), Qt::LeftButton);
        QCOMPARE(title(page), QString("Ratios"));
        QVERIFY(!matchButtonsShown(page));
        QVERIFY(page->viewer()->file().matches().isEmpty());
        PdfSearchDialog* cleared = openDialog(app, page);
        QCOMPARE(cleared->field()->toPlainText(), QString());
    }

    void anEmptyFieldIsRefusedAndTypedTextIsKept()
    {
        TestApp app;
        PDFViewPage* page = openViewer(app, ScriptedReply::json(ratioFixture()));
        PdfSearchDialog* dialog = openDialog(app, page);
        // The field has the keyboard as the dialog opens.
        QCOMPARE(QApplication::focusWidget(), dialog->field());
        // With an empty field, "Yes" keeps the dialog on top, shows the error label and records no
        // search text.
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QCOMPARE(app.navigator().top(), dialog);
        QVERIFY(dialog->errorLabel()->isVisible());
        QCOMPARE(dialog->errorLabel()->text(), QString("Please enter "));
        QVERIFY(page->viewer()->file().searchText().isEmpty());

        // A tap outside the card does not close it; "No" does, and keeps what was typed.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(app.navigator().top(), dialog);
        // Keys go to the focused widget, which the check above showed is the field.
        QTest::keyClicks(QApplication::focusWidget(), "propor");
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QCOMPARE(app.navigator().top(), page);
        QCOMPARE(title(page), QString("Ratios"));
        QCOMPARE(openDialog(app, page)->field()->toPlainText(), QString("propor"));
    }

    // A search that finds nothing after one that did takes the old count off the title.
    void aSearchWithoutMatchesShowsTheNameAgain()
    {
        TestApp app;
        PDFViewPage* page = openViewer(app, ScriptedReply::json(ratioFixture()));
        search(app, page, "ratio");
        QTRY_COMPARE(title(page), QString("1/5"));
        search(app, page, "zebra");
        // Waits for the search to end rather than for the title, so the title is read in its
        // settled state.
        QTRY_VERIFY(!page->viewer()->file().isSearching());
        QCOMPARE(title(page), QString("Ratios"));
        QVERIFY(!matchButtonsShown(page));
    }

    void anEmptyNameGivesAnEmptyTitle()
    {
        TestApp app;
        PDFViewPage* page = openViewer(app, ScriptedReply::json(ratioFixture()), QString());
        QCOMPARE(title(page), QString());
        search(app, page, "averages");
        // With no name, the count still takes the title; "averages" matches once in the fixture.
        QTRY_COMPARE(title(page), QString("1/1"));
    }

    // The highlight layer lies on the text the view painted: the current match green, the others
    // yellow, and the view scrolls to a match on a later page.
    void highlightsLieOnTheirText()
    {
        TestApp app;
        // A window this large keeps the first match inside the viewport, as the next checks
        // require.
        app.root().resize(1000, 760);
        PDFViewPage* page = openViewer(app, ScriptedReply::json(ratioFixture()));
        search(app, page, "ratio");
        QTRY_COMPARE(title(page), QString("1/5"));
        PdfPageView* view = page->viewer()->pageView();
        QCOMPARE(view->currentMatch(), 0);

        // The page's text arrives from the renderer; wait until the line of the first match has
        // dark pixels, then compare where they start with the first match's box.
        const QRect first = matchBox(view, 0);
        QVERIFY(view->viewport()->rect().contains(first));
        QImage shot;
        int textLeft = -1;
        // Scans columns left to right, within the rows of the first match's box, and stops at the
        // first column holding a dark pixel. Coordinates are scaled by devicePixelRatio because
        // the grab is in device pixels while the box is logical: at ratio 2, logical (10, 40)
        // reads image pixel (20, 80).
        const auto findTextLeft = [&] {
            shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const double ratio = shot.devicePixelRatio();
            textLeft = -1;
            for (int x = 0; x < view->viewport()->width() && textLeft < 0; ++x) {
                for (int y = first.top(); y <= first.bottom(); ++y) {
                    if (dark(shot.pixel(int(x * ratio), int(y * ratio)))) {
                        textLeft = x;
                        break;
                    }
                }
            }
            return textLeft >= 0;
        };
        // Retries until text appears, since the renderer delivers it later. Each try regrabs, so
        // shot keeps the last grab for the pixel counts below.
        QTRY_VERIFY(findTextLeft());
        QVERIFY2(qAbs(textLeft - first.left()) <= 3,
                 qPrintable(QString("text at %1, box at %2").arg(textLeft).arg(first.left())));

        // Counts the pixels of the last grab inside box that pass test. The test is a generic
        // lambda, so both colour checks share it.
        auto countTinted = [&](const QRect& box, auto test) {
            const double ratio = shot.devicePixelRatio();
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    n += test(QColor(shot.pixel(int(x * ratio), int(y * ratio))));
            }
            return n;
        };
        // Green means the green channel leads red and blue each by more than 30. Yellow means red
        // and green above 200 with blue at least 30 under red; for example (255, 230, 120) passes
        // yellow, and (120, 200, 120) passes green.
        const auto green = [](const QColor& c) {
            return c.green() > c.red() + 30 && c.green() > c.blue() + 30;
        };
        const auto yellow = [](const QColor& c) {
            return c.red() > 200 && c.green() > 200 && c.blue() < c.red() - 30;
        };
        QVERIFY(countTinted(first, green) > 10);
        QVERIFY(countTinted(matchBox(view, 1), yellow) > 10);
        QCOMPARE(countTinted(matchBox(view, 1), green), 0);

        // The third match is on the third page, out of sight until the student moves to it.
        QVERIFY(!view->viewport()->rect().intersects(matchBox(view, 2)));
        QTest::mouseClick(page->searchTools()->nextButton(), Qt::LeftButton);
        QTest::mouseClick(page->searchTools()->nextButton(), Qt::LeftButton);
        QCOMPARE(title(page), QString("3/5"));
        QVERIFY(view->verticalScrollBar()->value() > 0);
        QVERIFY(view->viewport()->rect().contains(matchBox(view, 2)));
    }

    // Three failures: a 404 JSON reply, an HTML body where PDF bytes are expected, and a dropped
    // connection. Only the dropped one expects the unreachable snack bar.
    void aDocumentThatCannotBeHadSaysSo_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("not found") << ScriptedReply::json(R"({"error":"missing"})", 404)
                                   << PdfViewer::kCannotFetchText << false;
        QTest::newRow("not a PDF") << ScriptedReply::json("<html>Server busy</html>")
                                   << PdfViewer::kCannotReadText << false;
        QTest::newRow("connection dropped")
            << ScriptedReply::dropped() << PdfViewer::kCannotFetchText << true;
    }
    void aDocumentThatCannotBeHadSaysSo()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, message);
        QFETCH(bool, unreachable);
        TestApp app;
        PDFViewPage* page = openViewer(app, reply);
        // A failed viewer shows its message label and hides the page view.
        QCOMPARE(page->viewer()->state(), PdfViewer::State::Failed);
        QVERIFY(page->viewer()->messageLabel()->isVisible());
        QCOMPARE(page->viewer()->messageLabel()->text(), message);
        QVERIFY(!page->viewer()->pageView()->isVisible());
        QCOMPARE(app.navigator().snackBars().isShowing(), unreachable);
        if (unreachable)
            QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
        // Searching an absent document finds nothing and shows nothing.
        search(app, page, "ratio");
        QCOMPARE(title(page), QString("Ratios"));

        // The back arrow leaves, as on any page.
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        // Polls, so the page may leave the navigator's list after the click returns.
        QTRY_VERIFY(!app.navigator().pages().contains(page));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because Q_OBJECT classes are declared in
// this .cpp.
QTEST_MAIN(TestPdfViewPage)
#include "tst_pdfviewpage.moc"
