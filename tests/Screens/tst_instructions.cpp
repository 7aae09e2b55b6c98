/*
 * Tests InstructionScreen, which turns a SectionTestList into an app-bar title, ten numbered
 * instruction labels and a Start Test button. The tests check how the values fill the sentences,
 * with and without data. They also check the length rule for long values, the side margins at two
 * widths, title wrapping in the AppBar, and that Start Test sends one request at a time. plain()
 * strips the labels' HTML so texts compare as shown.
 */
#include "support/TestApp.h"

#include "MyApp.h"
#include "Screens/InstructionScreen.h"
#include "Widgets/AppBar.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {
// The labels hold rich text. Parsing it through QTextDocument yields the visible text, so the
// comparisons ignore markup.
QString plain(const QLabel* label)
{
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// Each value shows up in a specific place: id 77 is sent as test_id, the title fills the app bar,
// and duration, count and marks fill instructions 1, 2, 4 and 5.
SectionTestList sixtyMinuteTest()
{
    SectionTestList t;
    t.id = 77;
    t.mockTitle = "Mock 7";
    t.mockDuration = "60";
    t.totalQuestions = 100;
    t.correctMarks = 2;
    t.wrongMarks = 1;
    return t;
}
} // namespace

class TestInstructions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tenInstructions()
    {
        TestApp app;
        auto* page = new InstructionScreen(sixtyMinuteTest());
        app.navigator().push(page);
        QCOMPARE(page->appBar()->title(), QString("Mock 7"));
        // These are the full visible texts, number prefix included, compared word for word.
        const QStringList expected = {
            "1. You have 60 minutes to complete the test.",
            "2. The test contains a total of 100 questions.",
            "3. Click on the most appropriate option to mark it as your answer.",
            "4. You will be awarded 2 mark for each correct answer.",
            "5. There is 1 penalty mark for each wrong answer.",
            "6. You can change vour answer by clicking on some other option.",
            "7. You can unmark your answer by clicking on the \"Clear Response\" button.",
            "8. A Number list of all questions appears at the right hand side of the screen. You "
            "can access the questions in any order within a section or across sections. by "
            "clicking on the question number given on the number list.",
            "9. You can use rough sheets while taking the test. Do not use calculators, log "
            "tables, "
            "dictionaries, or any other printed/online reference material during the test.",
            "10. Do not click the button \"Submit test\" before completing the test. A test once "
            "submitted cannot be resumed."};
        QCOMPARE(page->instructions().size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(plain(page->instructions()[i]), expected[i]);
        QCOMPARE(page->startButton()->text(), QString("Start Test"));
    }

    void missingValues()
    {
        TestApp app;
        // A default SectionTestList: the title and both mark sentences show "null", while the
        // duration and the count show nothing, which leaves a double space.
        SectionTestList t;
        auto* page = new InstructionScreen(t);
        app.navigator().push(page);
        QCOMPARE(page->appBar()->title(), QString("null"));
        QCOMPARE(plain(page->instructions()[0]),
                 QString("1. You have  minutes to complete the test."));
        QCOMPARE(plain(page->instructions()[1]),
                 QString("2. The test contains a total of  questions."));
        QCOMPARE(plain(page->instructions()[3]),
                 QString("4. You will be awarded null mark for each correct answer."));
        QCOMPARE(plain(page->instructions()[4]),
                 QString("5. There is null penalty mark for each wrong answer."));
    }

    // A duration is held to the rule of every plain back-end text: whole up to its length, only
    // a longer one cut, and the sentence around it stays.
    void durationFollowsTheRuleForLongTexts_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        // whole has exactly kWholeCharacters nines. The "longer" row has one more, and expects the
        // last nine replaced by an ellipsis (U+2026), so the shown length stays kWholeCharacters.
        const QString whole(ElidedLabel::kWholeCharacters, QLatin1Char('9'));
        QTest::newRow("longest shown whole") << int(whole.size()) << whole;
        QTest::newRow("longer") << int(whole.size()) + 1 << whole.chopped(1) + QChar(0x2026);
    }
    void durationFollowsTheRuleForLongTexts()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        TestApp app;
        SectionTestList test = sixtyMinuteTest();
        // The duration is a string of `length` nines, placed into the first sentence.
        test.mockDuration = QString(length, QLatin1Char('9'));
        auto* page = new InstructionScreen(test);
        app.navigator().push(page);
        QCOMPARE(plain(page->instructions()[0]),
                 "1. You have " + shown + " minutes to complete the test.");
    }

    void sideMarginsFollowTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        // Only these two widths are checked: 1400 gives a margin of 400, and 1000 gives 15.
        QTest::newRow("1400") << 1400 << 400;
        QTest::newRow("1000") << 1000 << 15;
    }

    void sideMarginsFollowTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        TestApp app;
        auto* page = new InstructionScreen(sixtyMinuteTest());
        app.navigator().push(page);
        // The resize comes after the push, so QTRY waits until the window has really taken the new
        // width.
        app.root().resize(width, 800);
        QTRY_COMPARE(page->window()->width(), width);
        QCOMPARE(page->sideMargin(), margin);
        // The start button sits 10 pixels inside the side margin, e.g. at x 410 for width 1400.
        QTRY_COMPARE(page->startButton()->mapTo(page, QPoint(0, 0)).x(), margin + 10);
    }

    // A long title wraps in a bar that grows with it, inside the window; only a title far beyond
    // any real one ends in an ellipsis.
    void aLongTitleWrapsInTheBar()
    {
        TestApp app;
        SectionTestList test = sixtyMinuteTest();
        // A realistic title that cannot fit on one line at 390 wide.
        test.mockTitle = "Quantitative Aptitude - Data Interpretation and Sufficiency 12";
        auto* page = new InstructionScreen(test);
        app.navigator().push(page);
        app.root().resize(390, 844);
        QTRY_COMPARE(page->width(), 390);
        auto* title = qobject_cast<ElidedLabel*>(page->appBar()->titleLabel());
        QVERIFY(title);
        QCOMPARE(title->text(), *test.mockTitle);
        // Layout must settle before the wrapped lines and heights are read.
        QVERIFY(app.waitForRest());
        QVERIFY(!title->isElided());
        QVERIFY(title->shownLines().size() > 1);
        // Joining the lines with spaces gives back the title, so wrapping breaks only at spaces
        // and drops no words.
        QCOMPARE(title->shownLines().join(' '), *test.mockTitle);
        QVERIFY(title->height() >= title->heightForWidth(title->width()));
        // The bar must grow past its base height plus the shadow band to hold the extra lines.
        QVERIFY(page->appBar()->height() > AppBar::kHeight + AppBar::kShadowBand);
        QVERIFY(title->mapTo(page, QPoint(title->width(), 0)).x() <= 390);

        // One character over the limit and with no spaces, so it cannot wrap. It must show as a
        // single line ending in an ellipsis.
        test.mockTitle = QString(ElidedLabel::kWholeCharacters + 1, QLatin1Char('x'));
        auto* hostile = new InstructionScreen(test);
        app.navigator().push(hostile);
        QVERIFY(app.waitForRest());
        auto* cut = qobject_cast<ElidedLabel*>(hostile->appBar()->titleLabel());
        QCOMPARE(cut->shownLines().size(), 1);
        QVERIFY(cut->shownText().endsWith(QChar(0x2026)));
    }

    void startTestStartsOneTest()
    {
        TestApp app;
        // The refusal arrives 150 ms later, so the second click falls while the first request is
        // still pending.
        app.backend().on(
            "/start-test",
            ScriptedReply::json(R"({"success":false,"message":"Not yet"})").after(150));
        auto* page = new InstructionScreen(sixtyMinuteTest());
        app.navigator().push(page);
        QTest::mouseClick(page->startButton(), Qt::LeftButton);
        QTest::mouseClick(page->startButton(), Qt::LeftButton);
        QVERIFY(app.backend().waitFor("/start-test"));
        QCOMPARE(app.backend().last("/start-test").field("test_id"), QString("77"));
        QTRY_COMPARE(app.navigator().snackBars().text(), QString("Not yet"));
        // Two quick clicks still sent only one request.
        QCOMPARE(app.backend().count("/start-test"), 1);
        QCOMPARE(app.navigator().top(), page);
        // After the refusal, the page stays on top, shows the message in a snack bar and enables
        // the button again.
        QVERIFY(page->startButton()->isEnabled());

        // Once the refusal is in, the student may start again.
        QTest::mouseClick(page->startButton(), Qt::LeftButton);
        // Waits for a second request to arrive.
        QVERIFY(app.backend().waitFor("/start-test", 2));
    }
};

QTEST_MAIN(TestInstructions)
#include "tst_instructions.moc"
