/*
 * Qt Test suite that drives the exam runners, the desktop StartExamScreen and the phone
 * QuestionsPage, through a TestApp whose back end replies from scripts. Most tests build a
 * TestApp, set Session::deviceType and the window size, script /start-test with a reply from
 * startReply and open the runner with openRunner, which waits until that runner is the navigator's
 * top page. They then act by clicks, by ExamActions calls or by writing the shared
 * StartTestProveder state got from state<>, and check widgets, palette colours and the requests
 * the back end recorded. Each slot ending in _data adds the rows that the slot of the same name
 * fetches.
 */
#include "support/TestApp.h"

#include "../../bench/ExamFixture.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "MyApp.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Exam/ExamActions.h"
#include "Screens/Exam/ExamCalculator.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/HtmlView.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/SideSheet.h"
#include "Widgets/SnackBarHost.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include <cmath>

using Answers = QList<QJsonObject>;

namespace {
// One answer record in the shape the start-test reply carries: id and question_id both take qid
// and time_taken is 0. answerId may be any JSON value, including null or strings such as "0",
// which legendCounts uses to check what counts as an answer.
QJsonObject answer(int qid, const QJsonValue& answerId, int attempted, int bookmarked)
{
    return {{"id", qid},
            {"time_taken", 0},
            {"question_id", qid},
            {"answer_id", answerId},
            {"attempted", attempted},
            {"bookmarked", bookmarked}};
}

// The fixture's three questions with these answer records (its own when none are given).
QByteArray startReply(const Answers& answers = {}, const QJsonObject& test = {}, int timeLeft = 90)
{
    // The fixture reply is the base; only the parts given below are replaced.
    QJsonObject reply = QJsonDocument::fromJson(testData("start-test.json")).object();
    // An empty list keeps the fixture's own answers rather than clearing them.
    if (!answers.isEmpty()) {
        QJsonArray list;
        for (const QJsonObject& a : answers)
            list.append(a);
        reply.insert("answers", list);
    }
    // The test object is wrapped in a one-element array, replacing the fixture's test list.
    if (!test.isEmpty())
        reply.insert("test", QJsonArray{test});
    // The result is always replaced, so the countdown starts from timeLeft seconds; for example
    // 3661 shows as 01:01:01 and 3600 as 01:00:00.
    reply.insert("result", QJsonArray{QJsonObject{{"id", 7501}, {"time_left", timeLeft}}});
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Starts a test and returns the runner that opened; the timers only tick by hand.
template <class Runner> Runner* openRunner(TestApp& app, const QByteArray& reply = startReply())
{
    // The same StartTestProveder instance is the state every test later reads and changes.
    auto& session = state<StartTestProveder>();
    // An hour between ticks keeps the countdown and stopwatch still while a test runs;
    // aTickUpdatesOnlyWhatChanged calls the tick methods by hand instead.
    session.setTickInterval(3600 * 1000);
    // The reply must be registered before loadStartTestData, which sends the request for test 501.
    app.backend().onJson("/start-test", reply);
    session.loadStartTestData(501);
    // A runner that never opens only warns, and the return below is then nullptr; callers that go
    // on must check it.
    if (!QTest::qWaitFor([&] { return app.navigator().topAs<Runner>() != nullptr; }, kRestMs))
        qWarning("the runner did not open");
    return app.navigator().topAs<Runner>();
}

void click(QWidget* w)
{
    // Clicks at the centre, in the widget's own coordinates, so a child covering an edge does not
    // take the click.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString shown(const QPushButton* b)
{
    // A literal ampersand in a button's text is stored as "&&" so that it is not taken as a
    // mnemonic; this gives the text as it appears, e.g. "save && next" becomes "save & next".
    return b->text().replace("&&", "&");
}

QList<QColor> colours(const PaletteGrid* grid)
{
    QList<QColor> out;
    // Colours come in palette order, one per question.
    for (const PaletteButton* b : grid->buttons())
        out << b->look().colour;
    return out;
}

ConfirmDialog* dialog(TestApp& app)
{
    // Null when the top page is anything other than a ConfirmDialog, which is how tests check that
    // a dialog has closed.
    return app.navigator().topAs<ConfirmDialog>();
}

QString dialogText(ConfirmDialog* d, const char* name)
{
    // The label is looked up by object name and must exist, since its text is read without a
    // check.
    return d->findChild<QLabel*>(name)->text();
}

// A tap on the dimmed layer beside a dialog's card: by the mouse on the desktop, by a finger on
// a phone.
void tapBeside(DialogPage* d, bool touch)
{
    // Four pixels in from the bottom-left corner, a point taken to lie on the dimmed layer outside
    // the card.
    const QPoint beside(4, d->height() - 4);
    if (!touch) {
        QTest::mouseClick(d, Qt::LeftButton, {}, beside);
        return;
    }
    // Static, so the touch device is created and registered only once however many rows tap.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // Press and release of touch point 0 at the same spot make one tap.
    QTest::touchEvent(d, screen).press(0, beside, d);
    QTest::touchEvent(d, screen).release(0, beside, d);
}
} // namespace

// Each slot builds its own TestApp, so no widget state is carried from one test to the next;
// Session::deviceType is a static and is set anew by the tests that depend on it.
class TestExamRunners : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tick of "Answered & Marked Review" sits at the circle's corner: it never hides the
    // count in the legend's smaller circle, nor the number of a palette button.
    void theTickLeavesTheCountReadable_data()
    {
        // The tick kind is stored as an int and turned back into Palette::Tick when fetched.
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("count");
        for (const auto& [name, tick] : {std::pair{"check", Palette::Tick::CheckCircle},
                                         std::pair{"dot", Palette::Tick::Dot}}) {
            // Two legend rows of size 30 with a one-digit and a two-digit count, and one
            // palette-button row at kSize showing the number 30, for each tick kind.
            QTest::addRow("%s, legend, 0", name) << int(tick) << 30 << "0";
            QTest::addRow("%s, legend, 12", name) << int(tick) << 30 << "12";
            QTest::addRow("%s, button, 30", name) << int(tick) << PaletteButton::kSize << "30";
        }
    }

    void theTickLeavesTheCountReadable()
    {
        QFETCH(int, tick);
        QFETCH(int, size);
        QFETCH(QString, count);
        PaletteLegend legend{Palette::Tick(tick)};
        QList<PaletteButton*> circles = legend.findChildren<PaletteButton*>();
        // For a button row a fresh PaletteButton with number 30 is made inside the legend;
        // otherwise the legend's fifth circle is used. value(4) yields nullptr if the legend has
        // fewer circles, which the QVERIFY catches.
        PaletteButton* marked = size == PaletteButton::kSize
                                    ? new PaletteButton(30, Palette::Tick(tick), &legend)
                                    : circles.value(4);
        QVERIFY(marked);
        marked->setText(count);
        marked->setLook({Palette::markedPurple, true});
        // The reference button matches size, font, text and colour but has no tick, so any pixel
        // that differs between the two images belongs to the tick.
        PaletteButton plain(0, Palette::Tick(tick));
        plain.setFixedSize(marked->size());
        plain.setFont(marked->font());
        plain.setText(count);
        plain.setLook({Palette::markedPurple, false});
        const QImage withTick = marked->grab().toImage();
        const QImage without = plain.grab().toImage();
        // Pixel-by-pixel comparison needs both grabs to be the same size.
        QCOMPARE(withTick.size(), without.size());
        int ink = 0;
        int hidden = 0;
        for (int y = 0; y < without.height(); ++y) {
            for (int x = 0; x < without.width(); ++x) {
                // The pixel's centre relative to the button's centre; adding 0.5 measures from the
                // middle of the pixel rather than from its corner.
                const QPointF fromCentre =
                    QPointF(x + 0.5, y + 0.5) - QRectF(plain.rect()).center();
                // The radius is trimmed by 2 px to leave out the anti-aliased rim; at size 30 only
                // pixels within 13 px of the centre count.
                if (std::hypot(fromCentre.x(), fromCentre.y()) > size / 2.0 - 2)
                    continue; // outside the circle
                const QColor c = without.pixelColor(x, y);
                // Only near-white pixels, all channels at least 200, are taken as the count's ink
                // on the purple circle.
                if (c.red() < 200 || c.green() < 200 || c.blue() < 200)
                    continue; // not the white of the count
                ++ink;
                // A count pixel that looks different once the tick is drawn is one the tick
                // covers.
                if (withTick.pixelColor(x, y) != c)
                    ++hidden;
            }
        }
        // More than ten ink pixels make sure the count was actually drawn, so a zero hidden count
        // means something.
        QVERIFY(ink > 10);
        // At most an anti-aliased edge pixel or two of the count may lie under the tick.
        QVERIFY2(hidden * 20 <= ink, qPrintable(QStringLiteral("%1 of %2").arg(hidden).arg(ink)));
    }

    void passageBesideOrAbove_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("separator");
        // Windows at 1200 shows passage and question side by side with a separator, at 1000 side
        // by side without one, and at 900 stacked; Android stacks even at 1200.
        QTest::newRow("1200") << "Windows" << 1200 << true << true;
        QTest::newRow("1000") << "Windows" << 1000 << true << false;
        QTest::newRow("900") << "Windows" << 900 << false << false;
        QTest::newRow("phone at 1200") << "Android" << 1200 << false << false;
    }

