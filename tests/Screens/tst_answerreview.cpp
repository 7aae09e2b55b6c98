/*
 * Qt Test suite for the answer review screen reached from a test analysis, in both its desktop and
 * phone looks. Helpers build back-end replies for options questions, register them on the test
 * back end, open the analysis page, press "View Solution", then find the review page on the
 * navigator's stack and wait until it is no longer busy. Each slot makes its own TestApp and sets
 * Session fields such as deviceType before opening the review, because the device type decides
 * which page class comes up. Data-driven slots run once per device row, and the checks read the
 * question view, palette, counts, console and the requests the back end recorded.
 */
#include "support/Clipping.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/ExamQuestionAnswerDesktop.h"
#include "MyApp.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/ExamQuestionsAnswerMobile.h"
#include "Screens/Home.h"
#include "Screens/Review/ReviewCounts.h"
#include "Screens/Review/ReviewQuestionView.h"
#include "Screens/Review/ReviewRules.h"
#include "Screens/SingleTestAnalyze.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/HtmlView.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/SideSheet.h"

#include <QBuffer>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using ExamQuestionAnswerModel::QuestionAnswers;

namespace {
// The colours the rules give to option markings, used as the expected values: in the rows below,
// green marks the right option, red a wrong choice and grey every other option.
const QColor green = ReviewRules::rightGreen;
const QColor red = ReviewRules::wrongRed;
const QColor grey = ReviewRules::neutralGrey;

// Presses at the widget's centre with no modifiers, so the click lands inside the widget whatever
// its size.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// An options question as the back end sends it; `answer` null leaves "answer_id" out.
QJsonObject optionsQuestion(int id, const QJsonValue& answer, const QString& correct, int isRight,
                            int bookmarked = 0)
{
    // The options arrive as a JSON list held inside a string, four of them; time_taken is 60 + id,
    // so question 1 took 61 seconds, which the time label shows as "0 : 1 : 1 ".
    QJsonObject q{{"question__id", id},
                  {"question__question", QString("<p>Question %1</p>").arg(id)},
                  {"question__explanation", QString("<p>Because of %1.</p>").arg(id)},
                  {"question__correct_answer", correct},
                  {"question__options", R"(["<p>10</p>", "<p>20</p>", "<p>30</p>", "<p>40</p>"])"},
                  {"is_right", isRight},
                  {"bookmarked", bookmarked},
                  {"question__question_type", "mcq"},
                  {"time_taken", 60 + id}};
    // A null QJsonValue leaves the key out, while the string "null" is stored as text, so "no
    // answer" and "answer null" reach the model as two different rows.
    if (!answer.isNull())
        q.insert("answer_id", answer);
    return q;
}

// Wraps the questions in a reply with status "Success" and the result rows the counts are read
// from.
QByteArray reviewReply(const QJsonArray& questions, const QJsonArray& result = {})
{
    QJsonArray rows = result;
    // With no rows given, one row is used with 1 right, 2 wrong, 1 bookmarked and 3 not attempted;
    // the count checks expect these numbers, not ones worked out from the questions.
    if (rows.isEmpty())
        rows.append(QJsonObject{
            {"right_answered", 1}, {"wrong_answered", 2}, {"bookmarked", 1}, {"not_attempted", 3}});
    return QJsonDocument(QJsonObject{{"status", "Success"},
                                     {"question_answers", questions},
                                     {"result", rows}})
        .toJson(QJsonDocument::Compact);
}

// Five questions: answered right, answered wrong, left unanswered, marked and right, marked and
// not answered.
QByteArray fiveQuestions()
{
    // Answer ids count options from 1, so answer "2" against correct "2" is the second option; the
    // fifth question carries the string "null" rather than no answer_id.
    return reviewReply({optionsQuestion(1, "2", "2", 1), optionsQuestion(2, "2", "3", 0),
                        optionsQuestion(3, QJsonValue(), "4", 0),
                        optionsQuestion(4, "1", "1", 1, 1), optionsQuestion(5, "null", "3", 0, 1)});
}

// Returns the top page if it is either review class, otherwise null, so the comparison fails when
// anything else is on top.
QWidget* shownReview(TestApp& app)
{
    if (auto* page = app.navigator().topAs<ExamQuestionAnswerDesktop>())
        return page;
    return app.navigator().topAs<ExamQuestionsAnswerMobile>();
}

// Takes the first review page anywhere on the stack, so it is found even when a sheet or drawer
// sits above it; null when "View Solution" pushed none.
ReviewPage* reviewPage(TestApp& app)
{
    for (Page* page : app.navigator().pages()) {
        if (auto* review = qobject_cast<ReviewPage*>(page))
            return review;
    }
    return nullptr;
}

// Any review page that is not the desktop class is taken to be the phone class.
bool busy(ReviewPage* page)
{
    if (auto* d = qobject_cast<ExamQuestionAnswerDesktop*>(page))
        return d->isBusy();
    return static_cast<ExamQuestionsAnswerMobile*>(page)->isBusy();
}

// The analysis of test 501 on show, with its two sections, and "View Solution" pressed.
ReviewPage* openFromAnalysis(TestApp& app, const QByteArray& review, int testType = 5)
{
    // Session fields are shared statics the screens read; with the default type 5 the section
    // drop-down shows in these tests, while type 2 hides it.
    Session::currentTestType = testType;
    Session::selectedTestTitle = "Full Mock 1";
    // Starts from the analysis fixture and replaces its sections with ids 11 and 12, the ids the
    // section drop-down later sends.
    QJsonObject analysis = QJsonDocument::fromJson(testData("exam-analysis.json")).object();
    analysis.insert("sections", QJsonArray{QJsonObject{{"id", 11}, {"section_name", "Quant"}},
                                           QJsonObject{{"id", 12}, {"section_name", "Reasoning"}}});
    // Both replies are registered before anything loads, so the provider and the review find them
    // when they request.
    app.backend().onJson("/exam-analysis", QJsonDocument(analysis).toJson());
    app.backend().onJson("/exam_question_answer", review);
    // 501 is the test id the review request later carries as exam_id.
    state<SingleTestAnalysisProveder>().loadData(501);
    auto* analysisPage = new SingleTestAnalyze(0);
    app.navigator().push(analysisPage);
    // A timeout only warns, so the test carries on and fails at its own checks instead.
    if (!QTest::qWaitFor([] { return !state<SingleTestAnalysisProveder>().isLoading; }, kRestMs))
        qWarning("the analysis did not load");
    click(analysisPage->viewSolutionButton());
    auto* page = reviewPage(app);
    // With a failing reply the page stays busy; this only warns and still returns the page, which
    // the back-button test depends on.
    if (!page || !QTest::qWaitFor([page] { return !busy(page); }, kRestMs))
        qWarning("the review did not load");
    return page;
}

// One colour per option row, transparent for a row with no marking, so a missing mark still shows
// in the comparison.
QList<QColor> markings(ReviewPage* page)
{
    QList<QColor> out;
    for (OptionRow* row : page->questionView()->options())
        out << (row->marking() ? row->marking()->colour : QColor(Qt::transparent));
    return out;
}

// The two Session device types under test; "Windows" gives the desktop look and "Android" the
// phone look.
QStringList devices()
{
    return {"Windows", "Android"};
}

void addDevices()
{
    QTest::addColumn<QString>("device");
    for (const QString& d : devices())
        QTest::newRow(qPrintable(d)) << d;
}
} // namespace

