/*
 * Builds the phone exam runner. It has a navy title bar with a palette button, a white bar with
 * the question's position, the calculator and a pause button showing the time left, the question
 * view, and a bottom bar of pill-shaped buttons. The palette lives in a PaletteDrawer that is made
 * anew at each opening and pushed inside a SideSheet. The page keeps pointers to the latest
 * drawer, and refreshView updates it through refreshDrawer. The bottom bar's regular width is
 * measured once, and the bar switches to a compact style when the window is narrower than that.
 */
#include "Screens/TestQuestions.h"

#include "Provider/StartTestProvider.h"
#include "Screens/Exam/ExamActions.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"
#include "Widgets/VerticalScrollArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Width of the side sheet that holds the palette drawer.
constexpr int kDrawerWidth = 304;
// Width of the calculator sheet, which also caps the calculator's size argument.
constexpr int kCalculatorSheetWidth = 250;
const QColor kPageGrey(0xEE, 0xEE, 0xEE);
const QColor kDarkGrey(0x61, 0x61, 0x61);
// The text of the white information bar: the question's position and the time left.
const QColor kInfoText(Qt::black);

// Style sheet for the pill buttons. A 17-pixel radius is half of their fixed 34-pixel height, so
// the ends are fully round.
QString pill(const QColor& text, const QColor& background, const QColor& border)
{
    return QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3;"
                          " border-radius: 17px; }")
        .arg(text.name(), background.name(), border.name());
}

QPushButton* pillButton(const QString& label, const QString& name)
{
    auto* b = new QPushButton(label);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(34);
    b->setFont(Theme::font(14, QFont::Medium));
    b->setStyleSheet(pill(kDarkGrey, Qt::white, Theme::grey400));
    return b;
}

// A one-pixel line whose colour comes from a filled background rather than a frame style.
QFrame* divider(const QColor& colour)
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    Theme::fillBackground(line, colour);
    return line;
}
} // namespace

PaletteDrawer::PaletteDrawer(int windowHeight, QWidget* parent)
    : QWidget(parent), m_title(new ElidedLabel), m_count(new QLabel),
      m_palette(new PaletteGrid(Palette::Tick::Dot)),
      m_legend(new PaletteLegend(Palette::Tick::Dot)),
      m_submit(new QPushButton(QStringLiteral("SUBMIT TEST")))
{
    setObjectName(QStringLiteral("paletteDrawer"));
    auto* layout = new QVBoxLayout(this);
    // The top margin follows the window height: an 800-high window gives 48 pixels.
    layout->setContentsMargins(12, int(windowHeight * 0.06), 12, 16);
    layout->setSpacing(10);
    // The test's title from the back end, in at most three lines.
    static_cast<ElidedLabel*>(m_title)->setMaximumLines(3);
    m_title->setFont(Theme::font(18, QFont::Bold));
    m_count->setFont(Theme::font(15));
    layout->addWidget(m_title);
    layout->addWidget(m_count);
    layout->addWidget(divider(Theme::grey300));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_palette);
    // The palette's scroll area takes all the height left over, so the legend and SUBMIT TEST stay
    // at the bottom.
    layout->addWidget(scroll, 1);
    layout->addWidget(divider(Theme::grey300));
    layout->addWidget(m_legend);
    layout->addWidget(divider(Theme::brandNavy));
    m_submit->setObjectName(QStringLiteral("submitTest"));
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setFont(Theme::font(15, QFont::Bold));
    m_submit->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                       " border-radius: 4px; padding: 10px 24px; }")
            .arg(Theme::brandNavy.name()));
    layout->addWidget(m_submit, 0, Qt::AlignHCenter);
}

