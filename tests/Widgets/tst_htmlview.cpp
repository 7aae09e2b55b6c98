#include "support/TestApp.h"

#include "MyApp.h"
#include "Widgets/HtmlView.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextDocument>

class TestHtmlView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tables and lists as texts really nest them reach the document as they came; deeper levels
    // lose their tags, never their words.
    void nestingIsBounded_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("kept");
        const auto nested = [](const QString& open, const QString& close, int depth) {
            return open.repeated(depth) + QStringLiteral("inner words") + close.repeated(depth);
        };
        const QString table = QStringLiteral("<TABLE border=\"1\" title='a > b'><thead><tr><th>H"
                                             "</th></tr></thead><tbody><tr><td>");
        const QString tableEnd = QStringLiteral("</td></tr></tbody></table>");
        QTest::newRow("tables as deep as allowed")
            << nested(table, tableEnd, HtmlView::kMaxTableDepth) << true;
        QTest::newRow("lists as deep as allowed")
            << nested("<ul><li>a", "</li></ul>", HtmlView::kMaxListDepth) << true;
        QTest::newRow("a table in a list in a table")
            << QStringLiteral(
                   "<table><tr><td><ol><li><table><tr><td>inner words</td></tr></table></li>"
                   "</ol></td></tr></table>")
            << true;
        QTest::newRow("one table too many")
            << nested(table, tableEnd, HtmlView::kMaxTableDepth + 1) << false;
        QTest::newRow("one list too many")
            << nested("<ol><li>a", "</li></ol>", HtmlView::kMaxListDepth + 1) << false;
        QTest::newRow("tables without ends")
            << QStringLiteral("<table><tr><td>").repeated(100) + QStringLiteral("inner words")
            << false;
    }
    void nestingIsBounded()
    {
        QFETCH(QString, html);
        QFETCH(bool, kept);
        const QString bounded = HtmlView::bounded(html);
        QCOMPARE(bounded == html, kept);
        QTextDocument document;
        document.setHtml(bounded);
        QVERIFY(document.toPlainText().contains("inner words"));
        if (kept)
            return;
        QCOMPARE(bounded.count("<table", Qt::CaseInsensitive),
                 qMin(html.count("<table", Qt::CaseInsensitive), HtmlView::kMaxTableDepth));
        QVERIFY(bounded.count("<ol") <= HtmlView::kMaxListDepth);
    }

    // A text longer than the bound shows its beginning, cut between tags, and says so.
    void aTooLongTextShowsItsBeginning()
    {
        QString html;
        for (int i = 0; html.size() <= HtmlView::kMaxHtmlCharacters; ++i)
            html += QStringLiteral("<p class=\"para\">Paragraph %1 of the passage.</p>").arg(i);
        const QString bounded = HtmlView::bounded(html);
        QVERIFY(bounded.size() < HtmlView::kMaxHtmlCharacters + 200);
        QVERIFY(bounded.startsWith(html.left(1000)));
        QTextDocument document;
        document.setHtml(bounded);
        const QString shown = document.toPlainText().trimmed();
        QVERIFY(shown.startsWith("Paragraph 0 of the passage."));
        QVERIFY2(shown.endsWith(QString::fromUtf8(HtmlView::kTooLongText)),
                 qPrintable(shown.right(80)));
        QVERIFY(!shown.contains("<p") && !shown.contains("class="));
        QCOMPARE(HtmlView::bounded(html.left(HtmlView::kMaxHtmlCharacters)),
                 html.left(HtmlView::kMaxHtmlCharacters));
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
