/*
 * Builds the desktop exam runner: a navy header, a question column and a fixed-width palette
 * panel, all inside one scroll area. Every answer button forwards to ExamActions on session(), and
 * typeOnScreen applies on-screen keyboard keys to the answer. refreshView copies the session's
 * title, timer, question number, palette and bookmark state into the widgets, and applyWindowSize
 * sets their heights from the window's height. The three builder functions fill the member
 * pointers that those methods use, so they run in the constructor before anything else.
 */
#include "Screens/StartTest.h"

#include "platform/JsonReader.h"
#include "Provider/StartTestProvider.h"
#include "Screens/Exam/ExamActions.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ScrollBarRoom.h"
#include "Widgets/Theme.h"
#include "Widgets/VerticalScrollArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Fixed width of the palette panel; only the question column grows or shrinks with the window.
constexpr int kPaletteWidth = 300;
const QColor kPageGrey(0xF5, 0xF5, 0xF5);

// Style sheet for the bordered action buttons. It gives them their resting look and also the mark
// button's purple bookmarked look.
QString outlined(const QColor& text, const QColor& background, const QColor& border)
{
    return QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3;"
                          " border-radius: 4px; padding: 8px 14px; }")
        .arg(text.name(), background.name(), border.name());
}

QPushButton* actionButton(const QString& label, const QString& name)
{
    auto* b = new QPushButton(label);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Theme::font(14, QFont::Medium));
    b->setStyleSheet(outlined(Theme::brandNavy, Qt::white, Theme::grey400));
    return b;
}

} // namespace

StartExamScreen::StartExamScreen()
{
    setObjectName(QStringLiteral("StartExamScreen"));
    auto* column = new QWidget;
    Theme::fillBackground(column, Qt::white);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());

    m_region = new QWidget;
    auto* row = new QHBoxLayout(m_region);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The question column takes all spare width. The divider and the panel are aligned to the top,
    // so the fixed heights set in applyWindowSize are kept rather than stretched.
    row->addWidget(buildQuestionColumn(), 1);
    m_line = new QWidget;
    m_line->setFixedWidth(1);
    Theme::fillBackground(m_line, Theme::grey400);
    row->addWidget(m_line, 0, Qt::AlignTop);
    row->addWidget(buildPalettePanel(), 0, Qt::AlignTop);
    layout->addWidget(m_region);
    layout->addStretch();

    // The page scrolls as a whole when the window is too low for it, and sideways when it is too
    // narrow for the question column beside the palette, so "SUBMIT" and the palette stay
    // reachable.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(column);
    // The question view is found among the column's descendants, since buildQuestionColumn keeps
    // no member for it.
    setContent(scroll, scroll->findChild<QuestionView*>());
}

QWidget* StartExamScreen::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    Theme::fillBackground(header, Theme::brandNavy);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(14);
    // One palette with white window text, shared by the title and the timer so both show up on the
    // navy header.
    QPalette white;
    white.setColor(QPalette::WindowText, Qt::white);

    m_title = new ElidedLabel;
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::font(18, QFont::Bold));
    m_title->setPalette(white);
    m_pause = new QToolButton;
    m_pause->setObjectName(QStringLiteral("pause"));
    m_pause->setAccessibleName(QStringLiteral("Pause test"));
    m_pause->setIcon(pauseIcon(Qt::white));
    m_pause->setIconSize(QSize(30, 30));
    m_pause->setAutoRaise(true);
    m_pause->setCursor(Qt::PointingHandCursor);
    m_pause->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    m_timer = new QLabel;
    m_timer->setObjectName(QStringLiteral("timeLeft"));
    m_timer->setFont(Theme::font(16, QFont::Medium));
    m_timer->setPalette(white);
    m_submit = new QPushButton(QStringLiteral("SUBMIT"));
    m_submit->setObjectName(QStringLiteral("submit"));
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setFont(Theme::font(14, QFont::Bold));
    m_submit->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                       " border-radius: 4px; padding: 8px 18px; }")
            .arg(Theme::analyseOrange.name()));
    row->addWidget(m_title);
    // The stretch pushes pause, timer and SUBMIT to the right edge, and the title keeps the left.
    row->addStretch();
    row->addWidget(m_pause);
    row->addWidget(m_timer);
    row->addWidget(m_submit);

    connect(m_pause, &QToolButton::clicked, this, [this] {
        openPauseDialog(QStringLiteral("Are you sure you want to Pause this test?"));
    });
    connect(m_submit, &QPushButton::clicked, this, &StartExamScreen::openSubmitDialog);
    return header;
}