    void passageBesideOrAbove()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(bool, beside);
        QFETCH(bool, separator);
        TestApp app;
        // The device type must be set before the runner opens, because it decides which runner the
        // start opens.
        Session::deviceType = device;
        app.root().resize(width, 800);
        // Waits until the resize has taken effect so the layout below sees the new width.
        QTRY_COMPARE(app.root().width(), width);
        // Windows gets the desktop runner and every other device the phone runner; both are
        // reached through the ExamRunnerPage base.
        ExamRunnerPage* page = device == "Windows"
                                   ? static_cast<ExamRunnerPage*>(openRunner<StartExamScreen>(app))
                                   : openRunner<QuestionsPage>(app);
        auto& s = state<StartTestProveder>();
        // In the fixture only question index 2 has a passage, the text checked below.
        ExamActions::openQuestion(s, 2);
        QuestionView* view = page->questionView();
        QTRY_VERIFY(view->passageBox()->isVisible());
        QCOMPARE(view->passage()->plainText(), QString("The library opened in 1998."));
        QTRY_COMPARE(view->separator()->isVisible(), separator);
        auto passage = [view] { return view->passageBox()->geometry(); };
        auto question = [view] { return view->questionColumn()->geometry(); };
        if (beside) {
            // Side by side each column is width / 3.5 wide, truncated: 342 px at 1200, 285 px at
            // 1000.
            QTRY_COMPARE(passage().width(), int(width / 3.5));
            QTRY_COMPARE(question().width(), int(width / 3.5));
            QTRY_VERIFY(question().left() > passage().right());
        } else {
            // Stacked, both take the same width and the question lies below the passage.
            QTRY_COMPARE(passage().width(), question().width());
            QTRY_VERIFY(question().top() > passage().bottom());
        }

