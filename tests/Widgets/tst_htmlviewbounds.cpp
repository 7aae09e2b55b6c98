// However a text spells, breaks or nests its tags, whatever format values it sets and whatever
// script it is written in, the HTML view reads and lays it out within the time a page may take,
// and shows what it kept.
#include "support/HostileReplies.h"
#include "support/HtmlChecks.h"
#include "support/ManualClock.h"
#include "support/TestApp.h"

#include "../../bench/HostileTexts.h"
#include "Widgets/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace HtmlChecks;
using Hostile::nested;
using Hostile::stallBoundMs;
using Hostile::StallWatch;

namespace {
// The pieces random texts are made of: tables, lists and their parts in several spellings,
// comments, declarations, quotes and "<" in text, tags not closed or closed by another name,
// format values far outside what a page uses, piles of accents and tabs, short inline elements
// apart by blanks, pictures and background pictures from the web, pictures stored far larger
// than they show (a large PNG and a phone's photo, shown small, wide and flat or as they are),
// line breaks kept by a style, paragraph separators, Thai without blanks and words of scripts
// whose fonts are seldom installed. "{n}" stands for a number of its own at each place,
// "{server}" for the web address of the tests' back end.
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
    "<img width=40 src=\"{server}/media/large.png\">",
    "<img height=40 src=\"{server}/media/large.png\">",
    "<img width=4000 height=10 src=\"{server}/media/large.png\">",
    "<img src=\"{server}/media/photo.jpg\">",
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

class TestHtmlViewBounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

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
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QVERIFY(settleLayouts());
            // Arriving pictures are laid out together when the view's timer says so, never one
            // layout a picture: on a clock that stands still, nothing is laid out while they
            // all arrive.
            ManualClock clock;
            view.setClock(clock);
            int layouts = 0;
            QObject::connect(view.document().documentLayout(),
                             &QAbstractTextDocumentLayout::documentSizeChanged, &view,
                             [&] { ++layouts; });
            {
                StallWatch watch;
                QVERIFY(app->settle(120000));
                VERIFY_NO_STALL(watch, "while the pictures arrived");
            }
            QCOMPARE(layouts, 0);
            if (fetched)
                QVERIFY(pictureCount(view.document()) > served / 2);
            QCOMPARE(app->backend().requests().size(), fetched ? pictureCount(view.document()) : 0);
            HtmlView arrived;
            arrived.setHtml(html);
            const int whole = arrived.heightForWidth(kWidth);
            // Then one tick lays them all out: a picture asked for again at the size it shows
            // at takes one more.
            StallWatch watch;
            for (int tick = 0; tick < 3 && view.heightForWidth(kWidth) != whole; ++tick) {
                clock.advance(60000);
                QVERIFY(app->settle(120000));
            }
            QCOMPARE(view.heightForWidth(kWidth), whole);
            VERIFY_NO_STALL(watch, "while the pictures were laid out");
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
        app.backend().on("/media/large.png", ScriptedReply::json(png(3000, 3000, Qt::darkRed)));
        app.backend().on("/media/photo.jpg", ScriptedReply::json(jpeg(4000, 3000)));
        const QStringList large = {app.backend().url("/media/large.png"),
                                   app.backend().url("/media/photo.jpg")};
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
            if (std::none_of(large.cbegin(), large.cend(),
                             [&](const QString& address) { return html.contains(address); }))
                continue;
            // The large pictures arrive while the text is shown, without holding the window,
            // and are kept within the room of one text.
            view.resize(kWidth, 600);
            view.show();
            StallWatch watch;
            QVERIFY2(app.settle(60000), what.constData());
            QVERIFY2(watch.longestMs() < stallBoundMs(), what.constData());
            const auto& document = *qobject_cast<const SafeTextDocument*>(&view.document());
            qint64 kept = 0;
            for (const QString& address : large) {
                const QImage picture = document.keptPicture(QUrl(address));
                kept += qint64(picture.width()) * picture.height();
            }
            const QSize screen = view.screen()->size() * view.devicePixelRatioF();
            QVERIFY2(kept <= qint64(HtmlView::kPictureScreens) * screen.width() * screen.height(),
                     what.constData());
        }
        // No background picture is asked for.
        QVERIFY(app.settle());
        const QList<RecordedRequest> requests = app.backend().requests();
        QVERIFY(std::none_of(requests.cbegin(), requests.cend(), [](const RecordedRequest& r) {
            return r.path.contains(QLatin1String("background"));
        }));
    }
};

QTEST_MAIN(TestHtmlViewBounds)
#include "tst_htmlviewbounds.moc"