QuestionsPage::QuestionsPage()
    : m_title(new ElidedLabel), m_apps(new QToolButton), m_position(new QLabel),
      m_calculator(new QToolButton), m_pause(new QToolButton),
      m_mark(pillButton(QStringLiteral("mark review"), QStringLiteral("mark"))),
      m_clear(pillButton(QStringLiteral("clear response"), QStringLiteral("clear"))),
      m_save(new QPushButton(QStringLiteral("save && next"))), m_bottom(new QWidget)
{
    setObjectName(QStringLiteral("QuestionsPage"));
    auto* content = new QWidget;
    Theme::fillBackground(content, kPageGrey);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBar = new QWidget;
    titleBar->setObjectName(QStringLiteral("titleBar"));
    // A title of more than one line makes the bar taller.
    titleBar->setMinimumHeight(56);
    Theme::fillBackground(titleBar, Theme::brandNavy);
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(16, 6, 8, 6);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::font(18, QFont::Medium));
    Theme::setTextColour(m_title, Qt::white);
    m_apps->setObjectName(QStringLiteral("openPalette"));
    m_apps->setAccessibleName(QStringLiteral("Question palette"));
    m_apps->setIcon(appsIcon(Qt::white));
    m_apps->setIconSize(QSize(26, 26));
    m_apps->setAutoRaise(true);
    m_apps->setCursor(Qt::PointingHandCursor);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_apps);
    layout->addWidget(titleBar);

    auto* infoBar = new QWidget;
    infoBar->setFixedHeight(40);
    Theme::fillBackground(infoBar, Qt::white);
    auto* infoRow = new QHBoxLayout(infoBar);
    infoRow->setContentsMargins(16, 0, 12, 0);
    m_position->setObjectName(QStringLiteral("position"));
    m_position->setFont(Theme::font(15, QFont::Medium));
    Theme::setTextColour(m_position, kInfoText);
    m_calculator->setObjectName(QStringLiteral("calculator"));
    m_calculator->setAccessibleName(QStringLiteral("Calculator"));
    m_calculator->setIcon(calculatorIcon(Theme::brandNavy));
    m_calculator->setIconSize(QSize(24, 24));
    m_calculator->setAutoRaise(true);
    // Stays hidden until refreshView finds calculator equal to 1 on the first test.
    m_calculator->hide();
    m_pause->setObjectName(QStringLiteral("pauseAndTime"));
    m_pause->setAccessibleName(QStringLiteral("Pause test"));
    m_pause->setAccessibleDescription(QStringLiteral("Time left"));
    m_pause->setIcon(pauseIcon(Theme::brandNavy));
    m_pause->setIconSize(QSize(22, 22));
    // The time left is the pause button's own text, which refreshView writes next to its icon.
    m_pause->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pause->setAutoRaise(true);
    m_pause->setFont(Theme::font(15, QFont::Medium));
    // The theme's button text is white, for the navy buttons; on this white bar the time is
    // written in the bar's own dark text.
    QPalette dark = m_pause->palette();
    dark.setColor(QPalette::ButtonText, kInfoText);
    m_pause->setPalette(dark);
    infoRow->addWidget(m_position);
    infoRow->addStretch();
    infoRow->addWidget(m_calculator);
    infoRow->addWidget(m_pause);
    layout->addWidget(infoBar);

    auto* view = new QuestionView(QuestionView::Look::Mobile, session());
    Theme::fillBackground(view, kPageGrey);
    auto* area = new VerticalScrollArea;
    area->setObjectName(QStringLiteral("questionArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(view);
    Theme::fillBackground(area->viewport(), kPageGrey);
    // The question area takes all the height between the bars.
    layout->addWidget(area, 1);
    layout->addWidget(divider(Theme::grey400));

    Theme::fillBackground(m_bottom, Qt::white);
    auto* bottomRow = new QHBoxLayout(m_bottom);
    // The label is written with "&&" so that it shows "&" and marks no shortcut letter.
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setFixedHeight(34);
    m_save->setFont(Theme::font(14, QFont::Medium));
    m_save->setStyleSheet(pill(Qt::white, Theme::brandNavy, Theme::brandNavy));
    bottomRow->addWidget(m_mark);
    bottomRow->addWidget(m_clear);
    bottomRow->addStretch();
    bottomRow->addWidget(m_save);
    layout->addWidget(m_bottom);
    // Styles the bar in its regular form. styleBottomBar does nothing when asked for the style it
    // already has.
    styleBottomBar(false);

    connect(m_apps, &QToolButton::clicked, this, &QuestionsPage::openDrawer);
    connect(m_pause, &QToolButton::clicked, this, [this] {
        openPauseDialog(QStringLiteral("Are you sure you want to pause this test?"));
    });
    connect(m_calculator, &QToolButton::clicked, this, [this] {
        // Both sizes are capped at the sheet width, so the last argument comes to 250 on any
        // window.
        openCalculator(kCalculatorSheetWidth, 0,
                       qMin(windowWidth() > 600 ? 300 : 250, kCalculatorSheetWidth));
    });
    connect(m_mark, &QPushButton::clicked, this,
            [this] { ExamActions::markForReviewAndNext(session(), true); });
    connect(m_clear, &QPushButton::clicked, this,
            [this] { ExamActions::clearResponse(session()); });
    connect(m_save, &QPushButton::clicked, this, [this] { ExamActions::saveAndNext(session()); });
    setContent(content, view);
}

void QuestionsPage::openDrawer()
{
    // A new drawer and sheet are made at every opening, sized from the current window height.
    auto* drawer = new PaletteDrawer(windowHeight());
    auto* sheet = new SideSheet(kDrawerWidth, drawer);
    sheet->setObjectName(QStringLiteral("paletteDrawerSheet"));
    // Tapping a cell opens that question and closes the sheet.
    connect(drawer->palette(), &PaletteGrid::questionTapped, this, [this, sheet](int i) {
        ExamActions::openQuestion(session(), i);
        sheet->close();
    });
    connect(drawer->submitButton(), &QPushButton::clicked, this, &QuestionsPage::openSubmitDialog);
    // The page keeps only the latest drawer, which refreshDrawer updates from now on.
    m_drawer = drawer;
    m_drawerSheet = sheet;
    // The drawer is filled, with its palette sized to the answers, before the sheet is pushed.
    refreshDrawer(true);
    Navigator::current().push(sheet);
}

void QuestionsPage::refreshDrawer(bool testChanged)
{
    // There is nothing to update until the palette has been opened.
    if (!m_drawer)
        return;
    StartTestProveder& s = session();
    const QString title =
        s.testList.isEmpty() ? QString() : s.testList.first().mockTitle.value_or(QString());
    m_drawer->titleLabel()->setText(title);
    // The count line uses the number of questions, while the palette's cells follow the number of
    // answers.
    m_drawer->countLabel()->setText(QStringLiteral("Questions: %1").arg(s.questionList.size()));
    if (testChanged)
        m_drawer->palette()->setCount(int(s.answerList.size()));
    m_drawer->palette()->refresh(s.answerList);
    m_drawer->legend()->refresh(s);
}

void QuestionsPage::refreshView(bool testChanged, bool questionChanged)
{
    Q_UNUSED(questionChanged);
    StartTestProveder& s = session();
    const QString title =
        s.testList.isEmpty() ? QString() : s.testList.first().mockTitle.value_or(QString());
    if (m_title->text() != title)
        m_title->setText(title);
    const QString position =
        QStringLiteral("%1 of %2").arg(s.currentIndex + 1).arg(s.questionList.size());
    if (m_position->text() != position)
        m_position->setText(position);
    const QString timer = s.getTimerText();
    if (m_pause->text() != timer)
        m_pause->setText(timer);
    if (testChanged)
        m_calculator->setVisible(!s.testList.isEmpty() && s.testList.first().calculator == 1);
    // The open drawer, if any, is refreshed together with the page.
    refreshDrawer(testChanged);

    // A question counts as bookmarked only when currentIndex is within answerList and that
    // answer's bookmarked is 1. A new test always restyles the button.
    const bool marked = s.currentIndex >= 0 && s.currentIndex < s.answerList.size() &&
                        s.answerList[s.currentIndex].bookmarked == 1;
    if (marked != m_marked || testChanged) {
        m_marked = marked;
        m_mark->setStyleSheet(marked ? pill(Qt::white, Palette::markedPurple, Palette::markedPurple)
                                     : pill(kDarkGrey, Qt::white, Theme::grey400));
    }
}

void QuestionsPage::applyWindowSize(int width, int height)
{
    // Only the width matters here, since it decides the bottom bar's style.
    Q_UNUSED(height);
    fitBottomBar(width);
}

void QuestionsPage::fitBottomBar(int width)
{
    // Measured rather than set at a fixed width: how wide the labels are depends on the fonts of
    // the system, and common phones are 411 to 414 wide.
    if (!m_regularBarWidth) {
        // The regular width is measured once and kept. The regular style is set first, so the
        // compact style never enters the figure. ensurePolished applies the style sheet's font and
        // padding to the buttons before the layout's minimum width is read.
        styleBottomBar(false);
        for (QPushButton* b : {m_mark, m_clear, m_save})
            b->ensurePolished();
        m_regularBarWidth = m_bottom->layout()->minimumSize().width();
    }
    // The bar is compact whenever the regular bar is wider than the window. With a regular width
    // of 430, a 414-wide window gets the compact bar and a 480-wide one the regular bar.
    styleBottomBar(*m_regularBarWidth > width);
}

void QuestionsPage::styleBottomBar(bool compact)
{
    // Asking for the current style returns early, so resizes that keep the style do not reset the
    // style sheet.
    if (m_compactBar == compact)
        return;
    m_compactBar = compact;
    // On the narrowest phones the three labels only fit in a smaller type with less padding.
    m_bottom->setStyleSheet(
        compact ? QStringLiteral("QPushButton { padding: 0 8px; font-size: 12px; }")
                : QStringLiteral("QPushButton { padding: 0 16px; font-size: 14px; }"));
    // The compact bar also narrows the side margins from 12 to 8 and the spacing from 8 to 4.
    const int margin = compact ? 8 : 12;
    m_bottom->layout()->setContentsMargins(margin, 8, margin, 8);
    m_bottom->layout()->setSpacing(compact ? 4 : 8);
}