QWidget* StartExamScreen::buildQuestionColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(8);

    auto* top = new QHBoxLayout;
    m_number = new QLabel;
    m_number->setObjectName(QStringLiteral("questionNumber"));
    // Rich text lets refreshView write the number in bold.
    m_number->setTextFormat(Qt::RichText);
    m_number->setFont(Theme::font(16));
    m_calculator = new QToolButton;
    m_calculator->setObjectName(QStringLiteral("calculator"));
    m_calculator->setAccessibleName(QStringLiteral("Calculator"));
    m_calculator->setIcon(calculatorIcon(Theme::brandNavy));
    m_calculator->setIconSize(QSize(28, 28));
    m_calculator->setAutoRaise(true);
    m_calculator->setCursor(Qt::PointingHandCursor);
    // Stays hidden until refreshView finds calculator equal to 1 on the first test.
    m_calculator->hide();
    connect(m_calculator, &QToolButton::clicked, this,
            [this] { openCalculator(450, 50, windowWidth() > 600 ? 300 : 250); });
    top->addWidget(m_number);
    top->addStretch();
    top->addWidget(m_calculator);
    layout->addLayout(top);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::grey300.name()));
    layout->addWidget(divider);

    auto* view = new QuestionView(QuestionView::Look::Desktop, session());
    // Each tap on the answer field toggles the keyboard, passes the new state to the view and
    // refreshes the page.
    connect(view, &QuestionView::fieldTapped, this, [this] {
        showKeyboard = !showKeyboard;
        questionView()->setKeyboardShown(showKeyboard);
        refresh();
    });
    connect(
        view, &QuestionView::keyPressed, this,
        [this](OnScreenKeyboard::Key key, const QString& text) { typeOnScreen(int(key), text); });
    m_questionArea = new VerticalScrollArea;
    m_questionArea->setObjectName(QStringLiteral("questionArea"));
    m_questionArea->setFrameShape(QFrame::NoFrame);
    // The scroll bar's room is kept while it is not needed, so that the question and the field do
    // not narrow when the on-screen keyboard makes the area scroll; the bar shows only then.
    keepScrollBarRoom(m_questionArea, Qt::Vertical);
    // Both the viewport and the view are grey, so no other colour shows where the view is shorter
    // than the area.
    Theme::fillBackground(m_questionArea->viewport(), kPageGrey);
    Theme::fillBackground(view, kPageGrey);
    m_questionArea->setWidget(view);
    layout->addWidget(m_questionArea);
    layout->addStretch();

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    // A button shows "&" when it is written twice; a single one would mark a shortcut letter.
    m_mark = actionButton(QStringLiteral("Mark for Review && Next"), QStringLiteral("mark"));
    m_clear = actionButton(QStringLiteral("Clear Response"), QStringLiteral("clear"));
    m_previous = actionButton(QStringLiteral(" Previous"), QStringLiteral("previous"));
    m_previous->setIcon(outlineIcon(OutlineIcon::BackArrow, Theme::brandNavy, 14));
    m_previous->setIconSize(QSize(14, 14));
    m_save = new QPushButton(QStringLiteral("Save && Next"));
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setFont(Theme::font(14, QFont::Medium));
    m_save->setStyleSheet(outlined(Qt::white, Theme::brandNavy, Theme::brandNavy));
    actions->addWidget(m_mark);
    actions->addWidget(m_clear);
    actions->addStretch();
    actions->addWidget(m_previous);
    actions->addWidget(m_save);
    layout->addLayout(actions);

    connect(m_mark, &QPushButton::clicked, this,
            [this] { ExamActions::markForReviewAndNext(session(), false); });
    connect(m_clear, &QPushButton::clicked, this,
            [this] { ExamActions::clearResponse(session()); });
    connect(m_previous, &QPushButton::clicked, this, [this] { ExamActions::previous(session()); });
    connect(m_save, &QPushButton::clicked, this, [this] { ExamActions::saveAndNext(session()); });
    return column;
}

