/*
 * Tests ElidedLabel, which lays out its text in up to a set number of lines at its width. When the
 * text is cut, the last shown line ends in an ellipsis and the whole text is offered as a tool
 * tip. A text no longer than kWholeCharacters wraps past the maximum, unless strict lines are set.
 * Huge texts must be laid out within a bound on the thread's processor time, and the tool tip
 * shows markup as plain text. Each test sizes the label from heightForWidth, so its height follows
 * the lines it shows.
 */
#include "support/HostileReplies.h"

#include "Widgets/ElidedLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {
// U+2026, the horizontal ellipsis that ends a cut line.
constexpr QChar kEllipsis(0x2026);
} // namespace

class TestElidedLabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The bound on a huge text's work is measured before any row runs.
    void initTestCase() { Hostile::stallBoundMs(); }

    // Each row gives a text, the maximum number of lines, the lines expected on screen and whether
    // the text is cut.
    void showsWhatFitsInItsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "Banking" << 1 << QStringList{"Banking"} << false;
        // On a one-line label a line break shows as a blank.
        QTest::newRow("line breaks on one line")
            << "Two\nlines" << 1 << QStringList{"Two lines"} << false;
        QTest::newRow("wraps at words")
            << "alpha beta gamma delta" << 3 << QStringList{"alpha beta", "gamma delta"} << false;
        QTest::newRow("keeps line breaks") << "a\nb" << 3 << QStringList{"a", "b"} << false;
        // Markup shows as literal characters, not as formatting.
        QTest::newRow("markup is text")
            << "<b>bold</b>" << 1 << QStringList{"<b>bold</b>"} << false;
        // A text of a name's length shows whole, however few lines the label keeps for one far
        // longer.
        QTest::newRow("a name wraps past one line")
            << "alpha beta gamma delta" << 1 << QStringList{"alpha beta", "gamma delta"} << false;
        QTest::newRow("a name wraps past its lines")
            << "alpha beta gamma delta alpha beta" << 2
            << QStringList{"alpha beta", "gamma delta", "alpha beta"} << false;
        QTest::newRow("a one-line label wraps line breaks as blanks")
            << "alpha\nbeta gamma delta" << 1 << QStringList{"alpha beta", "gamma delta"} << false;
    }
    void showsWhatFitsInItsLines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(QStringList, shown);
        QFETCH(bool, elided);
        ElidedLabel label(text);
        label.setMaximumLines(lines);
        const QFontMetrics metrics = label.fontMetrics();
        // The wider of "alpha beta " and "gamma delta ", plus 2 pixels, so either pair fits on a
        // line and no three words do; "alpha beta gamma delta" thus wraps into exactly two lines.
        const int room = std::max(metrics.horizontalAdvance(QStringLiteral("alpha beta ")),
                                  metrics.horizontalAdvance(QStringLiteral("gamma delta "))) +
                         2;
        label.resize(room, label.heightForWidth(room));
        QCOMPARE(label.shownLines(), shown);
        QCOMPARE(label.isElided(), elided);
        QCOMPARE(label.elisionToolTip().isEmpty(), !elided);
        QCOMPARE(label.text(), text);
        // Height is the number of shown lines times the line height, so two lines give twice
        // fontMetrics().height().
        QCOMPARE(label.heightForWidth(room), int(shown.size()) * label.fontMetrics().height());
    }

    // A place whose design gives it its lines holds every text to them; any label holds a text
    // longer than any name to them.
    void cutsToItsLinesWhereItMust_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("strict");
        QTest::newRow("strict") << "alpha beta gamma delta" << true;
        QString beyond;
        // Adds 11-character pieces until the text is longer than kWholeCharacters, so it is cut
        // even without strict lines.
        while (beyond.size() <= ElidedLabel::kWholeCharacters)
            beyond += QStringLiteral("alpha beta ");
        QTest::newRow("beyond a name's length") << beyond << false;
    }
    void cutsToItsLinesWhereItMust()
    {
        QFETCH(QString, text);
        QFETCH(bool, strict);
        ElidedLabel label(text);
        label.setStrictLines(strict);
        label.setMaximumLines(1);
        // A strict label gives no height-for-width; a label that is not strict keeps it even when
        // its text is cut.
        QCOMPARE(label.hasHeightForWidth(), !strict);
        // Room for "alpha beta " alone, so one line shows only the start of the text.
        const int room = label.fontMetrics().horizontalAdvance(QStringLiteral("alpha beta ")) + 2;
        label.resize(room, label.heightForWidth(room));
        QCOMPARE(label.shownLines().size(), 1);
        QVERIFY(label.shownText().startsWith(QStringLiteral("alpha")));
        QVERIFY(label.shownText().endsWith(kEllipsis));
        QVERIFY(label.isElided());
        QCOMPARE(label.heightForWidth(room), label.fontMetrics().height());
    }

    // A text of megabytes or thousands of lines is laid out only as far as the label shows it:
    // quickly, within its lines, the last one ending in an ellipsis, and the tool tip bounded.
    void aHugeTextStaysBoundedAndQuick_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        const QString megabytes(5 * 1024 * 1024, QLatin1Char('x'));
        QString manyLines;
        for (int i = 0; i < 10000; ++i)
            manyLines += QStringLiteral("Line %1\n").arg(i);
        QString words;
        while (words.size() < 5 * 1024 * 1024)
            words += QStringLiteral("word ");
        QTest::newRow("5 MB, one line") << megabytes << 1;
        QTest::newRow("5 MB, three lines") << megabytes << 3;
        QTest::newRow("5 MB of words") << words << 3;
        QTest::newRow("10,000 lines") << manyLines << 3;
        // A million zero-width spaces, which fill no width however many are laid out.
        QTest::newRow("characters of no width") << QString(1024 * 1024, QChar(0x200B)) << 2;
    }
    void aHugeTextStaysBoundedAndQuick()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        // The thread's processor time: a loaded machine's wait for a turn is not the label's.
        const qint64 start = Hostile::threadCpuMs();
        ElidedLabel label(text);
        label.setMaximumLines(lines);
        label.resize(400, label.heightForWidth(400));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QStringList shown = label.shownLines();
        const QString tip = label.elisionToolTip();
        // Called inside the timed span, so its cost counts toward the bound.
        label.sizeHint();
        const qint64 worked = Hostile::threadCpuMs() - start;
        // The bound was measured in initTestCase; the time worked is printed on failure.
        QVERIFY2(worked < Hostile::stallBoundMs(), qPrintable(QString::number(worked)));

        QVERIFY(!shown.isEmpty() && shown.size() <= lines);
        QVERIFY(shown.last().endsWith(kEllipsis));
        for (const QString& line : shown)
            QVERIFY(label.fontMetrics().horizontalAdvance(line) <= label.contentsRect().width());
        QVERIFY(label.isElided());
        // The tool tip stays under eight times kToolTipCharacters, whatever the size of the text.
        QVERIFY(tip.size() < 8 * ElidedLabel::kToolTipCharacters);
        QVERIFY(label.sizeHint().width() < 4000);
    }

    void theToolTipShowsTheTextAsTyped()
    {
        const QString text = QStringLiteral("<img src=x> & a very long message that goes on "
                                            "well past the width of the label");
        ElidedLabel label(text);
        label.setStrictLines(true);
        // At 120 pixels the text is cut, so a tool tip is offered.
        label.resize(120, label.sizeHint().height());
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // A tool-tip help event at (5, 5) is sent directly, standing for a hover.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&label, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        // The tool tip escapes the text, so "<img src=x>" and "&" show as typed, not as markup.
        QVERIFY(QToolTip::text().contains("&lt;img src=x&gt; &amp; a very long message"));
        QToolTip::hideText();

        // At 2000 pixels the text fits, so it is not cut and no tool tip is given.
        label.resize(2000, label.height());
        QVERIFY(!label.isElided());
        QVERIFY(label.elisionToolTip().isEmpty());
    }
};

QTEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
