#include "support/HostileReplies.h"
#include "support/TestApp.h"

#include "../../bench/ExamFixture.h"
#include "../../bench/HostileTexts.h"
#include "MyApp.h"
#include "Widgets/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <memory>

using Hostile::nested;
using Hostile::stallBoundMs;
using Hostile::StallWatch;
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

// The pictures the document holds.
int pictureCount(const QTextDocument& document)
{
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    }
    return pictures;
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

// Whether the view, laid out at its width, paints ink on the line that holds `word`.
bool paintsWord(HtmlView& view, const QString& word)
{
    const QTextDocument& document = view.document();
    const QTextCursor found = document.find(word);
    if (found.isNull())
        return false;
    const QTextBlock block = found.block();
    const QTextLayout* lines = block.layout();
    const QTextLine line = lines->lineForTextPosition(found.selectionStart() - block.position());
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft() -
                           lines->boundingRect().topLeft();
    view.resize(kWidth, view.heightForWidth(kWidth));
    const QRect where = line.rect().translated(origin).toAlignedRect() & view.rect();
    const QImage painted = view.grab(where).toImage();
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (qGray(painted.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// Runs `work` once and checks the time it took.
#define VERIFY_QUICK(work)                                                                         \
    do {                                                                                           \
        const qint64 ms = (work);                                                                  \
        QVERIFY2(ms < stallBoundMs(), qPrintable(QStringLiteral("took %1 ms").arg(ms)));           \
    } while (false)

QString lastParagraph(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const qsizetype start = html.lastIndexOf(QLatin1String("<p>"));
    return html.mid(start).remove(tag);
}

// The pieces random texts are made of: tables, lists and their parts in several spellings,
// comments, declarations, quotes and "<" in text, tags not closed or closed by another name,
// format values far outside what a page uses, piles of accents and tabs, short inline elements
// apart by blanks, pictures and background pictures from the web, line breaks kept by a style,
// paragraph separators, Thai without blanks and words of scripts whose fonts are seldom
// installed. "{n}" stands for a number
// of its own at each place, "{server}" for the web address of the tests' back end.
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
    "<p style=\"margin-top:20000000px\">",
    "<div style=\"margin-bottom:-20000000px; padding:1e9px\">",
    "<p style=\"line-height:3000000%\">",
    "<p style=\"-qt-block-indent:100000; text-indent:1e9px\">",
    "<img height=30000>",
    "<img width=1e300 height=inf>",
    "<img width=nan height=-1e9>",
    "<span style=\"font-size:{n}px\">",
    "<span style=\"font-family:F{n}\">",
    "<font face=\"G{n}\">",
    "<table border=1e9 cellspacing=20000000 cellpadding=1e7 width=1e9% height=20000000>",
    "<td style=\"padding:20000000px; border:20000000px solid\">",
    "\xcc\x81\xcc\x81\xcc\x81\xcc\x81\xcc\x81\xcc\x81\xcc\x81\xcc\x81",
    "\t\t\t\t\t\t\t\t",
    "<a href={n}>w</a> ",
    "<b>w</b> ",
    "<img src=\"{server}/media/picture{n}.png\">",
    "<span style=\"background-image:url({server}/media/background{n}.png)\">",
    "<td background=\"{server}/media/background{n}.png\">",
    "<table background=\"{server}/media/background{n}.png\">",
    "<p style='white-space:pre-wrap'>",
    "<span style=\"white-space: PRE\">",
    "<style>p { white-space: pre-line }</style>",
    "\r",
    "\xe2\x80\xa9",
    "&#8233;",
    "\xe0\xb8\xab\xe0\xb9\x89\xe0\xb8\xad\xe0\xb8\x87\xe0\xb8\xaa\xe0\xb8\xa1\xe0\xb8\xb8\xe0\xb8"
    "\x94"
    "\xe0\xb8\x9b\xe0\xb8\xa3\xe0\xb8\xb0\xe0\xb8\x8a\xe0\xb8\xb2\xe0\xb8\x8a\xe0\xb8\x99",
    "\xe0\xba\xab\xe0\xbb\x89\xe0\xba\xad\xe0\xba\x87 "
    "\xe1\x9e\x94\xe1\x9e\x8e\xe1\x9f\x92\xe1\x9e\x8e "
    "\xe0\xbd\x91\xe0\xbd\x94\xe0\xbd\xba\xe0\xbc\x8b ",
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
    const QLatin1String number("{n}");
    int next = 0;
    for (qsizetype at = html.indexOf(number); at >= 0; at = html.indexOf(number, at))
        html.replace(at, number.size(), QString::number(++next));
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

    // However a text spells, breaks or nests its tags, and whatever format values it sets, it is
    // read and laid out in bounded time, no table or list deeper than the bounds and no higher
    // than kMaxHeight, and its words stay and show.
    void hostileTextsStayWithinTheBounds_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("listsToo");
        // Whether the line that holds "deep" is painted where the view shows it: text in lists
        // as deep as allowed and after tabs in preformatted text may stand right of the view.
        QTest::addColumn<bool>("painted");
        // A text that must show, and be painted when "painted" is set: what stands on the last
        // line, or for the words indented past the page, first.
        QTest::addColumn<QString>("last");
        // Pictures that the back end serves for the addresses under "{server}" in the text, and
        // whether each that the text shows is asked for once, or none is asked for.
        QTest::addColumn<int>("served");
        QTest::addColumn<bool>("fetched");
        const QString kDeep = QStringLiteral("deep");
        const QString table = QStringLiteral("<table><tr><td>");
        const QString tableEnd = QStringLiteral("</td></tr></table>");
        const QString attributed = QStringLiteral("<TABLE border=\"1\" title='a > b'><thead><tr>"
                                                  "<th>H</th></tr></thead><tbody><tr><td>");
        QTest::newRow("one table too many")
            << nested(attributed, "</td></tr></tbody></table>", HtmlView::kMaxTableDepth + 1)
            << false << true << kDeep << 0 << false;
        QTest::newRow("one list too many")
            << nested("<ol><li>a", "</li></ol>", HtmlView::kMaxListDepth + 1) << true << false
            << kDeep << 0 << false;
        QTest::newRow("tables without ends")
            << table.repeated(100) + "deep" << false << true << kDeep << 0 << false;
        QTest::newRow("a quote in a comment before 3,000 tables")
            << "<!-- ' -->" + nested(table, tableEnd, 3000) << false << true << kDeep << 0 << false;
        QTest::newRow("a comment that holds -- and >")
            << "<!-- a -- b > ' -->" + nested(table, tableEnd, 3000) << false << true << kDeep << 0
            << false;
        QTest::newRow("a declaration with a quote")
            << "<!DOCTYPE html '>" + nested(table, tableEnd, 3000) << false << true << kDeep << 0
            << false;
        QTest::newRow("a character block with a quote")
            << "<![CDATA[ ' ]]>" + nested(table, tableEnd, 3000) << false << true << kDeep << 0
            << false;
        QTest::newRow("quotes and < in the text")
            << "It's \"quoted\", 2 < 3 and 3 > 2 " + table.repeated(3000) + "deep" << false << true
            << kDeep << 0 << false;
        QTest::newRow("blanks after <")
            << QStringLiteral("< table>< tr>< td>").repeated(3000) + "deep" << false << true
            << kDeep << 0 << false;
        QTest::newRow("blanks and line breaks in the tags")
            << QStringLiteral("<table\n><tr \t><td  >").repeated(3000) + "deep" << false << true
            << kDeep << 0 << false;
        QTest::newRow("mixed case") << nested("<TaBlE><Tr><tD>", "</Td></tR></tAbLe>", 3000)
                                    << false << true << kDeep << 0 << false;
        QTest::newRow("closed by a name the reader does not know")
            << QStringLiteral("<table><tr><td></table->").repeated(3000) + "deep" << false << true
            << kDeep << 0 << false;
        QTest::newRow("closed by other names")
            << QStringLiteral("<table><tr><td></tables></ table></td ></tr/>").repeated(3000) +
                   "deep"
            << false << true << kDeep << 0 << false;
        QTest::newRow("quotes and > in attributes")
            << QStringLiteral("<table title=\"it's > x\"><tr title='a \\' > b'><td>")
                       .repeated(3000) +
                   "deep"
            << false << true << kDeep << 0 << false;
        QTest::newRow("names spelled with references or quotes")
            << QStringLiteral("<t&#97;ble><tr><td><\"table\"><tr><td>").repeated(1500) + "deep"
            << false << true << kDeep << 0 << false;
        QTest::newRow("cells outside rows") << QStringLiteral("<td>x</tr>").repeated(3000) + "deep"
                                            << false << true << kDeep << 0 << false;
        QTest::newRow("tables the reader leaves open")
            << "<table><td>x</table>" + QStringLiteral("<td>x</table>").repeated(1000) + "deep"
            << false << true << kDeep << 0 << false;
        QTest::newRow("lists with blanks and other names")
            << QStringLiteral("< ul>< li><ol><li></ol->").repeated(3000) + "deep" << true << false
            << kDeep << 0 << false;
        QTest::newRow("3,000 divisions")
            << nested("<div>", "</div>", 3000) << false << true << kDeep << 0 << false;
        QTest::newRow("20,000 inline elements")
            << nested("<b>", "</b>", 20000) << false << true << kDeep << 0 << false;
        using namespace HostileTexts;
        QTest::newRow("two paragraphs 20,000,000 pixels down")
            << hugeMargins() << false << true << kDeep << 0 << false;
        QTest::newRow("forty lines of 3,000,000 percent")
            << hugeLineHeight() << false << true << kDeep << 0 << false;
        QTest::newRow("300 pictures 30,000 pixels high")
            << tallPictures() << false << true << kDeep << 0 << false;
        QTest::newRow("20,000 font families")
            << fontFamilies(20000) << false << true << kDeep << 0 << false;
        QTest::newRow("3,000 pixel sizes")
            << pixelSizes(3000) << false << true << kDeep << 0 << false;
        for (const char* size : {"1e9", "1e300", "inf", "nan", "-1e9"})
            QTest::addRow("a picture %s wide and high", size)
                << pictureSized(QString::fromLatin1(size)) << false << true << kDeep << 0 << false;
        QTest::newRow("a letter with 100,000 accents")
            << combiningMarks(100000) << false << true << kDeep << 0 << false;
        QTest::newRow("100,000 tabs in preformatted text")
            << tabs(100000) << false << false << kDeep << 0 << false;
        QTest::newRow("words indented past the page")
            << wordsIndentedPastThePage() << false << true << kDeep << 0 << false;
        const QString tooLong = QString::fromUtf8(HtmlView::kTooLongText);
        for (const char* whiteSpace : {"pre", "pre-wrap", "pre-line"})
            QTest::addRow("100,000 lines kept by white-space %s", whiteSpace)
                << keptLines(QString::fromLatin1(whiteSpace), 100000) << false << true << tooLong
                << 0 << false;
        QTest::newRow("100,000 lines kept by a style sheet")
            << "<style>p { white-space: pre-wrap }</style><p>" +
                   QStringLiteral("x\n").repeated(100000) + "deep</p>"
            << false << true << tooLong << 0 << false;
        QTest::newRow("200,000 paragraph separators")
            << paragraphSeparators(200000) << false << true << tooLong << 0 << false;
        QTest::newRow("307,500 Thai letters without a blank")
            << thaiWithoutBlanks(307500) << false << true << tooLong << 0 << false;
        QTest::newRow("300,000 Thai letters in paragraphs")
            << thaiParagraphs(300000) << false << true << tooLong << 0 << false;
        QTest::newRow("300,000 letters without a font")
            << lettersWithoutFont(300000) << false << true << tooLong << 0 << false;
        QTest::newRow("50,000 spaced links")
            << spacedLinks(50000) << false << true << tooLong << 0 << false;
        QTest::newRow("50,000 bold words")
            << boldWords(50000) << false << true << tooLong << 0 << false;
        const QString server = QStringLiteral("{server}");
        // The text shows about 770 of the pictures, and then says that the rest is too long.
        QTest::newRow("800 pictures arriving among 20,000 words")
            << arrivingPictures(server, 800, 20000) << false << true << tooLong << 800 << true;
        QTest::newRow("3,000 background pictures")
            << backgrounds(server, 3000) << false << true << kDeep << 3000 << false;
    }
    void hostileTextsStayWithinTheBounds()
    {
        QFETCH(QString, html);
        QFETCH(bool, listsToo);
        QFETCH(bool, painted);
        QFETCH(QString, last);
        QFETCH(int, served);
        QFETCH(bool, fetched);
        std::unique_ptr<TestApp> app;
        if (served > 0) {
            app = std::make_unique<TestApp>();
            const QByteArray picture = png(40, 30, Qt::darkCyan);
            for (int i = 0; i < served; ++i)
                app->backend().on(HostileTexts::picturePath(i), ScriptedReply::json(picture));
            html.replace(QLatin1String("{server}"), app->backend().url(QString()));
        }
        HtmlView view;
        VERIFY_QUICK(show(view, html));
        if (app) {
            // The pictures arrive while the text is shown, and are all laid out in the end: as
            // high as the text laid out with every picture at hand from the start (a layout
            // that is not watched).
            view.resize(kWidth, 600);
            view.show();
            // One layout for all the pictures that arrived since the last, a few times a second
            // at most.
            int layouts = 0;
            QObject::connect(view.document().documentLayout(),
                             &QAbstractTextDocumentLayout::documentSizeChanged, &view,
                             [&] { ++layouts; });
            QElapsedTimer arriving;
            arriving.start();
            {
                StallWatch watch;
                QVERIFY(app->settle(120000));
                VERIFY_NO_STALL(watch, "while the pictures arrived");
            }
            if (fetched)
                QVERIFY(pictureCount(view.document()) > served / 2);
            QCOMPARE(app->backend().requests().size(), fetched ? pictureCount(view.document()) : 0);
            HtmlView arrived;
            arrived.setHtml(html);
            const int whole = arrived.heightForWidth(kWidth);
            StallWatch watch;
            QTRY_COMPARE(view.heightForWidth(kWidth), whole);
            VERIFY_NO_STALL(watch, "while the last pictures were laid out");
            const QString layoutsMade =
                QStringLiteral("%1 layouts in %2 ms").arg(layouts).arg(arriving.elapsed());
            qInfo("%s", qPrintable(layoutsMade));
            QVERIFY2(layouts <= 4 * (arriving.elapsed() / 1000 + 1), qPrintable(layoutsMade));
        }
        QVERIFY(tableDepth(view.document().rootFrame()) <= HtmlView::kMaxTableDepth);
        QVERIFY(listDepth(view.document()) <= HtmlView::kMaxListDepth);
        if (listsToo)
            QCOMPARE(listDepth(view.document()), HtmlView::kMaxListDepth);
        QVERIFY2(view.plainText().contains(last), qPrintable(view.plainText().right(80)));
        const int height = view.heightForWidth(kWidth);
        QVERIFY2(height > 0 && height <= HtmlView::kMaxHeight, qPrintable(QString::number(height)));
        if (painted)
            QVERIFY(paintsWord(view, last));
    }

    // Random mixes of the pieces crafted texts are made of, the same ones every run.
    void randomMixesStayWithinTheBounds()
    {
        TestApp app;
        QRandomGenerator random(20240537);
        for (int i = 0; i < 120; ++i) {
            const QString html =
                randomMix(random, i % 10 == 0 ? 30000 : 2000)
                    .replace(QLatin1String("{server}"), app.backend().url(QString()));
            HtmlView view;
            const qint64 ms = show(view, html);
            const QByteArray what =
                QStringLiteral("mix %1, %2 ms: %3").arg(i).arg(ms).arg(html.left(200)).toUtf8();
            QVERIFY2(ms < stallBoundMs(), what.constData());
            QVERIFY2(tableDepth(view.document().rootFrame()) <= HtmlView::kMaxTableDepth,
                     what.constData());
            QVERIFY2(listDepth(view.document()) <= HtmlView::kMaxListDepth, what.constData());
            QVERIFY2(view.heightForWidth(kWidth) <= HtmlView::kMaxHeight, what.constData());
        }
        // No background picture is asked for.
        QVERIFY(app.settle());
        const QList<RecordedRequest> requests = app.backend().requests();
        QVERIFY(std::none_of(requests.cbegin(), requests.cend(), [](const RecordedRequest& r) {
            return r.path.contains(QLatin1String("background"));
        }));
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
        const int before = hidden.heightForWidth(400);
        QVERIFY(before < 150);
        int layouts = 0;
        QObject::connect(hidden.document().documentLayout(),
                         &QAbstractTextDocumentLayout::documentSizeChanged, &hidden,
                         [&] { ++layouts; });
        HtmlView shown(&app.root());
        shown.resize(400, 50);
        shown.show();
        shown.setHtml(html);
        QVERIFY(shown.heightForWidth(400) < 150);

        QTRY_VERIFY(shown.heightForWidth(400) >= 150);
        QCOMPARE(hidden.heightForWidth(400), before);
        QCOMPARE(layouts, 0);
        hidden.show();
        QVERIFY(hidden.heightForWidth(400) >= 150);
        QCOMPARE(app.backend().count("/media/figure.png"), 1);
    }

    void nothingLocalIsRead_data()
    {
        QTest::addColumn<QString>("source");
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
