/*
 * Qt Test cases for the study-materials screens in two looks: the phone look, where a
 * StudyMateralsPage is pushed, and the desktop look, where the Notes page sits inside a
 * LayoutScreen frame. Each test builds a fresh TestApp, scripts the back end's "/study-materials"
 * reply and sets the window size. It then waits for the StudyMateralsProveder state object to stop
 * loading before it checks cards, layout and navigation. The helpers start a load in one of two
 * ways: load calls the provider directly, and frameOnNotes clicks the frame's Notes menu entry. On
 * a phone, opening a card pushes a PDFViewPage; on a desktop it shows an inline viewer whose open
 * document is held by the provider.
 */
#include "support/PdfFixture.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"
#include "MyApp.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Screens/Materials/MaterialCard.h"
#include "Screens/Materials/PdfPageView.h"
#include "Screens/Materials/PdfSearch.h"
#include "Screens/Materials/PdfSearchDialog.h"
#include "Screens/Materials/PdfSearchTools.h"
#include "Screens/Materials/PdfViewer.h"
#include "Screens/PDFViewPage.h"
#include "Screens/StudyMateralsPage.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/CardGrid.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {

// Two rows, the first complete and the second with no name and no materials path. The phone test
// expects the second card to read "null" and its viewer to fail on mediaBaseUrl + "/null".
const QByteArray kTwoMaterials = R"({"data":[
    {"id":1,"name":"Data Interpretation sets","batch_id":1,"materials":"materials/di.pdf"},
    {"id":2,"batch_id":1}]})";

// Builds a compact {"data":[...]} reply of count rows numbered from 1. For example, count 2 gives
// ids 1 and 2 with "materials/b1.pdf" and "materials/b2.pdf". The rows carry no batch_id.
QByteArray manyMaterials(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"id", i + 1},
                                {"name", QStringLiteral("Practice booklet %1").arg(i + 1)},
                                {"materials", QStringLiteral("materials/b%1.pdf").arg(i + 1)}});
    return QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
}

// The reply is scripted before loadStudyMaterals is called, because that call starts the request.
// A timeout only warns, so the failure is reported by the later checks that depend on the list.
void load(TestApp& app, const QByteArray& reply)
{
    app.backend().onJson("/study-materials", reply);
    state<StudyMateralsProveder>().loadStudyMaterals();
    if (!QTest::qWaitFor([] { return !state<StudyMateralsProveder>().isLoading; }, kRestMs))
        qWarning("the materials did not load");
}

// Keeps only the visible MaterialCard widgets among the rows a lazy list has made, so that a count
// can be compared directly with the number of cards in the reply.
QList<MaterialCard*> madeCards(const QList<QWidget*>& widgets)
{
    QList<MaterialCard*> cards;
    for (QWidget* w : widgets) {
        if (auto* card = qobject_cast<MaterialCard*>(w); card && card->isVisible())
            cards << card;
    }
    return cards;
}

// The widget lies inside the window, whole.
bool insideWindow(QWidget* widget)
{
    // The widget's box in window coordinates: its top-left corner mapped into the window, with its
    // own size.
    const QRect box(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return widget->window()->rect().contains(box);
}

// Waits until the page on top has slid into place.
void waitForSlide(TestApp& app)
{
    // When the page does not settle, a failure is recorded at this helper's location.
    if (!app.waitForRest())
        QTest::qFail("the page did not come to rest", __FILE__, __LINE__);
}

// Nothing of the widget is cut off at the window's sides (rows below may wait for scrolling).
bool insideWindowSideways(QWidget* widget)
{
    // Only the x axis is checked, so a card that lies below the window's bottom edge still passes.
    const int left = widget->mapTo(widget->window(), QPoint(0, 0)).x();
    return left >= 0 && left + widget->width() <= widget->window()->width();
}

// Pushes a new desktop frame and clicks its "Notes" entry, which is what triggers the load, so the
// reply must be scripted first. Callers read the Notes page through notesPage, because the frame's
// content changes as the menu is used.
LayoutScreen* frameOnNotes(TestApp& app, const QByteArray& reply)
{
    app.backend().onJson("/study-materials", reply);
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    QTest::mouseClick(frame->menu()->entry("Notes"), Qt::LeftButton);
    if (!QTest::qWaitFor([] { return !state<StudyMateralsProveder>().isLoading; }, kRestMs))
        qWarning("the materials did not load");
    return frame;
}

// Returns null while the frame shows some other page, for example Home. The reopen check depends
// on this.
StudyMateralsDesktopPage* notesPage(LayoutScreen* frame)
{
    return qobject_cast<StudyMateralsDesktopPage*>(frame->content());
}

} // namespace

class TestMaterialPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void phoneListOpensEachDocument_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("360") << 360;
        QTest::newRow("412") << 412;
    }
    void phoneListOpensEachDocument()
    {
        QFETCH(int, width);
        TestApp app;
        // Set before the page is pushed so that the phone look is used.
        Session::deviceType = "Android";
        app.root().resize(width, 760);
        auto* page = new StudyMateralsPage;
        app.navigator().push(page);
        load(app, kTwoMaterials);
        QCOMPARE(page->appBar()->title(), QString("Study Materials"));
        QVERIFY(!page->progress()->isVisible());
        // QTRY is needed because rows are made lazily after layout, not at the moment the data
        // arrives.
        QTRY_COMPARE(madeCards(page->list()->madeRows()).size(), 2);
        const QList<MaterialCard*> cards = madeCards(page->list()->madeRows());
        QCOMPARE(cards[0]->name(), QString("Data Interpretation sets"));
        QCOMPARE(cards[1]->name(), QString("null"));
        QTRY_VERIFY(insideWindow(cards[0]) && insideWindow(cards[1]));
        // Card height is the width divided by 4.4 and rounded; for example, a 340-wide card gives
        // 77.27, so 77.
        for (MaterialCard* card : cards)
            QCOMPARE(card->height(), qRound(card->width() / 4.4));

        // No reply is scripted for "/media/null", so the viewer for the nameless card ends in
        // Failed and its title stays empty.
        QTest::mouseClick(cards[1], Qt::LeftButton);
        auto* viewer = app.navigator().topAs<PDFViewPage>();
        QVERIFY(viewer);
        QCOMPARE(viewer->url(), Session::mediaBaseUrl + "/null");
        QCOMPARE(viewer->appBar()->title(), QString());
        QTRY_COMPARE(viewer->viewer()->state(), PdfViewer::State::Failed);
        // The test waits for the list page to come back on top, because the pop may not be
        // immediate.
        app.navigator().maybePop();
        QTRY_COMPARE(app.navigator().top(), page);

        // The document's route is scripted before the Return key opens the first card, which shows
        // that the keyboard opens a card as well as a click.
        app.backend().on("/media/materials/di.pdf", ScriptedReply::json(ratioFixture()));
        QTest::keyClick(cards[0], Qt::Key_Return);
        viewer = app.navigator().topAs<PDFViewPage>();
        QVERIFY(viewer);
        QCOMPARE(viewer->url(), Session::mediaBaseUrl + "/materials/di.pdf");
        QCOMPARE(viewer->appBar()->title(), QString("Data Interpretation sets"));
        QTRY_COMPARE(viewer->viewer()->state(), PdfViewer::State::Ready);
        // Geometry is checked only after the slide, because while sliding the page is offset and
        // buttons can lie outside the window.
        waitForSlide(app);
        QVERIFY(insideWindow(viewer->appBar()->backButton()));
        QWidget* searchButton = viewer->searchTools()->searchButton();
        // On failure, the message gives the search button's position and size and the width of the
        // bar.
        QVERIFY2(insideWindow(searchButton),
                 qPrintable(QString("search at %1,%2 %3x%4 in a bar %5 wide")
                                .arg(searchButton->mapTo(viewer->window(), QPoint()).x())
                                .arg(searchButton->mapTo(viewer->window(), QPoint()).y())
                                .arg(searchButton->width())
                                .arg(searchButton->height())
                                .arg(viewer->appBar()->width())));
    }

    void phoneListWhileLoadingAndEmpty()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 760);
        // The empty reply comes 200 ms late, so right after the load starts the progress circle
        // shows and the scroll area is hidden.
        app.backend().on("/study-materials", ScriptedReply::json(R"({"data":[]})").after(200));
        auto* page = new StudyMateralsPage;
        app.navigator().push(page);
        state<StudyMateralsProveder>().loadStudyMaterals();
        QVERIFY(page->progress()->isVisible());
        QVERIFY(!page->scrollArea()->isVisible());
        QTRY_VERIFY(!page->progress()->isVisible());
        QCOMPARE(page->list()->count(), 0);
    }

    // count() is the number of entries in the list, and madeRows/madeCards are the widgets
    // actually built. With 1000 entries, fewer than 40 rows on a phone and fewer than 60 cards on
    // a desktop must exist.
    void longListsMakeOnlyTheCardsInSight()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 760);
        auto* phone = new StudyMateralsPage;
        app.navigator().push(phone);
        load(app, manyMaterials(1000));
        QCOMPARE(phone->list()->count(), 1000);
        QTRY_VERIFY(!phone->list()->madeRows().isEmpty());
        QVERIFY(phone->list()->madeRows().size() < 40);

        // The same TestApp switches to the desktop look; the device type and size are changed
        // before the frame is built.
        Session::deviceType = "Windows";
        app.root().resize(1366, 768);
        auto* frame = frameOnNotes(app, manyMaterials(1000));
        StudyMateralsDesktopPage* desktop = notesPage(frame);
        QCOMPARE(desktop->cards()->count(), 1000);
        QTRY_VERIFY(!desktop->cards()->madeCards().isEmpty());
        QVERIFY(desktop->cards()->madeCards().size() < 60);
    }

    void desktopCardWidth_data()
    {
        QTest::addColumn<int>("width");
        // Each row gives the window width, the expected card width and the side margin. At 899 one
        // card fills the list's width; from 900 the cards get fixed widths, and the margin grows
        // from 10 to 30 between 900 and 951.
        QTest::addColumn<int>("cardWidth"); // 0: the whole width of the list
        QTest::addColumn<int>("margin");
        QTest::newRow("899") << 899 << 0 << 10;
        QTest::newRow("900") << 900 << 321 << 10;
        QTest::newRow("951") << 951 << 339 << 30;
        QTest::newRow("1366") << 1366 << 487 << 30;
    }
    void desktopCardWidth()
    {
        QFETCH(int, width);
        QFETCH(int, cardWidth);
        QFETCH(int, margin);
        TestApp app;
        app.root().resize(width, 768);
        LayoutScreen* frame = frameOnNotes(app, manyMaterials(5));
        StudyMateralsDesktopPage* page = notesPage(frame);
        QVERIFY(page);
        QCOMPARE(page->sideMargin(), margin);
        QTRY_COMPARE(madeCards(page->cards()->madeCards()).size(), 5);
        const QList<MaterialCard*> cards = madeCards(page->cards()->madeCards());
        waitForSlide(app);
        QVERIFY(insideWindow(cards[0]));
        for (MaterialCard* card : cards) {
            // A card width of 0 in the data means the card spans the whole list.
            QCOMPARE(card->width(), cardWidth ? cardWidth : page->cards()->width());
            QCOMPARE(card->height(), StudyMateralsDesktopPage::kCardHeight);
            QVERIFY(insideWindowSideways(card));
        }
        if (page->cards()->perLine() > 1) {
            // The free space goes between the cards of a line.
            QCOMPARE(cards[0]->x(), 0);
            // geometry().right() is inclusive, so a card flush with the right edge ends at width -
            // 1.
            QCOMPARE(cards[1]->geometry().right(), page->cards()->width() - 1);
        }
    }

    void desktopEmptyListShowsTheEmptyView()
    {
        TestApp app;
        app.root().resize(1366, 768);
        LayoutScreen* frame = frameOnNotes(app, R"({"data":[]})");
        StudyMateralsDesktopPage* page = notesPage(frame);
        QTRY_VERIFY(page->emptyView()->isVisible());
        QVERIFY(!page->cards()->isVisible());
        // On a desktop the empty view is the window height over 1.1: 768 / 1.1 = 698.18, rounded
        // to 698.
        QCOMPARE(page->emptyView()->height(), qRound(768 / 1.1));
    }

    // The open document belongs to the state object: it shows again after the student leaves
    // "Notes" and comes back; the search lives as long as the page.
    void desktopInlineViewerComesBackWithTheNotesPage()
    {
        TestApp app;
        app.root().resize(1366, 768);
        // The document's route is scripted once here, so the fetch count can later prove that
        // reopening the document does not fetch it again.
        app.backend().on("/media/materials/di.pdf", ScriptedReply::json(ratioFixture()));
        LayoutScreen* frame = frameOnNotes(app, kTwoMaterials);
        StudyMateralsDesktopPage* page = notesPage(frame);
        QTRY_COMPARE(madeCards(page->cards()->madeCards()).size(), 2);
        QTest::mouseClick(madeCards(page->cards()->madeCards())[0], Qt::LeftButton);

        auto& materials = state<StudyMateralsProveder>();
        // On a desktop a click pushes no page; instead, the provider's showPdf, pdfUrl and pdfName
        // are set.
        QVERIFY(materials.showPdf);
        QCOMPARE(materials.pdfUrl, Session::mediaBaseUrl + "/materials/di.pdf");
        QCOMPARE(materials.pdfName, QString("Data Interpretation sets"));
        QVERIFY(page->inlineViewer()->isVisible());
        QTRY_COMPARE(page->viewer()->state(), PdfViewer::State::Ready);
        QCOMPARE(page->titleLabel()->text(), QString("Data Interpretation sets"));
        // The bar stands in the viewer's top left corner, inside its frame, and the first page
        // begins under it.
        PdfPageView* pages = page->viewer()->pageView();
        // The bar's position is the page view's origin moved inward by frameWidth on both axes,
        // mapped into the inline viewer.
        QCOMPARE(
            page->viewerBar()->pos(),
            pages->mapTo(page->inlineViewer(), QPoint(pages->frameWidth(), pages->frameWidth())));
        // The first page's top-left corner is mapped from the viewport's coordinates, since
        // pageRect is expressed in them.
        QVERIFY(pages->viewport()->mapTo(page->inlineViewer(), pages->pageRect(0).topLeft()).y() >
                page->viewerBar()->geometry().bottom());
        QTRY_VERIFY(insideWindow(page->viewerBar()));

        QTest::mouseClick(page->searchTools()->searchButton(), Qt::LeftButton);
        // The search dialog is pushed onto the navigator, so it is read from the top.
        auto* dialog = app.navigator().topAs<PdfSearchDialog>();
        QVERIFY(dialog);
        // The field has the keyboard as the dialog opens: what is typed at once lands in it.
        QCOMPARE(QApplication::focusWidget(), dialog->field());
        QTest::keyClicks(QApplication::focusWidget(), "ratio");
        QCOMPARE(dialog->field()->toPlainText(), QString("ratio"));
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        // The fixture has five matches for "ratio". The first one shows "1/5", and stepping back
        // from it wraps around to "5/5".
        QTRY_COMPARE(page->titleLabel()->text(), QString("1/5"));
        QTest::mouseClick(page->searchTools()->previousButton(), Qt::LeftButton);
        QCOMPARE(page->titleLabel()->text(), QString("5/5"));

        // Back to the list and into the same document: nothing is fetched again, the search stays.
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        // Back clears showPdf in the provider and shows the list area again.
        QVERIFY(!materials.showPdf);
        QVERIFY(page->listArea()->isVisible());
        QTest::mouseClick(madeCards(page->cards()->madeCards())[0], Qt::LeftButton);
        // The same page object still holds its search, so the counter is still "5/5" and the fetch
        // count stays at 1.
        QCOMPARE(page->titleLabel()->text(), QString("5/5"));
        QCOMPARE(app.backend().count("/media/materials/di.pdf"), 1);

        // Another page of the frame and back: the list reloads, then the document shows again.
        QTest::mouseClick(frame->menu()->entry("Home"), Qt::LeftButton);
        QTest::mouseClick(frame->menu()->entry("Notes"), Qt::LeftButton);
        // Home followed by Notes builds a new page, so the test waits for a different pointer and
        // then rebinds page.
        QTRY_VERIFY(notesPage(frame) && notesPage(frame) != page);
        page = notesPage(frame);
        QTRY_VERIFY(page->inlineViewer()->isVisible());
        QTRY_COMPARE(page->viewer()->state(), PdfViewer::State::Ready);
        // The new page restores the document from the provider's state, but its title is the
        // document name, because the search lived with the old page.
        QCOMPARE(page->titleLabel()->text(), QString("Data Interpretation sets"));
    }
};

QTEST_MAIN(TestMaterialPages)
#include "tst_materialpages.moc"
