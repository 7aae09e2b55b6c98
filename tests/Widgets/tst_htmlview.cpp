#include "support/HostileReplies.h"
#include "support/TestApp.h"

#include "../../bench/ExamFixture.h"
#include "MyApp.h"
#include "Widgets/HtmlView.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

using Hostile::nested;
using Hostile::stallBoundMs;
using Hostile::threadCpuMs;

namespace {
constexpr int kWidth = 600;

// How many frames (tables) stand inside one another at the deepest.
int tableDepth(const QTextFrame* frame)
{
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, 1 + tableDepth(child));
    return deepest;
}

// How deep the deepest list stands, as it is laid out.
int listDepth(const QTextDocument& document)
{
    int deepest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList* list = block.textList())
            deepest = std::max(deepest, list->format().indent());
    }
    return deepest;
}

// Shows `html` in `view` and lays it out at the width a page gives it; returns the processor
// time that took, all of it without a return to the event loop.
qint64 show(HtmlView& view, const QString& html)
{
    const qint64 start = threadCpuMs();
    view.setHtml(html);
    view.heightForWidth(kWidth);
    return threadCpuMs() - start;
}

#define VERIFY_QUICK(ms)                                                                           \
    QVERIFY2((ms) < stallBoundMs(), qPrintable(QStringLiteral("took %1 ms").arg(ms)))

QString lastParagraph(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const qsizetype start = html.lastIndexOf(QLatin1String("<p>"));
    return html.mid(start).remove(tag);
}

// The pieces random texts are made of: tables, lists and their parts in several spellings,
// comments, declarations, quotes and "<" in text, tags not closed or closed by another name.
const char* const kPieces[] = {
    "<table>",
    "<tr>",
    "<td>",
    "<th>",
    "</table>",
    "</tr>",
    "</td>",
    "< table>",
    "< tr>",
    "< td>",
    "</table->",
    "<TABLE border='1'>",
    "<Table Border=\"1\">",
    "<tAbLe>",
    "<!-- ' -->",
    "<!--",
    "-->",
    "<![CDATA[ ' > ]]>",
    "<!DOCTYPE html>",
    "\"",
    "'",
    "<",
    ">",
    "deep ",
    "x",
    "<ul>",
    "<ol>",
    "<li>",
    "</ul>",
    "</ol>",
    "</li>",
    "< ul>",
    "< li>",
    "</ul->",
    "<p>",
    "</p>",
    "<div>",
    "</div>",
    "<b>",
    "</b>",
    "<head>",
    "</head>",
    "<meta>",
    "<style>",
    "</style>",
    "<x>",
    "</x>",
    "<pre>\n",
    "</pre>",
    "\n",
    "&nbsp;",
    "&#32;",
    " ",
    "<br>",
    "<td colspan=3>",
    "<td rowspan=2>",
    "<tbody>",
    "</tbody>",
    "<caption>",
    "<dl><dt>",
    "<t&#97;ble>",
    "<\"table\">",
    "<td/>",
    "<table/>",
    "<a title='x\\'>'>",
    "<a href=\"",
    "&lt;",
    "<qt>",
    "<body>",
    "</body>",
    "</ table>",
    "</TABLE >",
    "<span>",
    "</span>",
    "<blockquote>",
    "<thead>",
    "<dd>",
    "</dl>",
    "<hr>",
    "< /td>",
    "<!x>",
    "<? x ?>",
    "<>",
    "</>",
    "<li/>",
    "<p/>",
};

// A text of a few pieces, repeated up to `repeats` times with a stray piece now and then: the
// way crafted texts nest.
QString randomMix(QRandomGenerator& random, int repeats)
{
    const int kinds = int(std::size(kPieces));
    QString motif;
    for (int i = 0, n = 1 + random.bounded(8); i < n; ++i)
        motif += QString::fromUtf8(kPieces[random.bounded(kinds)]);
    QString html;
    for (int i = 0, n = 1 + random.bounded(repeats); i < n; ++i) {
        html += motif;
        if (random.bounded(10) == 0)
            html += QString::fromUtf8(kPieces[random.bounded(kinds)]);
    }
    return html;
}
} // namespace

