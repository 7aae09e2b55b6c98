/*
 * Tests for HtmlView, a widget that shows HTML. Texts within the depth and size bounds must come
 * out exactly as a plain QTextDocument reads them. Texts that are too long are cut, and
 * HtmlView::kTooLongText is added as the last block. Remote pictures are fetched once and laid out
 * only when a view is shown, while local, bundled and data sources stay unread. Measuring another
 * width does not change what is drawn, links do nothing, and a line limit elides the text. Tests
 * that need the network build a TestApp, whose back end serves scripted replies and counts
 * requests, and root the view there.
 */
#include "support/HostileReplies.h"
#include "support/HtmlChecks.h"
#include "support/TestApp.h"

#include "../../bench/ExamFixture.h"
#include "MyApp.h"
#include "Widgets/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace HtmlChecks;
using Hostile::nested;
using Hostile::stallBoundMs;

namespace {
// Returns the text from the last "<p>" onward with every tag stripped, which is how the passage's
// closing words appear in plain text; for example "<p>a</p><p>b <i>c</i></p>" gives "b c".
// Entities stay undecoded, so the fixtures' last paragraphs are expected to contain none.
QString lastParagraph(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const qsizetype start = html.lastIndexOf(QLatin1String("<p>"));
    return html.mid(start).remove(tag);
}
} // namespace

