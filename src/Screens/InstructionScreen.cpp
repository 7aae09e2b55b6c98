/*
 * Builds the page that lists a test's ten instructions under its title and starts the test on
 * "Start Test". instructionsFor turns the test's duration, question count and marks into lists of
 * bold and plain pieces, and instruction renders each list as one rich-text paragraph. The
 * constructor adds one label per paragraph to m_block, which also holds the heading and the button
 * row. A tap asks StartTestProveder to load the test by its id unless a start is already under
 * way, and resizeEvent resets m_block's side margins from sideMargin on each resize.
 */
#include "Screens/InstructionScreen.h"

#include "platform/JsonReader.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Widgets/AppBar.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// A run of instruction text drawn bold or plain; one paragraph is a list of these in reading
// order.
struct Piece {
    bool bold;
    QString text;
};

// One instruction as rich text, its blanks kept exactly as written.
QString instruction(const QList<Piece>& pieces)
{
    // pre-wrap keeps the leading and trailing blanks of each piece, which the pieces rely on to
    // part their words, as in "Click" + " on " + "the most…".
    QString html = QStringLiteral("<p style=\"white-space: pre-wrap; margin: 0;\">");
    for (const Piece& p : pieces) {
        // Escaping before wrapping shows back-end text such as "<5" as written rather than reading
        // it as markup.
        const QString text = p.text.toHtmlEscaped();
        html += p.bold ? QStringLiteral("<b>%1</b>").arg(text)
                       : QStringLiteral("<span>%1</span>").arg(text);
    }
    return html + QStringLiteral("</p>");
}

// An absent value becomes empty text, so its sentence still reads, with two blanks where the value
// would be: "You have  minutes to complete the test."
QList<QList<Piece>> instructionsFor(const SectionTestList& test)
{
    // The test values are the back end's texts, held to the rule of every plain text: whole at
    // any real length, only one beyond it cut, so that the sentence around it stays and a value
    // of megabytes does not hold the page while it is laid out.
    const QString duration = ElidedLabel::headOf(test.mockDuration.value_or(QString()));
    // The count prints only when the optional holds a value; a present 0 still prints "0".
    const QString questions =
        test.totalQuestions ? QString::number(*test.totalQuestions) : QString();
    // The marks go through jsonText and are then cut by headOf under the same rule as the
    // duration.
    const QString right = ElidedLabel::headOf(jsonText(test.correctMarks));
    const QString wrong = ElidedLabel::headOf(jsonText(test.wrongMarks));
    return {
        {{false, QStringLiteral("1. You have")},
         {true, QStringLiteral(" ") + duration + QStringLiteral(" minutes ")},
         {false, QStringLiteral("to complete the test.")}},
        {{false, QStringLiteral("2. The test contains a total of")},
         {true, QStringLiteral(" ") + questions + QStringLiteral(" ")},
         {false, QStringLiteral("questions.")}},
        {{false, QStringLiteral("3. Click")},
         {true, QStringLiteral(" on ")},
         {false, QStringLiteral("the most appropriate option to mark it as your answer.")}},
        {{false, QStringLiteral("4. You will be awarded")},
         {true, QStringLiteral(" ") + right + QStringLiteral(" ")},
         {false, QStringLiteral("mark for each correct answer.")}},
        {{false, QStringLiteral("5. There is")},
         {true, QStringLiteral(" ") + wrong + QStringLiteral(" ")},
         {false, QStringLiteral("penalty mark for each wrong answer.")}},
        {{false, QStringLiteral("6. You can change vour answer")},
         {true, QStringLiteral(" by ")},
         {false, QStringLiteral("clicking")},
         {true, QStringLiteral(" on ")},
         {false, QStringLiteral("some other option.")}},
        {{false, QStringLiteral("7. You can unmark your answer")},
         {true, QStringLiteral(" by ")},
         {false, QStringLiteral("clicking")},
         {true, QStringLiteral(" on ")},
         {false, QStringLiteral("the")},
         {true, QStringLiteral(" \"Clear Response\" ")},
         {false, QStringLiteral("button.")}},
        {{false, QStringLiteral("8. A Number list of all questions appears at the")},
         {true, QStringLiteral(" right ")},
         {false, QStringLiteral("hand side of the screen. You can access the questions in any")},
         {true, QStringLiteral(" order ")},
         {false, QStringLiteral("within a section")},
         {true, QStringLiteral(" or ")},
         {false, QStringLiteral("across sections.")},
         {true, QStringLiteral(" by ")},
         {false, QStringLiteral("clicking on the question number given on the number list.")}},
        {{false, QStringLiteral("9. You can use rough sheets while taking the test. Do")},
         {true, QStringLiteral(" not ")},
         {false, QStringLiteral("use calculators, log tables, dictionaries, or any other "
                                "printed/online reference material during the test.")}},
        {{false, QStringLiteral("10. Do not click the button")},
         {true, QStringLiteral(" \"Submit test\" ")},
         {false, QStringLiteral("before completing the test. A test once submitted cannot be "
                                "resumed.")}},
    };
}
} // namespace