class TestHtmlView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // Texts within the bounds reach the document exactly as Qt reads them, their last cell or
    // paragraph included.
    void textsWithinTheBoundsAreKept_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("last");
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
        const QString question = ExamFixture::tableQuestion(50 * 1024);
        static const QRegularExpression lastCell(
            QStringLiteral("<b>([^<]*)</b></td></tr></table>$"));
        QTest::newRow("the 50 KB table question")
            << question << lastCell.match(question).captured(1);
        const QString longPassage = ExamFixture::passage(200 * 1024);
        QTest::newRow("a 200 KB passage") << longPassage << lastParagraph(longPassage);
    }
    void textsWithinTheBoundsAreKept()
    {
        QFETCH(QString, html);
        QFETCH(QString, last);
        QCOMPARE(HtmlView::bounded(html), html);
        HtmlView view;
        VERIFY_QUICK(show(view, html));
        QTextDocument read;
        read.setDocumentMargin(0);
        read.setDefaultFont(view.font());
        read.setHtml(html);
        QCOMPARE(view.document().toHtml(), read.toHtml());
        const QString shown = view.plainText().trimmed();
        QVERIFY2(shown.endsWith(last), qPrintable(shown.right(80)));
        QVERIFY(!shown.contains(QString::fromUtf8(HtmlView::kTooLongText)));
    }

    // However a text spells or breaks its tags, no table or list is laid out deeper than the
    // bounds, in bounded time, and the words stay.
    void deepNestingIsFlattened_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("listsToo");
        const QString table = QStringLiteral("<table><tr><td>");
        const QString tableEnd = QStringLiteral("</td></tr></table>");
        const QString attributed = QStringLiteral("<TABLE border=\"1\" title='a > b'><thead><tr>"
                                                  "<th>H</th></tr></thead><tbody><tr><td>");
        QTest::newRow("one table too many")
            << nested(attributed, "</td></tr></tbody></table>", HtmlView::kMaxTableDepth + 1)
            << false;
        QTest::newRow("one list too many")
            << nested("<ol><li>a", "</li></ol>", HtmlView::kMaxListDepth + 1) << true;
        QTest::newRow("tables without ends") << table.repeated(100) + "deep" << false;
        QTest::newRow("a quote in a comment before 3,000 tables")
            << "<!-- ' -->" + nested(table, tableEnd, 3000) << false;
        QTest::newRow("a comment that holds -- and >")
            << "<!-- a -- b > ' -->" + nested(table, tableEnd, 3000) << false;
        QTest::newRow("a declaration with a quote")
            << "<!DOCTYPE html '>" + nested(table, tableEnd, 3000) << false;
        QTest::newRow("a character block with a quote")
            << "<![CDATA[ ' ]]>" + nested(table, tableEnd, 3000) << false;
        QTest::newRow("quotes and < in the text")
            << "It's \"quoted\", 2 < 3 and 3 > 2 " + table.repeated(3000) + "deep" << false;
        QTest::newRow("blanks after <")
            << QStringLiteral("< table>< tr>< td>").repeated(3000) + "deep" << false;
        QTest::newRow("blanks and line breaks in the tags")
            << QStringLiteral("<table\n><tr \t><td  >").repeated(3000) + "deep" << false;
        QTest::newRow("mixed case")
            << nested("<TaBlE><Tr><tD>", "</Td></tR></tAbLe>", 3000) << false;
        QTest::newRow("closed by a name the reader does not know")
            << QStringLiteral("<table><tr><td></table->").repeated(3000) + "deep" << false;
        QTest::newRow("closed by other names")
            << QStringLiteral("<table><tr><td></tables></ table></td ></tr/>").repeated(3000) +
                   "deep"
            << false;
        QTest::newRow("quotes and > in attributes")
            << QStringLiteral("<table title=\"it's > x\"><tr title='a \\' > b'><td>")
                       .repeated(3000) +
                   "deep"
            << false;
        QTest::newRow("names spelled with references or quotes")
            << QStringLiteral("<t&#97;ble><tr><td><\"table\"><tr><td>").repeated(1500) + "deep"
            << false;
        QTest::newRow("cells outside rows")
            << QStringLiteral("<td>x</tr>").repeated(3000) + "deep" << false;
        QTest::newRow("tables the reader leaves open")
            << "<table><td>x</table>" + QStringLiteral("<td>x</table>").repeated(1000) + "deep"
            << false;
        QTest::newRow("lists with blanks and other names")
            << QStringLiteral("< ul>< li><ol><li></ol->").repeated(3000) + "deep" << true;
        QTest::newRow("3,000 divisions") << nested("<div>", "</div>", 3000) << false;
        QTest::newRow("20,000 inline elements") << nested("<b>", "</b>", 20000) << false;
    }
    void deepNestingIsFlattened()
    {
        QFETCH(QString, html);
        QFETCH(bool, listsToo);
        HtmlView view;
        VERIFY_QUICK(show(view, html));
        QVERIFY(tableDepth(view.document().rootFrame()) <= HtmlView::kMaxTableDepth);
        QVERIFY(listDepth(view.document()) <= HtmlView::kMaxListDepth);
        if (listsToo)
            QCOMPARE(listDepth(view.document()), HtmlView::kMaxListDepth);
        QVERIFY2(view.plainText().contains("deep"), qPrintable(view.plainText().right(80)));
    }

    // Random mixes of the pieces crafted texts are made of, the same ones every run.
    void randomMixesStayWithinTheBounds()
    {
        QRandomGenerator random(20240537);
        for (int i = 0; i < 120; ++i) {
            const QString html = randomMix(random, i % 10 == 0 ? 30000 : 2000);
            HtmlView view;
            const qint64 ms = show(view, html);
            const QByteArray what =
                QStringLiteral("mix %1, %2 ms: %3").arg(i).arg(ms).arg(html.left(200)).toUtf8();
            QVERIFY2(ms < stallBoundMs(), what.constData());
            QVERIFY2(tableDepth(view.document().rootFrame()) <= HtmlView::kMaxTableDepth,
                     what.constData());
            QVERIFY2(listDepth(view.document()) <= HtmlView::kMaxListDepth, what.constData());
        }
    }

    // A text that would take too long to read and lay out shows its beginning, and then, on a line
    // of its own, that the rest is too long.
    void aTooLongTextShowsItsBeginning_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("beginning");
        const int fiveMegabytes = 5 * 1024 * 1024;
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
        QCOMPARE(last.text(), QString::fromUtf8(HtmlView::kTooLongText));
        QVERIFY(!QTextCursor(last).currentTable());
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
        QVERIFY(view.heightForWidth(400) < 150);
        QVERIFY(app.backend().waitFor("/media/figure.png"));
        QTRY_VERIFY(view.heightForWidth(400) >= 150);
        QCOMPARE(app.backend().count("/media/figure.png"), 1);
    }

    void nothingLocalIsRead_data()
    {
        QTest::addColumn<QString>("source");
        const QString onDisk =
            QDir(QStringLiteral(TEST_DATA_DIR "/../../assets/images")).absoluteFilePath("ex2.png");
        QTest::newRow("file address") << QUrl::fromLocalFile(onDisk).toString();
        QTest::newRow("plain path") << onDisk;
        QTest::newRow("bundled") << "qrc:/assets/images/ex2.png";
        QTest::newRow("bundled path") << ":/assets/images/ex2.png";
        QTest::newRow("relative") << "../../assets/images/ex2.png";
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
        view.heightForWidth(400); // lays the text out, which asks for its pictures
        QVERIFY(app.settle());    // and whatever they started has ended
        // The picture (128 or 150 high) would make the text taller than a few lines.
        QVERIFY2(view.heightForWidth(400) < 100,
                 qPrintable(QString::number(view.heightForWidth(400))));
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
        view.resize(300, view.heightForWidth(300));
        view.show();
        QTRY_VERIFY(view.isVisible());
        const QImage before = view.grab().toImage();
        const int narrow = view.heightForWidth(120);
        QVERIFY(narrow > view.height());
        QCOMPARE(view.grab().toImage(), before);
        QCOMPARE(view.heightForWidth(300), view.height());
        QCOMPARE(view.heightForWidth(120), narrow);

        view.setHtml("<p>Short.</p>");
        QVERIFY(view.heightForWidth(300) < view.height());
    }

    void linksAreNotFollowed()
    {
        TestApp app;
        HtmlView view(&app.root());
        view.resize(300, 60);
        view.show();
        view.setHtml("<a href=\"https://example.com/\">a link</a>");
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 8));
        QCoreApplication::processEvents(); // a link opened from a posted call
        QVERIFY(app.links().opened.isEmpty());
    }

    void aLineLimitEndsTheTextInAnEllipsis_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("elided");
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
        QCOMPARE(view.plainText(), whole.plainText());
    }
};

QTEST_MAIN(TestHtmlView)
#include "tst_htmlview.moc"