class TestHtmlView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Calls stallBoundMs once before any row runs and discards the value.
    void initTestCase() { (void)stallBoundMs(); }

    // Texts within the bounds reach the document exactly as Qt reads them, their last cell or
    // paragraph included.
    void textsWithinTheBoundsAreKept_data()
    {
        // "last" is text that must end the view's plain text, showing that nothing at the tail was
        // dropped.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("last");
        // An uppercase tag, a quoted ">" inside an attribute, and thead and tbody sections are all
        // nested to exactly kMaxTableDepth, the deepest level that must still be kept whole.
        const QString table = QStringLiteral("<TABLE border=\"1\" title='a > b'><thead><tr><th>H"
                                             "</th></tr></thead><tbody><tr><td>");
        const QString tableEnd = QStringLiteral("</td></tr></tbody></table>");
        QTest::newRow("tables as deep as allowed")
            << nested(table, tableEnd, HtmlView::kMaxTableDepth) << "deep";
        QTest::newRow("lists as deep as allowed")
            << nested("<ul><li>a", "</li></ul>", HtmlView::kMaxListDepth) << "deep";
        QTest::newRow("a table in a list in a table")
            << QStringLiteral("<table><tr><td><ol><li><table><tr><td>deep</td></tr></table></li>"
                              "</ol></td></tr></table>")
            << "deep";
        QTest::newRow("pasted from a word processor")
            << QStringLiteral("<html><head><meta charset=\"utf-8\"><style><!-- p.MsoNormal "
                              "{margin:0cm} --></style></head><body><!--[if gte mso 9]><xml>"
                              "</xml><![endif]--><p class=MsoNormal>It's a <i>quoted</i> "
                              "\"text\" where 2 &lt; 3 and 5 > 4<o:p></o:p></p><ul><li>one<li>"
                              "two</ul><pre>\nkept   as\nwritten</pre><p>deep</p></body></html>")
            << "deep";
        // The expected last text is whatever the fixture puts in the bold text of the final cell,
        // taken with a pattern anchored at the end of the question.
        const QString question = ExamFixture::tableQuestion(60 * 1024);
        static const QRegularExpression lastCell(
            QStringLiteral("<b>([^<]*)</b></td></tr></table>$"));
        QTest::newRow("the 60 KB table question")
            << question << lastCell.match(question).captured(1);
        const QString longPassage = ExamFixture::passage(300 * 1024);
        QTest::newRow("a 300 KB passage") << longPassage << lastParagraph(longPassage);
        const QString thai = ExamFixture::thaiPassage(30 * 1024);
        QTest::newRow("a 30 KB passage in Thai") << thai << lastParagraph(thai);
        const QString hindi = ExamFixture::hindiPassage(30 * 1024);
        QTest::newRow("a 30 KB passage in Hindi") << hindi << lastParagraph(hindi);
        QTest::newRow("formats a page uses")
            << QStringLiteral(
                   "<h1 style=\"margin-bottom:32px\">Heading</h1><p style=\"margin:16px 96px 24px "
                   "48px; text-indent:-24px; line-height:150%\"><span style=\"font-family:'Times "
                   "New Roman', serif; font-size:10.5pt; letter-spacing:1px; word-spacing:4px\">"
                   "Set in a serif</span>, <font face=\"Arial\" size=\"5\">a face</font> and "
                   "<span style=\"font-size:48px; font-weight:600\">large</span>.</p><blockquote>"
                   "<p style=\"line-height:28px; -qt-line-height-type:fixed\">Quoted</p>"
                   "</blockquote><table border=\"2\" cellspacing=\"4\" cellpadding=\"6\" "
                   "width=\"80%\"><tr><td width=\"120\" style=\"padding:10px; border:1px "
                   "solid\">cell</td><td width=\"40%\">wide</td></tr></table><hr width=\"50%\">"
                   "<ul style=\"-qt-list-indent:2\"><li>item</li></ul><p><img src=\"figure.png\" "
                   "width=\"320\" height=\"240\"> deep</p>")
            << "deep";
    }
    void textsWithinTheBoundsAreKept()
    {
        QFETCH(QString, html);
        QFETCH(QString, last);
        // Within the bounds, bounded must hand the text back unchanged, so neither the view nor
        // the reference document below sees a trimmed copy.
        QCOMPARE(HtmlView::bounded(html), html);
        HtmlView view;
        VERIFY_QUICK(show(view, html));
        // The reference document copies the view's zero margin and font, so the toHtml comparison
        // fails only if the view's document content differs.
        QTextDocument read;
        read.setDocumentMargin(0);
        read.setDefaultFont(view.font());
        read.setHtml(html);
        QCOMPARE(view.document().toHtml(), read.toHtml());
        const QString shown = view.plainText().trimmed();
        QVERIFY2(shown.endsWith(last), qPrintable(shown.right(80)));
        // No row here may trigger the too-long marker, not even the 300 KB passage.
        QVERIFY(!shown.contains(QString::fromUtf8(HtmlView::kTooLongText)));
    }

    // A text that would take too long to read and lay out shows its beginning, and then, on a line
    // of its own, that the rest is too long.
    void aTooLongTextShowsItsBeginning_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("beginning");
        const int fiveMegabytes = 5 * 1024 * 1024;
        // Five megabytes of "x" with no break point; only the first 1000 letters must be shown.
        QTest::newRow("5 MB without a break")
            << "<p>" + QString(fiveMegabytes, 'x') + "</p>" << QString(1000, 'x');
        QTest::newRow("5 MB of words")
            << "<p>" + QString("word ").repeated(fiveMegabytes / 5) + "</p>"
            << QString("word ").repeated(200).trimmed();
        QTest::newRow("5 MB of paragraphs")
            << ExamFixture::passage(fiveMegabytes) << "Paragraph 1 of the passage";
        QTest::newRow("a table of 5 MB")
            << ExamFixture::tableQuestion(fiveMegabytes) << "Study the table";
        QTest::newRow("5 MB in a table")
            << "<table><tr><td>" + QString("word ").repeated(fiveMegabytes / 5) << "word word";
    }
    void aTooLongTextShowsItsBeginning()
    {
        QFETCH(QString, html);
        QFETCH(QString, beginning);
        HtmlView view;
        VERIFY_QUICK(show(view, html));
        const QString shown = view.plainText().trimmed();
        QVERIFY2(shown.startsWith(beginning), qPrintable(shown.left(80)));
        const QTextBlock last = view.document().lastBlock();
        // The marker must be a block of its own, and the next check requires that it lies outside
        // any table, even when the cut fell inside a cell.
        QCOMPARE(last.text(), QString::fromUtf8(HtmlView::kTooLongText));
        QVERIFY(!QTextCursor(last).currentTable());
        // More than 20000 characters must survive, so the cut is not just the marker and a few
        // words.
        QVERIFY(shown.size() > 20000);
    }

    void remotePicturesLoad()
    {
        TestApp app;
        app.backend().on("/media/figure.png", ScriptedReply::json(png(150, 150, Qt::red)));
        HtmlView view(&app.root());
        view.resize(400, 50);
        view.show();
        view.setHtml(QStringLiteral("<p>Look:</p><img src=\"%1\">")
                         .arg(app.backend().url("/media/figure.png")));
        // Before the reply arrives, the 150-pixel picture adds no height at width 400.
        QVERIFY(view.heightForWidth(400) < 150);
        QVERIFY(app.backend().waitFor("/media/figure.png"));
        QTRY_VERIFY(view.heightForWidth(400) >= 150);
        // However many layouts asked for the picture, the back end saw exactly one request.
        QCOMPARE(app.backend().count("/media/figure.png"), 1);
    }

    // A picture that arrives while its text is hidden (a page not on screen) is laid out only
    // when the text is shown, and then before it is painted. The same picture shown by a view on
    // screen meanwhile marks the time a shown text would have taken it in.
    void aPictureArrivingWhileHiddenWaitsForTheShowing()
    {
        TestApp app;
        app.backend().on("/media/figure.png", ScriptedReply::json(png(150, 150, Qt::red)));
        const QString html = QStringLiteral("<p>Look:</p><img src=\"%1\">")
                                 .arg(app.backend().url("/media/figure.png"));
        HtmlView hidden(&app.root());
        hidden.resize(400, 50);
        hidden.setHtml(html);
        // This height is measured before any reply arrives, and every later check on the hidden
        // view compares against it.
        const int before = hidden.heightForWidth(400);
        QVERIFY(before < 150);
        int layouts = 0;
        // The counter is connected after setHtml, so only relayouts caused by the arriving picture
        // are counted.
        QObject::connect(hidden.document().documentLayout(),
                         &QAbstractTextDocumentLayout::documentSizeChanged, &hidden,
                         [&] { ++layouts; });
        HtmlView shown(&app.root());
        shown.resize(400, 50);
        shown.show();
        shown.setHtml(html);
        QVERIFY(shown.heightForWidth(400) < 150);

        // Once the shown view has taken in the picture, the reply has also reached the hidden
        // view, yet its height and layout count are still unchanged.
        QTRY_VERIFY(shown.heightForWidth(400) >= 150);
        QCOMPARE(hidden.heightForWidth(400), before);
        QCOMPARE(layouts, 0);
        hidden.show();
        // Checked right after show with no waiting, so the layout must happen during showing,
        // before any paint.
        QVERIFY(hidden.heightForWidth(400) >= 150);
        // Both views share a single request for the same address.
        QCOMPARE(app.backend().count("/media/figure.png"), 1);
    }

    void nothingLocalIsRead_data()
    {
        QTest::addColumn<QString>("source");
        // Each row names an image the process could read without the network: a file, a bundled
        // resource, a relative path or an embedded data address.
        const QString onDisk =
            QDir(QStringLiteral(TEST_DATA_DIR "/../../assets/images")).absoluteFilePath("ex2.jpg");
        QTest::newRow("file address") << QUrl::fromLocalFile(onDisk).toString();
        QTest::newRow("plain path") << onDisk;
        QTest::newRow("bundled") << "qrc:/assets/images/ex2.jpg";
        QTest::newRow("bundled path") << ":/assets/images/ex2.jpg";
        QTest::newRow("relative") << "../../assets/images/ex2.jpg";
        QTest::newRow("data") << "data:image/png;base64," +
                                     QString::fromLatin1(png(150, 150, Qt::red).toBase64());
    }

    void nothingLocalIsRead()
    {
        QFETCH(QString, source);
        TestApp app;
        HtmlView view(&app.root());
        view.resize(400, 50);
        view.show();
        view.setHtml(QStringLiteral("<img src=\"%1\"><p>Text</p>").arg(source));
        // Measuring after heightForWidth(400) only proves that the settled layout holds no
        // picture.
        view.heightForWidth(400); // lays the text out, which asks for its pictures
        QVERIFY(app.settle());    // and whatever they started has ended
        // The picture (128 or 150 high) would make the text taller than a few lines.
        QVERIFY2(view.heightForWidth(400) < 100,
                 qPrintable(QString::number(view.heightForWidth(400))));
        // The paragraph after the refused picture must still be shown.
        QCOMPARE(view.plainText().trimmed().right(4), QString("Text"));
    }

    // The text stays laid out at the width last measured; what is drawn is still laid out at the
    // view's own width.
    void measuringAnotherWidthLeavesTheDrawingAlone()
    {
        TestApp app;
        HtmlView view(&app.root());
        QString text;
        for (int i = 0; i < 12; ++i)
            text +=
                QStringLiteral("<p>The reading room lent <b>%1</b> books in its year.</p>").arg(i);
        view.setHtml(text);
        // The view is sized to exactly its measured height at 300, so the later equality checks
        // compare against a known value.
        view.resize(300, view.heightForWidth(300));
        view.show();
        QTRY_VERIFY(view.isVisible());
        const QImage before = view.grab().toImage();
        // With 12 paragraphs, 120 pixels wraps more lines than 300, so the narrow height must
        // exceed the view's height.
        const int narrow = view.heightForWidth(120);
        QVERIFY(narrow > view.height());
        // An identical grab means that measuring at 120 did not relayout what is drawn.
        QCOMPARE(view.grab().toImage(), before);
        QCOMPARE(view.heightForWidth(300), view.height());
        QCOMPARE(view.heightForWidth(120), narrow);

        view.setHtml("<p>Short.</p>");
        // After new HTML, measuring at 300 must reflect the shorter text rather than a height kept
        // from the old one.
        QVERIFY(view.heightForWidth(300) < view.height());
    }

    void linksAreNotFollowed()
    {
        TestApp app;
        HtmlView view(&app.root());
        view.resize(300, 60);
        view.show();
        view.setHtml("<a href=\"https://example.com/\">a link</a>");
        // The click at (10, 8) falls on the link text in the first line of the 300-by-60 view.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 8));
        QCoreApplication::processEvents(); // a link opened from a posted call
        // No link reached the app's link opener, even after posted calls ran.
        QVERIFY(app.links().opened.isEmpty());
    }

    void aLineLimitEndsTheTextInAnEllipsis_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("elided");
        // Sixty repeats wrap to well over two lines at 250 pixels, and three paragraphs or list
        // items need three lines. Two one-word paragraphs fill the limit exactly and so must not
        // elide.
        QTest::newRow("long paragraph")
            << "<p>" + QString("many words ").repeated(60) + "</p>" << true;
        QTest::newRow("three paragraphs") << "<p>one</p><p>two</p><p>three</p>" << true;
        QTest::newRow("list") << "<ul><li>one</li><li>two</li><li>three</li></ul>" << true;
        QTest::newRow("two lines") << "<p>one</p><p>two</p>" << false;
        QTest::newRow("short") << "<p>Full mocks</p>" << false;
    }
    void aLineLimitEndsTheTextInAnEllipsis()
    {
        QFETCH(QString, html);
        QFETCH(bool, elided);
        TestApp app;
        // An unlimited view of the same HTML gives the full height and text to compare against.
        HtmlView whole(&app.root());
        whole.setHtml(html);
        HtmlView view(&app.root());
        view.setMaximumLines(2);
        view.setHtml(html);
        const int lineHeight = view.fontMetrics().lineSpacing();
        const int height = view.heightForWidth(250);
        view.resize(250, height);
        view.show();
        QCOMPARE(view.isElided(), elided);
        if (elided) {
            QVERIFY(height < whole.heightForWidth(250));
            // Two lines and the paragraphs' own margins, not a third line.
            QVERIFY2(height >= 2 * lineHeight && height < 3 * lineHeight + 13,
                     qPrintable(QString::number(height)));
        } else {
            QVERIFY(height <= whole.heightForWidth(250));
        }
        // Eliding changes only what is laid out and drawn; the document's plain text stays whole.
        QCOMPARE(view.plainText(), whole.plainText());
    }
};

QTEST_MAIN(TestHtmlView)
#include "tst_htmlview.moc"