        // A question without a passage takes the whole width.
        ExamActions::openQuestion(s, 0);
        QTRY_VERIFY(!view->passageBox()->isVisible());
        QVERIFY(!view->separator()->isVisible());
        // Without a passage the question column fills the view's contents less 24 px.
        QTRY_COMPARE(view->questionColumn()->width(), view->contentsRect().width() - 24);
    }

    void calculatorSheet_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("heightShare");
        // On the desktop the sheet is 450 px wide and its column 300 px at 800 and 250 px at 600;
        // phones use 250 px for both. heightShare divides the window height, so at 900 the
        // calculator is 450 px tall for 2.0 and 300 px for 3.0.
        QTest::newRow("desktop 800") << "Windows" << 800 << 450 << 300 << 2.0;
        QTest::newRow("desktop 600") << "Windows" << 600 << 450 << 250 << 3.0;
        QTest::newRow("phone 800") << "Android" << 800 << 250 << 250 << 2.0;
        QTest::newRow("phone 600") << "iOS" << 600 << 250 << 250 << 3.0;
    }

    void calculatorSheet()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, sheet);
        QFETCH(int, column);
        QFETCH(double, heightShare);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(width, 900);
        QTRY_COMPARE(app.root().width(), width);
        ExamRunnerPage* page = device == "Windows"
                                   ? static_cast<ExamRunnerPage*>(openRunner<StartExamScreen>(app))
                                   : openRunner<QuestionsPage>(app);
        // The calculator icon is found by its object name "calculator".
        auto* icon = page->findChild<QToolButton*>("calculator");
        QVERIFY(icon->isVisible());
        click(icon);
        // The calculator opens as a SideSheet pushed on the navigator, not as a child of the
        // runner.
        SideSheet* opened = app.navigator().topAs<SideSheet>();
        QVERIFY(opened);
        QCOMPARE(opened->panelWidth(), sheet);
        auto* card = opened->findChild<CalculatorCard*>();
        QCOMPARE(card->width(), column);
        // With the window 900 px tall and heightShare 2.0 this expects int(900 / 2.0) = 450.
        QCOMPARE(card->calculator()->height(), int(app.root().height() / heightShare));

        // A value computed here shows again when the calculator opens again on this page.
        for (const char* key : {"7", "×", "6", "="})
            click(card->calculator()->key(key));
        QCOMPARE(card->calculator()->display(), QString("42"));
        click(card->closeButton());
        // Closing the sheet must bring the same runner page back to the top.
        QTRY_COMPARE(app.navigator().top(), static_cast<Page*>(page));
        // The page keeps the last result in calculatorValue, which is where the reopened sheet
        // gets its starting value.
        QCOMPARE(page->calculatorValue, 42.0);
        click(icon);
        QTRY_VERIFY(app.navigator().topAs<SideSheet>());
        // A newly created sheet shows 42 straight away, without any key pressed.
        QCOMPARE(app.navigator().topAs<SideSheet>()->findChild<ExamCalculator*>()->display(),
                 QString("42"));
    }

    void calculatorOnlyWhenTheTestOffersIt_data()
    {
        QTest::addColumn<QJsonValue>("calculator");
        // Both a 0 and a null "calculator" value must hide the calculator button.
        QTest::newRow("0") << QJsonValue(0);
        QTest::newRow("missing") << QJsonValue();
    }

    void calculatorOnlyWhenTheTestOffersIt()
    {
        QFETCH(QJsonValue, calculator);
        TestApp app;
        auto* page = openRunner<StartExamScreen>(
            app, startReply({}, QJsonObject{{"id", 501}, {"calculator", calculator}}));
        QVERIFY(!page->calculatorButton()->isVisible());
        QCOMPARE(page->titleLabel()->text(), QString()); // a test without a title shows none
    }

    void legendCounts_data()
    {
        QTest::addColumn<Answers>("answers");
        // Counts follow the order of the labels in legendCounts, one column per legend entry.
        QTest::addColumn<QList<int>>("counts"); // answered, attempted, marked, not viewed, both
        QTest::addColumn<QColor>("first");
        QTest::addColumn<bool>("tick");
        // Only the first question gets the given answer, attempted set to 1 and the given mark;
        // the other two stay untouched.
        auto firstWith = [](const QJsonValue& a, int marked) {
            return Answers{answer(9001, a, 1, marked), answer(9002, QJsonValue(), 0, 0),
                           answer(9003, QJsonValue(), 0, 0)};
        };
        // With nothing stored, opening the runner shows the first question, which counts as
        // Attempted (red); the other two are Not Viewed.
        QTest::newRow("opened the first time")
            << Answers{answer(9001, QJsonValue(), 0, 0), answer(9002, QJsonValue(), 0, 0),
                       answer(9003, QJsonValue(), 0, 0)}
            << QList<int>{0, 1, 0, 2, 0} << Palette::attemptedRed << false;
        // The strings "0", "Null", "null" and the empty string count as no answer, so these rows
        // expect exactly what the untouched case does.
        for (const char* none : {"0", "Null", "null", ""})
            QTest::newRow(qPrintable(QString("stored \"%1\"").arg(none)))
                << firstWith(QString(none), 0) << QList<int>{0, 1, 0, 2, 0} << Palette::attemptedRed
                << false;
        // The number 0, unlike the string "0", is a real answer: the first question counts as
        // Answered and turns green.
        QTest::newRow("stored number 0 counts")
            << firstWith(0, 0) << QList<int>{1, 0, 0, 2, 0} << Palette::answeredGreen << false;
        // An answer with the mark counts only under the combined entry, and only then does its
        // button carry the tick.
        QTest::newRow("answered and marked")
            << firstWith(2, 1) << QList<int>{0, 0, 0, 2, 1} << Palette::markedPurple << true;
        // The mark alone counts as Marked for Review: purple like the combined case, but with no
        // tick.
        QTest::newRow("marked without answer")
            << firstWith(QJsonValue(), 1) << QList<int>{0, 0, 1, 2, 0} << Palette::markedPurple
            << false;
    }

    void legendCounts()
    {
        QFETCH(Answers, answers);
        QFETCH(QList<int>, counts);
        QFETCH(QColor, first);
        QFETCH(bool, tick);
        TestApp app;
        auto* page = openRunner<StartExamScreen>(app, startReply(answers));
        const QStringList labels = {"Answered", "Attempted", "Marked for Review", "Not Viewed",
                                    "Answered & Marked Review"};
        QList<int> got;
        // The legend is asked for each count by its visible label.
        for (const QString& label : labels)
            got << page->legend()->count(label);
        QCOMPARE(got, counts);
        QCOMPARE(page->palette()->buttons().size(), 3);
        // Only the first button reflects the row's record; the two unopened questions stay grey.
        QCOMPARE(colours(page->palette()),
                 QList<QColor>({first, Palette::notViewedGrey, Palette::notViewedGrey}));
        QCOMPARE(page->palette()->buttons()[0]->look().tick, tick);
    }

    void choiceShowsAtOnceWhileThePaletteKeepsTheStoredAnswer()
    {
        TestApp app;
        // Every save is answered with success, so the runner moves on after it.
        app.backend().onJson("/save-answer", R"({"success":true,"message":"Saved"})");
        auto* page = openRunner<StartExamScreen>(
            app, startReply({answer(9001, 1, 1, 0), answer(9002, QJsonValue(), 0, 0),
                             answer(9003, QJsonValue(), 0, 0)}));
        const QList<OptionRow*> rows = page->questionView()->options();
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0]->isChosen());
        // A click changes the chosen row at once, while the palette colour and answerList still
        // hold the stored answer 1 until a save.
        click(rows[2]);
        QVERIFY(rows[2]->isChosen());
        QVERIFY(!rows[0]->isChosen());
        QCOMPARE(page->palette()->buttons()[0]->look().colour, Palette::answeredGreen);
        QCOMPARE(state<StartTestProveder>().answerList[0].answerId, std::optional<QJsonValue>(1));

        // The save sends the option number as text, "3" for the third row, then moves to index 1
        // and records 3 in answerList.
        click(page->saveButton());
        QVERIFY(app.backend().waitFor("/save-answer"));
        QCOMPARE(app.backend().last("/save-answer").field("answer"), QString("3"));
        QTRY_COMPARE(state<StartTestProveder>().currentIndex, 1);
        QCOMPARE(state<StartTestProveder>().answerList[0].answerId, std::optional<QJsonValue>(3));
        QCOMPARE(page->questionNumber()->text(), QString("Question No <b>2</b>"));
    }

    // Moving between questions keeps the option rows and changes only their texts; a question
    // with fewer options, or a one-line answer, shows no row beyond its own.
    void optionRowsAreKeptFromQuestionToQuestion()
    {
        TestApp app;
        QJsonObject reply = QJsonDocument::fromJson(startReply()).object();
        QJsonArray questions = reply["questions"].toArray();
        QJsonObject third = questions[2].toObject();
        // The options field holds a JSON array written as a string, here two HTML options in place
        // of three.
        third["options"] = R"(["<p>1996</p>","<p>1998</p>"])";
        questions[2] = third;
        reply["questions"] = questions;
        auto* page = openRunner<StartExamScreen>(app, QJsonDocument(reply).toJson());
        auto& s = state<StartTestProveder>();
        QuestionView* view = page->questionView();
        auto texts = [view] {
            QStringList out;
            for (const OptionRow* row : view->options())
                out << row->text()->plainText().trimmed();
            return out;
        };
        const QList<OptionRow*> first = view->options();
        // QPointer guards keep the first rows; later comparisons against them show the same
        // objects are reused, and a guard would turn null if its row were deleted.
        const QList<QPointer<OptionRow>> made(first.cbegin(), first.cend());
        QCOMPARE(texts(), QStringList({"3", "4", "5"}));
        // The accessible name follows the option's text, checked again after the text changes.
        QCOMPARE(made[1]->accessibleName().trimmed(), QString("4"));

        // Question index 1 is the one-line question: it has no option rows and shows the answer
        // field, and the old rows are hidden, not deleted.
        ExamActions::openQuestion(s, 1);
        QVERIFY(view->options().isEmpty());
        QTRY_VERIFY(view->answerField()->isVisible());
        QVERIFY(!made[0]->isVisible());

        ExamActions::openQuestion(s, 2);
        QCOMPARE(texts(), QStringList({"1996", "1998"}));
        // Two options reuse the first two of the three rows made earlier; the third stays hidden.
        QCOMPARE(view->options(), QList<OptionRow*>({made[0], made[1]}));
        QTRY_VERIFY(made[1]->isVisible());
        QVERIFY(!made[2]->isVisible());
        QCOMPARE(made[1]->accessibleName().trimmed(), QString("1998"));
        click(made[1]);
        // A click stores the option's number as a JSON integer, here 2 for the second row.
        QCOMPARE(s.selectedAnswers[2], QJsonValue(2));
        QVERIFY(made[1]->isChosen() && !made[0]->isChosen());

        ExamActions::openQuestion(s, 0);
        QCOMPARE(texts(), QStringList({"3", "4", "5"}));
        QCOMPARE(view->options(), QList<OptionRow*>({made[0], made[1], made[2]}));
        QTRY_VERIFY(made[2]->isVisible());
        // Back on question 0 the choice made on question 2 does not carry over to row 1.
        QVERIFY(!made[1]->isChosen());
    }

    // The question area gives its column the whole width (less the scroll bar when the question
    // is longer than the area) and scrolls down to the last option.
    void longQuestionsScrollToTheirLastOption_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QSize>("window");
        // One desktop size and two phone sizes, each checked with a question long enough to
        // scroll.
        QTest::newRow("desktop") << "Windows" << QSize(1366, 768);
        QTest::newRow("phone 360") << "Android" << QSize(360, 640);
        QTest::newRow("phone 412") << "Android" << QSize(412, 915);
    }
    void longQuestionsScrollToTheirLastOption()
    {
        QFETCH(QString, device);
        QFETCH(QSize, window);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(window);
        QTRY_COMPARE(app.root().size(), window);
        QJsonObject reply = QJsonDocument::fromJson(startReply()).object();
        QJsonArray questions = reply["questions"].toArray();
        QJsonObject first = questions[0].toObject();
        // Sixty table rows, years 1960 to 2019, make the first question taller than every listed
        // window.
        QString table = "<p>Which year lent the most?</p><table border=\"1\">";
        for (int row = 0; row < 60; ++row)
            table += QStringLiteral("<tr><td>%1</td><td>%2 books</td></tr>")
                         .arg(1960 + row)
                         .arg(1000 + row);
        first["question"] = table + "</table>";
        questions[0] = first;
        reply["questions"] = questions;
        ExamRunnerPage* page = device == "Windows"
                                   ? static_cast<ExamRunnerPage*>(openRunner<StartExamScreen>(
                                         app, QJsonDocument(reply).toJson()))
                                   : openRunner<QuestionsPage>(app, QJsonDocument(reply).toJson());
        // The scroll area is found by its object name "questionArea".
        auto* area = page->findChild<QScrollArea*>("questionArea");
        QuestionView* view = page->questionView();
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        // The view is as wide as the viewport, which already excludes the vertical scroll bar, so
        // nothing hides under it.
        QTRY_COMPARE(view->width(), area->viewport()->width());
        QVERIFY(view->height() > area->viewport()->height());

        // Scrolling to the maximum must bring the last option row fully into view.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        OptionRow* last = view->options().last();
        // The last row's rectangle in viewport coordinates, to be checked against the viewport's
        // own rectangle.
        const QRect shown(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(shown.x())
                                                                          .arg(shown.y())
                                                                          .arg(shown.width())
                                                                          .arg(shown.height())));

        // A short question fits: the column as wide as the area. The desktop runner keeps its
        // scroll bar's room (so that the on-screen keyboard never narrows the answer field); the
        // phone runner shows no scroll bar.
        ExamActions::openQuestion(state<StartTestProveder>(), 1);
        // The desktop keeps the scroll bar with a range of 0, leaving its room in place; the phone
        // hides it.
        if (device == "Windows")
            QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
        else
            QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
        QTRY_COMPARE(view->width(), area->viewport()->width());
        // When the question fits, the view is stretched to the viewport's full height.
        QCOMPARE(view->height(), area->viewport()->height());
    }

    // A data-interpretation question of 50 KB, a table of some 500 rows, shows to its last row.
    void aLongTableQuestionShowsWhole()
    {
        TestApp app;
        Session::deviceType = "Windows";
        app.root().resize(1366, 768);
        // ExamFixture::tableQuestion builds a table question of about the given size in bytes,
        // here 50 KB.
        const QString table = ExamFixture::tableQuestion(50 * 1024);
        QJsonObject reply = QJsonDocument::fromJson(startReply()).object();
        QJsonArray questions = reply["questions"].toArray();
        QJsonObject first = questions[0].toObject();
        first["question"] = table;
        questions[0] = first;
        reply["questions"] = questions;
        auto* page = openRunner<StartExamScreen>(app, QJsonDocument(reply).toJson());
        QVERIFY(page);
        const QTextDocument& shown = page->questionView()->question()->document();
        // The table appears as a child frame of the document's root frame once the HTML has been
        // laid out.
        QTRY_VERIFY(!shown.rootFrame()->childFrames().isEmpty());
        auto* rows = qobject_cast<QTextTable*>(shown.rootFrame()->childFrames().first());
        QVERIFY(rows);
        // Every "<tr>" in the source must come out as a table row, so no row was dropped.
        QCOMPARE(rows->rows(), int(table.count("<tr>")));
        // The last cell's expected text is what lies between the source's last "<b>" and the
        // "</b>" after it.
        const QString lastCell = table.section("<b>", -1).section("</b>", 0, 0);
        // Column 4 is the table's fifth column, the one holding that bold text in the last row.
        QCOMPARE(rows->cellAt(rows->rows() - 1, 4).firstCursorPosition().block().text(), lastCell);
        // The document must not contain HtmlView::kTooLongText, so the question was shown rather
        // than replaced.
        QVERIFY(!shown.toPlainText().contains(QString::fromUtf8(HtmlView::kTooLongText)));
    }

    void selectionChoosesAWholeNumberOnly_data()
    {
        QTest::addColumn<QJsonValue>("selection");
        QTest::addColumn<int>("chosen");
        // The number 2 and the string "2" both choose the second row; "two", "0" and a null value
        // choose none.
        QTest::newRow("integer") << QJsonValue(2) << 2;
        QTest::newRow("text") << QJsonValue("2") << 2;
        QTest::newRow("word") << QJsonValue("two") << 0;
        QTest::newRow("\"0\"") << QJsonValue("0") << 0;
        QTest::newRow("missing") << QJsonValue() << 0;
    }

    void selectionChoosesAWholeNumberOnly()
    {
        QFETCH(QJsonValue, selection);
        QFETCH(int, chosen);
        TestApp app;
        Session::deviceType = "Android";
        auto* page = openRunner<QuestionsPage>(app);
        auto& s = state<StartTestProveder>();
        // The selection is written straight into the state, and notifyListeners makes the runner
        // redraw from it.
        s.selectedAnswers[0] = selection;
        s.notifyListeners();
        QList<int> marked;
        for (const OptionRow* row : page->questionView()->options()) {
            if (row->isChosen())
                marked << row->number();
        }
        // The chosen number is compared as a list so that no row at all, or more than one, also
        // fails.
        QCOMPARE(marked, chosen ? QList<int>{chosen} : QList<int>{});
    }

    void onScreenKeyboardTypesTheAnswer()
    {
        TestApp app;
        app.backend().onJson("/save-answer", R"({"success":true,"message":"Saved"})");
        auto* page = openRunner<StartExamScreen>(app);
        auto& s = state<StartTestProveder>();
        // Palette button 1 opens the one-line question, which has no stored answer in the fixture.
        click(page->palette()->buttons()[1]); // the one-line question, without an answer
        QuestionView* view = page->questionView();
        QCOMPARE(view->answerField()->toPlainText(), QString()); // never the word null
        QVERIFY(!view->keyboard()->isVisible());
        // A tap on the field's viewport sets the page's showKeyboard flag and shows the runner's
        // own keyboard.
        click(view->answerField()->viewport());
        QVERIFY(page->showKeyboard);
        QTRY_VERIFY(view->keyboard()->isVisible());

        // Backspace on an empty field leaves it empty.
        click(view->keyboard()->key("⌫")); // nothing to remove
        QCOMPARE(view->answerField()->toPlainText(), QString());
        // Typing 1 and 2 and then one backspace leaves "1", which is also written to
        // selectedAnswers[1] as a string.
        for (const char* key : {"1", "2", "⌫"})
            click(view->keyboard()->key(key));
        QCOMPARE(view->answerField()->toPlainText(), QString("1"));
        QCOMPARE(s.selectedAnswers[1], QJsonValue("1"));
        // The save sends the typed text and moves on to index 2.
        click(page->saveButton());
        QVERIFY(app.backend().waitFor("/save-answer"));
        QCOMPARE(app.backend().last("/save-answer").field("answer"), QString("1"));
        QTRY_COMPARE(s.currentIndex, 2);

        // Return puts a line break into the answer; the keyboard stays shown until tapped away.
        click(page->palette()->buttons()[1]);
        QTRY_VERIFY(view->keyboard()->isVisible());
        for (const char* key : {"⏎", "a"})
            click(view->keyboard()->key(key));
        // The return key inserts a newline, so the answer becomes "1\na".
        QCOMPARE(s.selectedAnswers[1], QJsonValue("1\na"));
        // A second tap on the field hides the keyboard again.
        click(view->answerField()->viewport());
        QTRY_VERIFY(!view->keyboard()->isVisible());

        // A right click opens the field's menu; only a tap shows the keyboard.
        QTest::mouseClick(view->answerField()->viewport(), Qt::RightButton);
        // Closes the context menu, if one opened, so that it does not take the later input.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        QVERIFY(!page->showKeyboard);
    }

    // A resumed test whose options question holds 2 and whose one-line question holds "paris":
    // however the one-line question is reached, its field shows "paris", and what a save sends.
    void theAnswerFieldFollowsTheQuestionOnScreen_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("road");
        for (const char* device : {"Windows", "Android"}) {
            // Each device reaches the one-line question by Save & Next from question 0 and by the
            // palette; only Windows also tries Previous from question 2.
            QTest::addRow("%s, save and next", device) << device << "save";
            QTest::addRow("%s, palette", device) << device << "palette";
        }
        QTest::newRow("Windows, previous") << "Windows"
                                           << "previous";
    }
    void theAnswerFieldFollowsTheQuestionOnScreen()
    {
        QFETCH(QString, device);
        QFETCH(QString, road);
        TestApp app;
        Session::deviceType = device;
        app.backend().onJson("/save-answer", R"({"success":true,"message":"Saved"})");
        const QByteArray reply = startReply(
            {answer(9001, 2, 1, 0), answer(9002, "paris", 1, 0), answer(9003, QJsonValue(), 0, 0)});
        ExamRunnerPage* page =
            device == "Windows"
                ? static_cast<ExamRunnerPage*>(openRunner<StartExamScreen>(app, reply))
                : openRunner<QuestionsPage>(app, reply);
        QVERIFY(page);
        auto& s = state<StartTestProveder>();
        // The field is fetched once and used throughout, so the same widget must show each
        // question's answer.
        AnswerField* field = page->questionView()->answerField();
        auto reach = [&] {
            if (road == "save") {
                // The save road first returns to index 0, so saveAndNext lands on index 1 on the
                // second call too.
                s.currentIndex = 0;
                s.notifyListeners();
                ExamActions::saveAndNext(s);
            } else if (road == "palette") {
                ExamActions::openQuestion(s, 1);
            } else {
                // The previous road goes to index 2 first so that Previous lands on 1.
                ExamActions::openQuestion(s, 2);
                ExamActions::previous(s);
            }
            QTRY_COMPARE(s.currentIndex, 1);
        };
        reach();
        QVERIFY(field->isVisible());
        QCOMPARE(field->toPlainText(), QString("paris"));

        // Typed and not saved yet: the field keeps showing what a save would send.
        field->setFocus();
        // Selecting all makes the typed text replace "paris" rather than add to it.
        field->selectAll();
        QTest::keyClicks(field, "rome");
        QCOMPARE(s.selectedAnswers[1], QJsonValue("rome"));
        // On the options question the field is hidden, and coming back must restore the unsaved
        // text.
        ExamActions::openQuestion(s, 0);
        QVERIFY(!field->isVisible());
        reach();
        QCOMPARE(field->toPlainText(), QString("rome"));
        // Clearing the recorded requests makes last() refer to this save, not to the one the save
        // road sent earlier.
        app.backend().clearRequests();
        ExamActions::saveAndNext(s);
        QVERIFY(app.backend().waitFor("/save-answer"));
        QCOMPARE(app.backend().last("/save-answer").field("answer"), QString("rome"));
    }

    // The typed answer is written in the runner's text size, inside the field's padding, and the
    // field stays where it is when the on-screen keyboard opens under it.
    void theAnswerFieldKeepsItsPlace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Two desktop sizes and one narrower window, each checked for the field's position with
        // the keyboard shown and hidden.
        QTest::newRow("1366x768") << 1366 << 768;
        QTest::newRow("1280x800") << 1280 << 800;
        QTest::newRow("900x700") << 900 << 700;
    }
    void theAnswerFieldKeepsItsPlace()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The theme is applied before the runner is built, so fonts and padding are the ones the
        // runner really uses.
        Theme::apply(*qApp);
        TestApp app;
        app.root().resize(width, height);
        auto* page = openRunner<StartExamScreen>(app);
        QTRY_COMPARE(page->width(), width);
        ExamActions::openQuestion(state<StartTestProveder>(), 1);
        QuestionView* view = page->questionView();
        AnswerField* field = view->answerField();
        QTRY_VERIFY(field->isVisible());
        // The answer is written in the same pixel size as the question text.
        QCOMPARE(field->font().pixelSize(), view->question()->font().pixelSize());
        // The document margin of at least 8 px keeps the text off the field's border.
        QVERIFY(field->document()->documentMargin() >= 8);
        // The field's place is taken in page coordinates, so it would show a move of the field
        // inside the page as well as a change of size.
        const QRect before(field->mapTo(page, QPoint(0, 0)), field->size());
        click(field->viewport());
        QTRY_VERIFY(view->keyboard()->isVisible());
        // Waits for the client to come to rest so the layout has settled before measuring again.
        QVERIFY(app.waitForRest());
        const QRect after(field->mapTo(page, QPoint(0, 0)), field->size());
        QCOMPARE(after, before);
        click(field->viewport());
        QTRY_VERIFY(!view->keyboard()->isVisible());
        // Hiding the keyboard must not move the field either.
        QCOMPARE(QRect(field->mapTo(page, QPoint(0, 0)), field->size()), before);
    }

    void typingInTheFieldSelectsTheText()
    {
        TestApp app;
        Session::deviceType = "iOS";
        openRunner<QuestionsPage>(app);
        auto& s = state<StartTestProveder>();
        ExamActions::openQuestion(s, 1);
        // The runner is fetched from the navigator again, since openRunner's return value is not
        // kept.
        auto* page = app.navigator().topAs<QuestionsPage>();
        // On the phones keyboard() is null: no built-in keyboard is created.
        QVERIFY(!page->questionView()->keyboard()); // the phones use the system's keyboard
        page->questionView()->answerField()->setFocus();
        QTest::keyClicks(page->questionView()->answerField(), "56");
        QCOMPARE(s.selectedAnswers[1], QJsonValue("56"));
        // The answer controller holds the same text as the stored answer.
        QCOMPARE(s.answerController.text(), QString("56"));
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("submit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("next");
        // Desktop devices land on LayoutScreen after a successful action, Android on
        // TextCategoryScreen; the pause wording is capitalised only in the Windows row.
        QTest::newRow("Windows submit")
            << "Windows" << true << "Are you sure you want to submit this test?"
            << QByteArray("LayoutScreen");
        QTest::newRow("Windows pause")
            << "Windows" << false << "Are you sure you want to Pause this test?"
            << QByteArray("LayoutScreen");
        QTest::newRow("MacOS submit")
            << "MacOS" << true << "Are you sure you want to submit this test?"
            << QByteArray("LayoutScreen");
        QTest::newRow("Android pause")
            << "Android" << false << "Are you sure you want to pause this test?"
            << QByteArray("TextCategoryScreen");
    }

    void dialogs()
    {
        QFETCH(QString, device);
        QFETCH(bool, submit);
        QFETCH(QString, text);
        QFETCH(QByteArray, next);
        TestApp app;
        Session::deviceType = device;
        // Submit goes to /end-test and pause to /pause-test.
        const QString path = submit ? "/end-test" : "/pause-test";
        // The first request to the path is refused and the second succeeds after 150 ms, so the
        // test sees one refusal and then a reply still on its way.
        app.backend().once(path, ScriptedReply::json(R"({"success":false,"message":"Not now"})"));
        app.backend().once(path,
                           ScriptedReply::json(R"({"success":true,"message":"Done"})").after(150));
        StartExamScreen* desktop = nullptr;
        QuestionsPage* phone = nullptr;
        // Only Windows uses the desktop runner; MacOS, like Android, gets the phone runner here.
        if (device == "Windows")
            desktop = openRunner<StartExamScreen>(app);
        else
            phone = openRunner<QuestionsPage>(app);
        // The runner is kept to check that it is still in the navigator's page list at the end.
        Page* runner = desktop ? static_cast<Page*>(desktop) : phone;
        // The phones' runner submits from its palette drawer, which stays open under the dialog.
        auto open = [&] {
            if (desktop) {
                click(submit ? static_cast<QWidget*>(desktop->submitButton())
                             : desktop->pauseButton());
            } else if (!submit) {
                click(phone->pauseControl());
            } else {
                // The drawer is opened only when it is not already open; on the second call it is
                // still open under the dialog.
                if (!phone->drawer())
                    phone->openDrawer();
                click(phone->drawer()->submitButton());
            }
        };
        open();
        ConfirmDialog* d = dialog(app);
        QVERIFY(d);
        // Both titles end with a space.
        QCOMPARE(dialogText(d, "dialogTitle"),
                 submit ? QString("Submit Test ") : QString("Pause Test "));
        QCOMPARE(dialogText(d, "dialogText"), text);

        // A tap beside it is no answer: the dialog stays, and nothing is sent.
        const QPointer<ConfirmDialog> shown = d;
        // Only Android taps by touch; MacOS and Windows click with the mouse.
        tapBeside(d, device == "Android");
        // Lets any close or send triggered by the tap happen before the check.
        QCoreApplication::processEvents();
        // The guard turning null would mean the dialog had been deleted.
        QVERIFY(shown && dialog(app) == shown && shown->isVisible());

        // "No" closes the dialog and sends nothing.
        click(d->noButton());
        QVERIFY(!dialog(app));
        open();
        d = dialog(app);

        // A refusal shows its message and leaves the dialog up.
        click(d->yesButton());
        // A refusal shows the server's message in a snack bar while the dialog stays on top.
        QTRY_COMPARE(app.navigator().snackBars().text(), QString("Not now"));
        QCOMPARE(dialog(app), d);

        // A second "Yes" while the first is under way sends nothing more.
        click(d->yesButton());
        click(d->yesButton());
        QTRY_COMPARE(QByteArray(app.navigator().top()->metaObject()->className()), next);
        // Two requests in all: the refused one and the one that succeeded.
        QCOMPARE(app.backend().count(path), 2);
        // The runner stays in the navigator's page list under the next page.
        QVERIFY(app.navigator().pages().contains(runner));
    }

    void phoneRunnerRefusesBack()
    {
        TestApp app;
        Session::deviceType = "Android";
        auto* page = openRunner<QuestionsPage>(app);
        // Neither Escape nor the navigator's pop removes the phone runner.
        QTest::keyClick(&app.root(), Qt::Key_Escape);
        QVERIFY(!app.navigator().maybePop());
        QCOMPARE(app.navigator().top(), static_cast<Page*>(page));

        // Also while a start is under way and the progress circle shows.
        app.backend().on("/start-test", ScriptedReply::json(startReply()).after(300));
        state<StartTestProveder>().loadStartTestData(501);
        QVERIFY(page->progress()->isVisible());
        QVERIFY(!app.navigator().maybePop());
        QCOMPARE(app.navigator().top(), static_cast<Page*>(page));
    }

    void aNarrowWindowScrollsSidewaysToSubmit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideways");
        // At 700 px the desktop runner needs a horizontal scroll bar to reach Submit; at 1280 it
        // does not.
        QTest::newRow("700") << 700 << true;
        QTest::newRow("1280") << 1280 << false;
    }
    void aNarrowWindowScrollsSidewaysToSubmit()
    {
        QFETCH(int, width);
        QFETCH(bool, sideways);
        TestApp app;
        Session::deviceType = "Windows";
        app.root().resize(width, 800);
        auto* page = openRunner<StartExamScreen>(app);
        QTRY_COMPARE(page->width(), width);
        // The runner's own scroll area is its direct child QScrollArea, whatever its name.
        auto* area = page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(area);
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), sideways);
        // Once scrolled to, the Submit button's right edge must lie within the window width.
        area->ensureWidgetVisible(page->submitButton());
        QVERIFY(page->submitButton()->mapTo(page, QPoint(page->submitButton()->width(), 0)).x() <=
                width);
    }

    void phoneBarShowsWholeLabels_data()
    {
        QTest::addColumn<int>("width");
        // Common phone widths from 320 to 600 px.
        for (int width : {320, 360, 390, 411, 412, 414, 600})
            QTest::addRow("%d", width) << width;
    }
    void phoneBarShowsWholeLabels()
    {
        QFETCH(int, width);
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(width, 800);
        auto* page = openRunner<QuestionsPage>(app);
        QTRY_COMPARE(page->width(), width);
        for (QPushButton* b : {page->markButton(), page->clearButton(), page->saveButton()}) {
            // A button at least as wide as its size hint shows its whole label; a failure reports
            // which label.
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(shown(b)));
            QVERIFY(b->mapTo(page, QPoint(b->width(), 0)).x() <= width);
            // Where the regular type fits, it is kept.
            if (width >= 600)
                QCOMPARE(b->font().pixelSize(), 14);
        }
    }

    // The information bar of the phones' and macOS runner, drawn with the client's theme: the
    // position and the countdown stand in dark text on the white bar, whole.
    void theInformationBarIsReadable_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::newRow("Android 360") << "Android" << 360;
        QTest::newRow("Android 412") << "Android" << 412;
        QTest::newRow("MacOS 1366") << "MacOS" << 1366;
    }
    void theInformationBarIsReadable()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        Theme::apply(*qApp);
        TestApp app;
        Session::deviceType = device;
        app.root().resize(width, 768);
        // A time left of 3661 seconds puts the widest countdown, 01:01:01, on the bar.
        auto* page = openRunner<QuestionsPage>(app, startReply({}, {}, 3661));
        QTRY_COMPARE(page->width(), width);
        QToolButton* time = page->pauseControl();
        // The bar is the pause control's parent, so the control's geometry is in the bar's
        // coordinates and matches the grabbed image.
        QWidget* bar = time->parentWidget();
        QCOMPARE(time->text(), QString("01:01:01"));
        const QImage image = bar->grab().toImage();
        // The top-left pixel must be the bar's white.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));

        // Dark ink where each text stands: the position at the left, the time after the icon.
        auto ink = [&](const QRect& area) {
            int dark = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (qGray(image.pixel(x, y)) < 100)
                        ++dark;
                }
            }
            return dark;
        };
        // Skips the icon and 4 px after it, so that only the time text is measured.
        const QRect timeArea = time->geometry().adjusted(time->iconSize().width() + 4, 0, 0, 0);
        QVERIFY2(ink(timeArea) > 40, qPrintable(QString::number(ink(timeArea))));
        QVERIFY(ink(page->positionLabel()->geometry()) > 20);
        // Nothing of the bar is cut off at the right edge.
        QVERIFY(bar->rect().contains(time->geometry()));
        QVERIFY(time->width() >= time->sizeHint().width());
    }

    void drawerShowsThePaletteAndClosesOnATap()
    {
        TestApp app;
        Session::deviceType = "MacOS";
        auto* page = openRunner<QuestionsPage>(app);
        // The position label counts questions from 1.
        QCOMPARE(page->positionLabel()->text(), QString("1 of 3"));
        click(page->paletteButton());
        QTRY_VERIFY(page->drawer() && page->drawer()->isVisible());
        QCOMPARE(page->drawer()->countLabel()->text(), QString("Questions: 3"));
        QCOMPARE(page->drawer()->titleLabel()->text(), QString("Full Mock 1"));
        QCOMPARE(page->drawer()->legend()->count("Not Viewed"), 1);
        // Tapping a question in the drawer closes it, shows that question and records it as
        // attempted.
        click(page->drawer()->palette()->buttons()[2]);
        QTRY_VERIFY(!page->drawerSheet());
        QCOMPARE(app.navigator().top(), static_cast<Page*>(page));
        QCOMPARE(page->positionLabel()->text(), QString("3 of 3"));
        QCOMPARE(page->questionView()->question()->plainText(), QString("When did it open?"));
        QCOMPARE(state<StartTestProveder>().answerList[2].attempted, std::optional<int>(1));
    }

    void markButtonsFollowTheStoredMark()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.backend().onJson("/save-answer", R"({"success":true,"message":"Saved"})");
        // ConsoleCapture records console output, so the test can check what the runner logs.
        ConsoleCapture console;
        auto* page = openRunner<QuestionsPage>(app);
        QCOMPARE(shown(page->markButton()), QString("mark review"));
        QCOMPARE(shown(page->saveButton()), QString("save & next"));
        click(page->markButton());
        QVERIFY(app.backend().waitFor("/save-answer"));
        // Marking sends is_bookmarked "1" and moves to the next question.
        QCOMPARE(app.backend().last("/save-answer").field("is_bookmarked"), QString("1"));
        QVERIFY(console.contains("NEWSS: null"));
        QTRY_COMPARE(state<StartTestProveder>().currentIndex, 1);
        ExamActions::openQuestion(state<StartTestProveder>(), 0);
        // Back on the marked question, the mark button's stylesheet carries the marked purple.
        QVERIFY(page->markButton()->styleSheet().contains(Palette::markedPurple.name()));
    }

    // One press, one save: Save & Next pressed again while the back end holds the first save's
    // answer sends nothing more, and the question moves once, when that answer comes.
    void aSecondSaveAndNextWhileTheFirstIsOnItsWay_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("Windows") << "Windows";
        QTest::newRow("Android") << "Android";
    }
    void aSecondSaveAndNextWhileTheFirstIsOnItsWay()
    {
        QFETCH(QString, deviceType);
        TestApp app;
        Session::deviceType = deviceType;
        // The back end keeps each save reply until it is released, so the first save stays under
        // way.
        app.backend().on(
            "/save-answer",
            ScriptedReply::json(R"({"success":true,"message":"Saved"})").heldUntilReleased());
        QPushButton* save = deviceType == "Windows" ? openRunner<StartExamScreen>(app)->saveButton()
                                                    : openRunner<QuestionsPage>(app)->saveButton();
        auto& session = state<StartTestProveder>();
        click(save);
        QVERIFY(app.backend().waitFor("/save-answer"));
        click(save);
        // A second save would be held beside the first by the time the client comes to rest.
        QVERIFY(app.settle());
        // Still one request and no move while the reply is held.
        QCOMPARE(app.backend().count("/save-answer"), 1);
        QCOMPARE(session.currentIndex, 0);

        // Releasing the held reply lets the runner move once, to index 1.
        QVERIFY(app.backend().release("/save-answer"));
        QTRY_COMPARE(session.currentIndex, 1);
        QVERIFY(app.settle());
        // Settling again must show no delayed second save and no second move.
        QCOMPARE(app.backend().count("/save-answer"), 1);
        QCOMPARE(session.currentIndex, 1);
        // The question reached by the save is recorded as attempted.
        QCOMPARE(session.answerList[1].attempted, 1);
    }

    void previousStaysOnTheFirstQuestion()
    {
        TestApp app;
        ConsoleCapture console;
        auto* page = openRunner<StartExamScreen>(app);
        // The Previous label starts with a space.
        QCOMPARE(shown(page->previousButton()), QString(" Previous"));
        QCOMPARE(shown(page->markButton()), QString("Mark for Review & Next"));
        // Previous on the first question stays at index 0 and logs "questionNo: 0".
        click(page->previousButton());
        QCOMPARE(state<StartTestProveder>().currentIndex, 0);
        QVERIFY(console.contains("questionNo: 0"));
        ExamActions::openQuestion(state<StartTestProveder>(), 2);
        // Previous from index 2 goes to 1 without sending a save.
        click(page->previousButton());
        QCOMPARE(state<StartTestProveder>().currentIndex, 1);
        QCOMPARE(app.backend().count("/save-answer"), 0);
    }

    void aTickUpdatesOnlyWhatChanged()
    {
        TestApp app;
        auto* page = openRunner<StartExamScreen>(app, startReply({}, {}, 3600));
        // The countdown starts from the 3600 seconds given to startReply.
        QCOMPARE(page->timerLabel()->text(), QString("Time Left : 01:00:00"));
        QCOMPARE(page->titleLabel()->text(), QString("Full Mock 1"));
        const QList<OptionRow*> shown = page->questionView()->options();
        const QList<QPointer<OptionRow>> rows(shown.cbegin(), shown.cend());
        const QList<PaletteButton*> buttons = page->palette()->buttons();
        auto& s = state<StartTestProveder>();
        for (int i = 0; i < 3; ++i) {
            // Three manual ticks of countdown and stopwatch bring the time down to 00:59:57.
            s.tickCountdown();
            s.tickStopwatch();
        }
        QCOMPARE(page->timerLabel()->text(), QString("Time Left : 00:59:57"));
        // Runs pending deleteLater deletions, so widgets replaced during the ticks would really be
        // gone and their guards null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same palette buttons and option rows must still be there, so the ticks rebuilt
        // neither.
        QCOMPARE(page->palette()->buttons(), buttons);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].data(), page->questionView()->options().at(i));
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test; the moc include
// below is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestExamRunners)
#include "tst_examrunners.moc"