// Each slot builds a fresh TestApp; slots ending in _data give the rows the slot of the same name
// runs once each.
class TestAnswerReview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheAnalysis_data() { addDevices(); }
    void opensFromTheAnalysis()
    {
        QFETCH(QString, device);
        TestApp app;
        // The credentials set here come back as the fields of the review request checked below.
        Session::deviceType = device;
        Session::studentId = 42;
        Session::deviceId = "machine-1";
        Session::apiToken = "tok-42";
        ReviewPage* page = openFromAnalysis(app, fiveQuestions());
        QVERIFY(page);
        QCOMPARE(static_cast<QWidget*>(page), shownReview(app));
        QVERIFY(device == "Windows" ? qobject_cast<ExamQuestionAnswerDesktop*>(page) != nullptr
                                    : qobject_cast<ExamQuestionsAnswerMobile*>(page) != nullptr);
        // The analysis stays below the review.
        QVERIFY(qobject_cast<SingleTestAnalyze*>(app.navigator().pages().at(0)));
        // The first load sends exactly these four fields in this order, with no section_id.
        const RecordedRequest sent = app.backend().last("/exam_question_answer");
        QCOMPARE(sent.fieldNames(),
                 QStringList({"student_id", "exam_id", "device_id", "api_token"}));
        QCOMPARE(sent.field("student_id"), QString("42"));
        QCOMPARE(sent.field("exam_id"), QString("501"));
        QCOMPARE(sent.field("device_id"), QString("machine-1"));
        QCOMPARE(sent.field("api_token"), QString("tok-42"));

        // plainText drops the HTML, so "<p>Question 1</p>" reads "Question 1".
        QCOMPARE(page->questionView()->question()->plainText(), QString("Question 1"));
        // The phone keeps its counts in the drawer.
        if (auto* m = qobject_cast<ExamQuestionsAnswerMobile*>(page))
            m->openDrawer();
        // These come from the default result row; the five questions alone hold two right answers,
        // not one.
        QCOMPARE(page->counts()->count("Correct"), QString("1"));
        QCOMPARE(page->counts()->count("Incorrect"), QString("2"));
        QCOMPARE(page->counts()->count("Mark for review"), QString("1"));
        QCOMPARE(page->counts()->count("Not attempted"), QString("3"));
        if (auto* m = qobject_cast<ExamQuestionsAnswerMobile*>(page)) {
            m->drawerSheet()->close();
            // Closing the sheet has to bring the review back to the top before the looks are
            // checked.
            QTRY_COMPARE(app.navigator().top(), static_cast<Page*>(page));
        }
        if (auto* d = qobject_cast<ExamQuestionAnswerDesktop*>(page)) {
            QCOMPARE(d->heading()->text(), QString("Full Mock 1 - Solution"));
            QCOMPARE(d->questionNumber()->text(), QString("Question No 1"));
            QCOMPARE(d->timeLabel()->text(), QString("Time Taken : 0 : 1 : 1 "));
            // One palette button per question.
            QCOMPARE(page->palette()->buttons().size(), 5);
        } else {
            auto* m = static_cast<ExamQuestionsAnswerMobile*>(page);
            QCOMPARE(m->appBar()->title(), QString("Full Mock 1 - Solution"));
            QCOMPARE(m->positionLabel()->text(), QString("1 of 5"));
            QCOMPARE(m->timeLabel()->text(), QString("Time Taken : 0 : 1 : 1 "));
        }

        // A full mock's section: the same test, that section only, from the first question.
        QComboBox* box = page->sectionBox();
        QVERIFY(box->isVisible());
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(1), QString("Reasoning"));
        // Moving to the second question first lets the check below see that picking a section goes
        // back to index 0.
        page->next();
        // Emitting activated(1) stands for the user choosing "Reasoning", whose id is 12.
        box->activated(1);
        // The pick sends a second review request; the same five-question reply answers it.
        QTRY_COMPARE(app.backend().count("/exam_question_answer"), 2);
        const RecordedRequest section = app.backend().last("/exam_question_answer");
        QCOMPARE(section.field("exam_id"), QString("501"));
        QCOMPARE(section.field("section_id"), QString("12"));
        QTRY_VERIFY(!busy(page));
        QCOMPARE(state<ExamQuestionAnswerProveder>().questionIndex, 0);
        QCOMPARE(box->currentText(), QString("Reasoning"));
    }

    void otherTestTypesHaveNoSectionDropDown()
    {
        TestApp app;
        Session::deviceType = "Android";
        ReviewPage* page = openFromAnalysis(app, fiveQuestions(), 2);
        QVERIFY(!page->sectionBox()->isVisible());
        QVERIFY(page->explanationButton()->isVisible());
    }

    // Next wraps round from the last question; Previous stops at the first, keeping its answer
    // revealed; each move elsewhere hides it.
    void stepsAcrossTheFirstAndLastQuestion_data() { addDevices(); }
    void stepsAcrossTheFirstAndLastQuestion()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        ReviewPage* page = openFromAnalysis(app, fiveQuestions());
        auto& review = state<ExamQuestionAnswerProveder>();
        ConsoleCapture console;
        // Question 3 went unanswered: its answer can be revealed. The phone look writes each
        // move's line twice.
        const int lines = qobject_cast<ExamQuestionsAnswerMobile*>(page) ? 2 : 1;
        // The first Next moves to index 1 and logs "questionNo: 1".
        click(page->nextButton());
        QCOMPARE(console.lines().count("questionNo: 1"), lines);
        click(page->nextButton());
        QCOMPARE(review.questionIndex, 2);
        // Index 2 is the question with no answer_id, the kind whose answer can be revealed.
        QVERIFY(page->answerToggle()->isVisible());
        click(page->answerToggle());
        QCOMPARE(page->answerToggle()->text(), QString("Hide Answer"));
        // Revealing marks the fourth option green, its correct answer being "4".
        QCOMPARE(markings(page), QList<QColor>({grey, grey, grey, green}));
        QVERIFY(console.contains("questionCorrectAnswer: 4"));
        click(page->answerToggle());
        QCOMPARE(markings(page), QList<QColor>({grey, grey, grey, grey}));
        // Revealed once more before moving on, so the next step shows that a move clears it.
        click(page->answerToggle());
        click(page->nextButton());
        QVERIFY(!review.revealedAnswer);
        click(page->nextButton());
        QCOMPARE(review.questionIndex, 4);
        // From the last index Next wraps to 0; question 1 was answered, so the toggle hides.
        click(page->nextButton());
        QCOMPARE(review.questionIndex, 0);
        QVERIFY(console.contains("questionNo: 0"));
        QVERIFY(!page->answerToggle()->isVisible());

        // showQuestion jumps straight to an index, here the last question, whose answer is the
        // string "null".
        review.showQuestion(4);
        click(page->answerToggle());
        const qsizetype written = console.lines().count("questionNo: 3");
        click(page->previousButton());
        QCOMPARE(review.questionIndex, 3);
        QCOMPARE(console.lines().count("questionNo: 3") - written, lines);
        QVERIFY(!review.revealedAnswer);
        // The revealed answer is set by hand at the first question; Previous cannot move from
        // there and keeps it.
        review.showQuestion(0);
        review.revealedAnswer = "3";
        click(page->previousButton());
        QCOMPARE(review.questionIndex, 0);
        QCOMPARE(review.revealedAnswer, std::optional<QString>("3"));
        if (auto* m = qobject_cast<ExamQuestionsAnswerMobile*>(page)) {
            review.showQuestion(4);
            // The position label counts from 1, so index 4 reads "5 of 5".
            QCOMPARE(m->positionLabel()->text(), QString("5 of 5"));
        }
    }

    // The marking of the rules, on the rows as the demo back end sends them (the student's answer,
    // the right answer, both equal, neither): every option carries its colour in the same mark, a
    // thin border and a navy tick on the desktop, a ring with a dot in it on phones.
    void optionMarking_data()
    {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<int>("isRight");
        QTest::addColumn<std::optional<QString>>("revealed");
        QTest::addColumn<QList<QColor>>("colours");
        const std::optional<QString> none;
        // Answer "2" against correct "2": the second option green, the rest grey.
        QTest::newRow("right") << QJsonValue("2") << "2" << 1 << none
                               << QList<QColor>{grey, green, grey, grey};
        // The student's second option red and the correct third option green.
        QTest::newRow("wrong") << QJsonValue("2") << "3" << 0 << none
                               << QList<QColor>{grey, red, green, grey};
        // With nothing answered and nothing revealed, the right option stays grey.
        QTest::newRow("no answer")
            << QJsonValue() << "3" << 0 << none << QList<QColor>{grey, grey, grey, grey};
        QTest::newRow("answer null")
            << QJsonValue("null") << "3" << 0 << none << QList<QColor>{grey, grey, grey, grey};
        // A revealed answer marks its option green as the right one.
        QTest::newRow("no answer, revealed")
            << QJsonValue("null") << "3" << 0 << std::optional<QString>("3")
            << QList<QColor>{grey, grey, green, grey};
        // Answer "0" matches no option, so only the correct fourth option is coloured.
        QTest::newRow("answer 0 shows the right option")
            << QJsonValue("0") << "4" << 0 << none << QList<QColor>{grey, grey, grey, green};
        // What cannot be worked out is left unmarked, never a crash.
        QTest::newRow("revealed answer no number")
            << QJsonValue("null") << "three" << 0 << std::optional<QString>("three")
            << QList<QColor>{grey, grey, grey, grey};
        // Answer "7" lies past the four options; only correct "2" is marked.
        QTest::newRow("answer beyond the options")
            << QJsonValue("7") << "2" << 0 << none << QList<QColor>{grey, green, grey, grey};
        QTest::newRow("revealed beyond the options")
            << QJsonValue("null") << "9" << 0 << std::optional<QString>("9")
            << QList<QColor>{grey, grey, grey, grey};
    }
    void optionMarking()
    {
        QFETCH(QJsonValue, answer);
        QFETCH(QString, correct);
        QFETCH(int, isRight);
        QFETCH(std::optional<QString>, revealed);
        QFETCH(QList<QColor>, colours);
        // The parsed question must exist; &*q hands its address to the view.
        const auto q = QuestionAnswers::fromJson(optionsQuestion(1, answer, correct, isRight));
        QVERIFY(q);
        // A colour as it shows on the white of the option.
        const auto onWhite = [](const QColor& c) {
            // Lays a colour over white by its alpha, each channel c·a + 1 − a: a channel of 0 at
            // alpha 0.5 shows as 0.5.
            const double a = c.alphaF();
            return QColor::fromRgbF(c.redF() * a + 1 - a, c.greenF() * a + 1 - a,
                                    c.blueF() * a + 1 - a)
                .rgb();
        };
        // The view is built on its own for each look, with no review page or back end around it.
        for (const auto look :
             {ReviewQuestionView::Look::Desktop, ReviewQuestionView::Look::Mobile}) {
            ReviewQuestionView view(look);
            view.resize(900, 700);
            view.showQuestion(&*q, revealed);
            view.show();
            // Waiting until the window is exposed makes the grab below paint the laid-out row.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QList<QColor> shown;
            for (OptionRow* row : view.options()) {
                QVERIFY(row->marking());
                const QColor colour = row->marking()->colour;
                shown << colour;
                const QImage image = row->grab().toImage();
                const int middle = image.height() / 2;
                if (look == ReviewQuestionView::Look::Desktop) {
                    // The navy tick on every option; a border one pixel wide in its colour.
                    QCOMPARE(image.pixelColor(12 + 11, middle - 6).rgb(), Theme::brandNavy.rgb());
                    const QColor border = image.pixelColor(image.width() / 2, 0);
                    const QColor inside = image.pixelColor(image.width() / 2, 1);
                    QCOMPARE(inside.rgb(), QColor(Qt::white).rgb());
                    // An opaque colour must match the border exactly; a translucent one can only
                    // be checked as darker than the white inside.
                    if (colour.alpha() == 255)
                        QCOMPARE(border.rgb(), colour.rgb());
                    else
                        QVERIFY(qGray(border.rgb()) < qGray(inside.rgb()));
                } else {
                    // The dot in the ring's colour fills every option's marker; the card is white.
                    QCOMPARE(image.pixelColor(ShadowCard::kShadow + 12 + 11, middle - 2).rgb(),
                             onWhite(colour));
                    QCOMPARE(image.pixelColor(image.width() / 2, 3).rgb(), QColor(Qt::white).rgb());
                }
            }
            QCOMPARE(shown, colours);
        }
    }

    void paletteAndCounts()
    {
        // Builds the palette look of one question whose correct answer is "1".
        const auto look = [](const QJsonValue& answer, int isRight, int bookmarked) {
            return ReviewRules::paletteLook(
                *QuestionAnswers::fromJson(optionsQuestion(1, answer, "1", isRight, bookmarked)));
        };
        // Answered wrong: red circle, no tick.
        QCOMPARE(look("2", 0, 0), (Palette::Look{red, false}));
        QCOMPARE(look("1", 1, 0), (Palette::Look{green, false}));
        // Answer "0" with is_right 0 still counts as answered wrong.
        QCOMPARE(look("0", 0, 0), (Palette::Look{red, false}));
        // No answer_id at all gives the not-answered grey.
        QCOMPARE(look(QJsonValue(), 0, 0), (Palette::Look{ReviewRules::notAnsweredGrey, false}));
        // Marked and right: purple circle with the tick and a green dot.
        QCOMPARE(look("1", 1, 1), (Palette::Look{ReviewRules::markedPurple, true, green}));
        QCOMPARE(look("3", 0, 1), (Palette::Look{ReviewRules::markedPurple, true, red}));
        // Marked with the string "null" as its answer gets no tick.
        QCOMPARE(look("null", 0, 1).tick, false);

        // No result rows gives "0" for every count.
        QCOMPARE(ReviewRules::countsOf({}).correct, QString("0"));
        const auto counts = ReviewRules::countsOf(
            {*ExamQuestionAnswerModel::Result::fromJson(QJsonObject{{"attempted", 4}})});
        QCOMPARE(counts.notAttempted, QString("4"));
        QCOMPARE(counts.correct, QString("null"));
    }

    // Options that are no JSON list, a one-line question answered wrong and one answered right:
    // each question shows, with what can be shown.
    void questionsWithoutOptionsOrWithTypedAnswers_data() { addDevices(); }
    void questionsWithoutOptionsOrWithTypedAnswers()
    {
        QFETCH(QString, device);
        TestApp app;
        Session::deviceType = device;
        // Options that are a plain string, not a JSON list, leave the question with no option rows
        // but still shown.
        QJsonObject broken = optionsQuestion(1, "2", "2", 1);
        broken.insert("question__options", "not a list");
        // A typed question with no question__id; the student's 54 against the right 56.
        QJsonObject wrongTyped{{"question__question", "<p>7 times 8?</p>"},
                               {"question__question_type", "oneliner"},
                               {"question__correct_answer", "56"},
                               {"answer_id", "54"},
                               {"is_right", 0}};
        QJsonObject rightTyped = wrongTyped;
        rightTyped.insert("answer_id", "56");
        rightTyped.insert("is_right", 1);
        // Without is_right the answer is drawn red and the right answer stays hidden.
        QJsonObject unknownTyped = wrongTyped;
        unknownTyped.remove("is_right");
        ReviewPage* page =
            openFromAnalysis(app, reviewReply({broken, wrongTyped, rightTyped, unknownTyped}));
        ReviewQuestionView* view = page->questionView();
        QCOMPARE(view->question()->plainText(), QString("Question 1"));
        QVERIFY(view->options().isEmpty());
        // The second question: the student's typed answer in red with the right one in green
        // beside it.
        click(page->nextButton());
        QVERIFY(view->typedAnswer()->isVisible());
        QCOMPARE(view->typedAnswer()->placeholderText(), QString("54"));
        QVERIFY(view->typedAnswer()->styleSheet().contains(red.name()));
        QVERIFY(view->correctAnswer()->isVisible());
        QCOMPARE(view->correctAnswer()->placeholderText(), QString("56"));
        QVERIFY(view->correctAnswer()->styleSheet().contains(green.name()));
        // The right typed answer turns green and needs no second box.
        click(page->nextButton());
        QVERIFY(view->typedAnswer()->styleSheet().contains(green.name()));
        QVERIFY(!view->correctAnswer()->isVisible());
        click(page->nextButton());
        QVERIFY(view->typedAnswer()->styleSheet().contains(red.name()));
        QVERIFY(!view->correctAnswer()->isVisible());
    }

    // Pictures in a question come over http from where the HTML names them; other schemes are
    // never read.
    void picturesLoadAsInTheRunner()
    {
        TestApp app;
        Session::deviceType = "Windows";
        // An 8×8 red PNG, written in its own scope so the buffer closes before the bytes are
        // served.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        app.backend().serveFile("/media/figure.png", png, "image/png");
        QJsonObject q = optionsQuestion(1, "2", "2", 1);
        q.insert(
            "question__question",
            QString("<p>Read the figure.</p><img src=\"%1\"><img src=\"file:///etc/hostname\">")
                .arg(app.backend().url("/media/figure.png")));
        // A passage holding a picture makes the passage box show.
        q.insert("question__paragraph",
                 QString("<img src=\"%1\">").arg(app.backend().url("/media/figure.png")));
        ReviewPage* page = openFromAnalysis(app, reviewReply({q}));
        QVERIFY(page);
        // True once the back end has seen a request for that path.
        QVERIFY(app.backend().waitFor("/media/figure.png"));
        QVERIFY(page->questionView()->passageBox()->isVisible());
    }

    // The desktop review always has its way back: while it loads, and when it never loads.
    void desktopBackWhileLoadingOrFailed_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // A refused status and a body that is not JSON both leave the review busy.
        QTest::newRow("refused") << QByteArray(R"({"status":"Failed"})");
        QTest::newRow("not json") << QByteArray("<html>busy</html>");
    }
    void desktopBackWhileLoadingOrFailed()
    {
        QFETCH(QByteArray, reply);
        TestApp app;
        Session::deviceType = "Windows";
        ReviewPage* page = openFromAnalysis(app, reply);
        auto* desktop = qobject_cast<ExamQuestionAnswerDesktop*>(page);
        QVERIFY(desktop);
        // The load never finished, so the page is still busy with its progress shown.
        QVERIFY(desktop->isBusy());
        QVERIFY(desktop->progress()->isVisible());
        QVERIFY(desktop->backButton()->isVisible());
        // The back button must carry an accessible name.
        QVERIFY(!desktop->backButton()->accessibleName().isEmpty());
        click(desktop->backButton());
        QTRY_VERIFY(app.navigator().topAs<SingleTestAnalyze>());
    }

    void explanationOpensInTheLooksSheet_data() { addDevices(); }
    void explanationOpensInTheLooksSheet()
    {
        QFETCH(QString, device);
        TestApp app;
        // At 1366 across, the desktop side sheet should be 683 wide, half the window.
        app.root().resize(1366, 768);
        Session::deviceType = device;
        ReviewPage* page = openFromAnalysis(app, fiveQuestions());
        // Moves to the second question first, so the explanation must be "Because of 2.", not the
        // first question's.
        click(page->nextButton());
        click(page->explanationButton());
        Page* top = app.navigator().top();
        if (device == "Windows")
            QCOMPARE(qobject_cast<SideSheet*>(top)->panelWidth(), page->window()->width() / 2);
        else
            QVERIFY(qobject_cast<BottomSheet*>(top));
        // The sheet's parts are found by their object names.
        auto* text = top->findChild<HtmlView*>("explanationText");
        QCOMPARE(text->plainText(), QString("Because of 2."));
        click(top->findChild<QToolButton*>("explanationBack"));
        QTRY_COMPARE(app.navigator().top(), static_cast<Page*>(page));
    }

    // The phone's drawer: a circle takes the review there and closes it; "Home" opens the home
    // page over the review, which stays.
    void phoneDrawer()
    {
        TestApp app;
        Session::deviceType = "Android";
        auto* page =
            qobject_cast<ExamQuestionsAnswerMobile*>(openFromAnalysis(app, fiveQuestions()));
        QVERIFY(page);
        ConsoleCapture console;
        // The drawer is made on this press; its count label shows all five questions.
        click(page->drawerButton());
        QVERIFY(page->drawer());
        QCOMPARE(page->drawer()->countLabel()->text(), QString("Questions: 5"));
        const QList<PaletteButton*> circles = page->palette()->buttons();
        QCOMPARE(circles.size(), 5);
        // Circle 1 is question 2, answered wrong; circle 3 is question 4, marked and right.
        QCOMPARE(circles[1]->look(), (Palette::Look{red, false}));
        QCOMPARE(circles[3]->look(), (Palette::Look{ReviewRules::markedPurple, true, green}));
        QCOMPARE(page->counts()->count("Not attempted"), QString("3"));
        click(circles[3]);
        QVERIFY(console.contains("MyNewCheck 1"));
        QCOMPARE(page->positionLabel()->text(), QString("4 of 5"));
        // Choosing a circle moves the review and closes the drawer, leaving the review on top.
        QTRY_COMPARE(app.navigator().top(), static_cast<Page*>(page));

        click(page->drawerButton());
        click(page->drawer()->homeButton());
        QTRY_VERIFY(app.navigator().topAs<Home>());
        // Home is pushed over the review rather than replacing it.
        QVERIFY(app.navigator().pages().contains(page));
    }

    // The palette of both looks: circles 35 across with 8 of room around each, the number in
    // white 16-pixel bold, and the dot of a question marked and answered 10 across, 10 in from the
    // circle's right edge and 5 from its bottom. The desktop's count rows stand a share of the
    // window's height apart.
    void paletteSizes_data() { addDevices(); }
    void paletteSizes()
    {
        QFETCH(QString, device);
        TestApp app;
        const QSize window = device == "Windows" ? QSize(1366, 768) : QSize(412, 900);
        app.root().resize(window);
        Session::deviceType = device;
        ReviewPage* page = openFromAnalysis(app, fiveQuestions());
        QVERIFY(page);
        // On the phone the palette lives in the drawer, so the drawer is opened first.
        if (auto* mobile = qobject_cast<ExamQuestionsAnswerMobile*>(page))
            click(mobile->drawerButton());
        QVERIFY(app.waitForRest());
        const QList<PaletteButton*> circles = page->palette()->buttons();
        QCOMPARE(circles.size(), 5);
        QCOMPARE(circles[0]->size(), QSize(35, 35));
        QCOMPARE(circles[0]->pos(), QPoint(8, 8));
        // The second circle starts at 8 + 35 + 16 = 59: 8 of room after the first circle and 8
        // before the second.
        QCOMPARE(circles[1]->pos(), QPoint(8 + 35 + 16, 8));
        QCOMPARE(circles[0]->font().pixelSize(), 16);
        QCOMPARE(circles[0]->font().weight(), QFont::Bold);

        // Question 4, marked and answered right: purple with a green dot.
        const QImage painted = circles[3]->grab().toImage();
        QCOMPARE(painted.size(), QSize(35, 35));
        // The dot spans x 15 to 25 (10 in from the right edge at 35) and y 20 to 30 (5 up from the
        // bottom), so (20, 25) is its middle.
        QCOMPARE(QColor(painted.pixel(20, 25)), green);
        // (17, 3) near the top and (28, 28) right of the dot are both circle, not dot.
        QCOMPARE(QColor(painted.pixel(17, 3)), ReviewRules::markedPurple);
        QCOMPARE(QColor(painted.pixel(28, 28)), ReviewRules::markedPurple);
        // Counts near-white pixels over the number's area; at least 10 means a white digit was
        // drawn.
        int white = 0;
        for (int y = 8; y < 20; ++y) {
            for (int x = 8; x < 27; ++x)
                white += qGray(painted.pixel(x, y)) > 230 ? 1 : 0;
        }
        QVERIFY(white >= 10);

        if (device != "Windows")
            return;
        // Four count circles; each circle's parent is its row.
        const QList<QLabel*> counts = page->counts()->findChildren<QLabel*>("countCircle");
        QCOMPARE(counts.size(), 4);
        const QWidget* correct = counts[0]->parentWidget();
        const QWidget* incorrect = counts[1]->parentWidget();
        // At 768 high the rows stand int(768 × 0.015) = 11 pixels apart.
        QCOMPARE(incorrect->y() - correct->y() - correct->height(), int(window.height() * 0.015));
        for (const QLabel* label : correct->findChildren<QLabel*>()) {
            if (label != counts[0])
                QCOMPARE(label->x() - counts[0]->x() - counts[0]->width(), 5);
        }
    }

    // The phone's bottom bar spreads its buttons across it: the answer toggle at the left end
    // while it shows, "Previous" between and "Next" at the right end; without the toggle,
    // "Previous" takes the left end.
    void phoneBottomBarSpreadsItsButtons()
    {
        TestApp app;
        app.root().resize(412, 900);
        Session::deviceType = "Android";
        ReviewPage* page = openFromAnalysis(app, fiveQuestions());
        QVERIFY(page);
        // The bottom bar is taken to be the parent of the Previous button.
        QWidget* bar = page->previousButton()->parentWidget();
        auto left = [bar](QWidget* w) { return w->mapTo(bar, QPoint(0, 0)).x(); };
        // Distance from a widget's right edge to the bar's right edge.
        auto right = [bar, &left](QWidget* w) { return bar->width() - left(w) - w->width(); };
        // The left layout margin is expected at both ends of the bar.
        const int end = bar->layout()->contentsMargins().left();
        // Only index 2, the unanswered question, shows the answer toggle.
        for (int question : {0, 2, 3}) {
            state<ExamQuestionAnswerProveder>().showQuestion(question);
            QVERIFY(app.waitForRest());
            QCOMPARE(right(page->nextButton()), end);
            if (question == 2) {
                QVERIFY(page->answerToggle()->isVisible());
                QCOMPARE(left(page->answerToggle()), end);
                QVERIFY(left(page->previousButton()) >
                        left(page->answerToggle()) + page->answerToggle()->width());
            } else {
                QVERIFY(!page->answerToggle()->isVisible());
                QCOMPARE(left(page->previousButton()), end);
            }
        }
    }

    // The rows give device, width and height columns for each window size.
    void rendersWithoutClipping_data() { addWindowSizeRows(); }
    void rendersWithoutClipping()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, height);
        TestApp app;
        app.root().resize(width, height);
        Session::deviceType = device;
        // An unanswered question with a passage 30 sentences long, so the toggle and the passage
        // box both show.
        QJsonObject passage = optionsQuestion(3, QJsonValue(), "2", 0);
        passage.insert("question__paragraph",
                       QString("<p>%1</p>").arg(QString("A long passage to read. ").repeated(30)));
        ReviewPage* page =
            openFromAnalysis(app, reviewReply({optionsQuestion(1, "2", "3", 0), passage}));
        // A title six phrases long, set once the review is open and before moving on.
        Session::selectedTestTitle = QString("A very long full mock title ").repeated(6);
        // Moves to the passage question, where the answer toggle shows.
        click(page->nextButton());
        QVERIFY(app.settle());
        QVERIFY(app.waitForRest());
        QVERIFY(page->width() <= width);
        const QStringList faults = clippedWidgets(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Every bottom-bar control and the section box must show; its accessible name names the
        // failing one.
        for (QWidget* w :
             {static_cast<QWidget*>(page->answerToggle()),
              static_cast<QWidget*>(page->explanationButton()),
              static_cast<QWidget*>(page->previousButton()),
              static_cast<QWidget*>(page->nextButton()), static_cast<QWidget*>(page->sectionBox())})
            QVERIFY2(w->isVisible(), qPrintable(w->accessibleName()));
        ReviewQuestionView* view = page->questionView();
        if (device == "Windows") {
            // Beside each other on a wide window, with the line between.
            QCOMPARE(view->passageBox()->width(), int(width / 3.2));
            QVERIFY(view->separator()->isVisible());
            QVERIFY(view->questionColumn()->x() > view->passageBox()->x());
        } else {
            // On the phone the passage sits above the question.
            QVERIFY(view->questionColumn()->y() > view->passageBox()->y());
            auto* mobile = static_cast<ExamQuestionsAnswerMobile*>(page);
            click(mobile->drawerButton());
            QVERIFY(app.waitForRest());
            const QStringList drawerFaults = clippedWidgets(mobile->drawer());
            QVERIFY2(drawerFaults.isEmpty(), qPrintable(drawerFaults.join('\n')));
            QVERIFY(mobile->drawer()->homeButton()->isVisible());
        }
    }
};

// Builds the application, runs every slot and reports; the moc include is needed because the class
// with Q_OBJECT lives in this source file.
QTEST_MAIN(TestAnswerReview)
#include "tst_answerreview.moc"