QWidget* StartExamScreen::buildPalettePanel()
{
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("palettePanel"));
    m_panel->setFixedWidth(kPaletteWidth);
    Theme::fillBackground(m_panel, Qt::white);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    m_legend = new PaletteLegend(Palette::Tick::CheckCircle);
    layout->addWidget(m_legend);
    auto* heading = new QLabel(QStringLiteral("QUESTION PALETTE"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(Theme::font(15, QFont::Bold));
    layout->addWidget(heading);
    m_palette = new PaletteGrid(Palette::Tick::CheckCircle);
    // A tapped palette cell opens that question through ExamActions.
    connect(m_palette, &PaletteGrid::questionTapped, this,
            [this](int i) { ExamActions::openQuestion(session(), i); });
    m_paletteBox = new QScrollArea;
    m_paletteBox->setFrameShape(QFrame::NoFrame);
    m_paletteBox->setWidgetResizable(true);
    // With no sideways scrolling, the palette grid has to fit the panel's width.
    m_paletteBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_paletteBox->setWidget(m_palette);
    layout->addWidget(m_paletteBox);
    layout->addStretch();
    return m_panel;
}

void StartExamScreen::typeOnScreen(int keyValue, const QString& text)
{
    using Key = OnScreenKeyboard::Key;
    // Starts from the controller's current text and edits it by key. Character, Space and Return
    // append the key's text, and Backspace drops the last character, so "12" becomes "1". Shift
    // and Language return before anything is written or refreshed.
    StartTestProveder& s = session();
    QString answer = s.answerController.text();
    switch (Key(keyValue)) {
    case Key::Character:
    case Key::Space:
    case Key::Return:
        answer += text;
        break;
    case Key::Backspace:
        // Backspace on an empty answer returns early, so nothing is written or refreshed.
        if (answer.isEmpty())
            return;
        answer.chop(1);
        break;
    case Key::Shift:
    case Key::Language:
        return;
    }
    s.answerController.setText(answer);
    // The answer always reaches the controller, but it is stored in selectedAnswers only when
    // currentIndex is within that list.
    if (s.currentIndex >= 0 && s.currentIndex < s.selectedAnswers.size())
        s.selectedAnswers[s.currentIndex] = answer;
    refresh();
}

void StartExamScreen::refreshView(bool testChanged, bool questionChanged)
{
    StartTestProveder& s = session();
    // The title is the first test's mockTitle. It is empty when there is no test or the test has
    // no title.
    const QString title =
        s.testList.isEmpty() ? QString() : s.testList.first().mockTitle.value_or(QString());
    if (m_title->text() != title)
        m_title->setText(title);
    const QString timer = QStringLiteral("Time Left : ") + s.getTimerText();
    if (m_timer->text() != timer)
        m_timer->setText(timer);
    // Only a new test resizes the palette to the number of answers and decides whether the
    // calculator shows.
    if (testChanged) {
        m_palette->setCount(int(s.answerList.size()));
        m_calculator->setVisible(!s.testList.isEmpty() && s.testList.first().calculator == 1);
    }
    if (questionChanged)
        m_number->setText(QStringLiteral("Question No <b>%1</b>").arg(s.currentIndex + 1));
    // The palette and the legend are refreshed on every call, whatever changed.
    m_palette->refresh(s.answerList);
    m_legend->refresh(s);

    // A question counts as bookmarked only when currentIndex is within answerList and that
    // answer's bookmarked is 1.
    const bool marked = s.currentIndex >= 0 && s.currentIndex < s.answerList.size() &&
                        s.answerList[s.currentIndex].bookmarked == 1;
    // A new test always restyles the button, whatever m_marked held before.
    if (marked != m_marked || testChanged) {
        m_marked = marked;
        m_mark->setStyleSheet(
            marked ? outlined(Qt::white, Palette::markedPurple, Palette::markedPurple)
                   : outlined(Theme::brandNavy, Qt::white, Theme::grey400));
    }
}

void StartExamScreen::applyWindowSize(int width, int height)
{
    Q_UNUSED(width);
    // The width is ignored and every height comes from the window's height. For an 800-high
    // window: region 714, divider and panel 800, question area 533, palette box 400.
    m_region->setFixedHeight(int(height / 1.12));
    m_line->setFixedHeight(height);
    m_panel->setFixedHeight(height);
    m_questionArea->setFixedHeight(int(height / 1.5));
    m_paletteBox->setFixedHeight(height / 2);
}