// sectionTest is declared before m_appBar, so it is already moved in when the app bar reads its
// mockTitle; putting it after m_appBar would read it before it is set.
InstructionScreen::InstructionScreen(SectionTestList test)
    : sectionTest(std::move(test)), m_appBar(AppBar::white(jsonText(sectionTest.mockTitle))),
      m_block(new QVBoxLayout), m_start(new QPushButton(QStringLiteral("Start Test")))
{
    setAutoFillBackground(true);
    m_appBar->titleLabel()->setFont(Theme::font(18, QFont::Bold));
    m_appBar->setColors(Qt::white, Theme::grey900);
    m_appBar->setSizes(18, 40);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // Only the top inset is fixed here; m_block's side and vertical margins come from resizeEvent.
    column->setContentsMargins(0, 10, 0, 0);
    column->addLayout(m_block);
    // The stretch after the block keeps the instructions at the top when they are shorter than the
    // scroll area.
    column->addStretch();
    // With no spacing of its own, the gaps are only the explicit ones: 10 after the heading and
    // after each instruction, 20 before the button.
    m_block->setSpacing(0);

    auto* heading =
        new QLabel(QStringLiteral("Please read the following instructions very carefully:"));
    heading->setObjectName(QStringLiteral("heading"));
    heading->setWordWrap(true);
    heading->setFont(Theme::font(18, QFont::Bold));
    m_block->addWidget(heading);
    m_block->addSpacing(10);
    for (const QList<Piece>& pieces : instructionsFor(sectionTest)) {
        auto* line = new QLabel(instruction(pieces));
        // Rich text is set outright, so the <b> and <span> markup is rendered rather than left to
        // format detection.
        line->setTextFormat(Qt::RichText);
        line->setWordWrap(true);
        line->setFont(Theme::font(15));
        Theme::setTextColour(line, Theme::grey900);
        m_block->addWidget(line);
        m_block->addSpacing(10);
        // Kept in paragraph order for instructions().
        m_instructions << line;
    }
    m_block->addSpacing(20);

    m_start->setObjectName(QStringLiteral("startTest"));
    m_start->setCursor(Qt::PointingHandCursor);
    m_start->setFixedHeight(50);
    m_start->setFont(Theme::font(16, QFont::Bold));
    m_start->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                       " border-radius: 15px; }")
            .arg(Theme::brandNavy.name()));
    auto* startRow = new QHBoxLayout;
    // The button sits 10 px inside the block's own side margins.
    startRow->setContentsMargins(10, 0, 10, 0);
    startRow->addWidget(m_start);
    m_block->addLayout(startRow);

    connect(m_start, &QPushButton::clicked, this, [this] {
        // One tap starts one test: taps while the start is under way are dropped.
        auto& session = state<StartTestProveder>();
        if (!session.isStarting())
            session.loadStartTestData(sectionTest.id);
    });

    // The app bar stays fixed above while only the content scrolls.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(scrollBody(content, Qt::white));
}

// Windows wider than 1000 px narrow the block to a centred column: at 1400 px each side is
// int(1400 / 3.5) = 400, leaving 600 for the text. Narrower windows keep 15 px on each side.
int InstructionScreen::sideMargin() const
{
    const int w = WindowSize::width(this);
    return w > 1000 ? int(w / 3.5) : 15;
}

void InstructionScreen::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; only then are the margins adjusted.
    Page::resizeEvent(event);
    const int side = sideMargin();
    // Run on every resize, so the margins follow the window width as it changes.
    m_block->setContentsMargins(side, 20, side, 20);
}
