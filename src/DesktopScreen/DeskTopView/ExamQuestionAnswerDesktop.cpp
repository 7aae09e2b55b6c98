/*
 * Lays out the desktop solution review: a navy header row over a stacked body whose first page is
 * a centred progress circle and whose second puts the question pane beside a fixed-width side
 * pane. The section box, toggle, explanation, previous and next buttons, palette and counts are
 * inherited from ReviewPage and are only placed here. refresh picks the stack page from the review
 * provider's loading flag, then lets the base class update the shared widgets before setting the
 * header texts. Window sizes arrive through applyWindowSize, which scales the palette area and the
 * count spacing to the window's height, and the explanation is pushed through the navigator as a
 * side sheet.
 */
#include "DesktopScreen/DeskTopView/ExamQuestionAnswerDesktop.h"

#include "Provider/ExamQuestionAnswerProveder.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Review/ReviewCounts.h"
#include "Screens/Review/ReviewQuestionView.h"
#include "Screens/Review/ReviewRules.h"
#include "Session/Session.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/SideSheet.h"
#include "Widgets/Theme.h"
#include "Widgets/VerticalScrollArea.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kPageBlue = Theme::argb(0xFFE8F3FF);
constexpr int kSidePaneWidth = 350;
// The counts: each label this far right of its circle, and the rows a share of the window's
// height apart.
constexpr int kCountLabelGap = 5;
// Example: a window 1000 pixels tall gives int(1000 * 0.015) = 15 pixels between count rows.
constexpr double kCountRowShare = 0.015;
// The Session::currentTestType value at which the section drop-down is offered in the header.
constexpr int kFullMock = 5;

// A one-pixel grey divider; only its thickness is fixed, so the layout stretches it along its
// length.
QFrame* line(Qt::Orientation orientation)
{
    auto* l = new QFrame;
    if (orientation == Qt::Horizontal)
        l->setFixedHeight(1);
    else
        l->setFixedWidth(1);
    Theme::fillBackground(l, Theme::grey400);
    return l;
}

// The test's title and " - Solution" wrap up to this many lines.
constexpr int kHeadingLines = 2;

// Defaults to one line, so the time label never wraps; the heading passes kHeadingLines instead.
QLabel* whiteLabel(int pixels, QFont::Weight weight, int lines = 1)
{
    // A text from the back end among them: a label of bounded lines.
    auto* label = new ElidedLabel;
    label->setMaximumLines(lines);
    label->setFont(Theme::font(pixels, weight));
    Theme::setTextColour(label, Qt::white);
    return label;
}
} // namespace

ExamQuestionAnswerDesktop::ExamQuestionAnswerDesktop(QList<ExamAnalysisModel::Sections>& sections)
    : ReviewPage(sections), m_back(new QToolButton),
      m_heading(whiteLabel(16, QFont::Bold, kHeadingLines)), m_time(whiteLabel(16, QFont::Normal)),
      m_number(new QLabel), m_progress(new ProgressCircle), m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("ExamQuestionAnswerDesktop"));
    Theme::fillBackground(this, kPageBlue);

    // The header: the way back, the heading, the section drop-down of a full mock and the time.
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("reviewHeader"));
    Theme::fillBackground(header, Theme::brandNavy);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 5, 20, 5);
    headerRow->setSpacing(0);
    m_back->setObjectName(QStringLiteral("reviewBack"));
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, Qt::white, 40));
    m_back->setIconSize(QSize(40, 40));
    // Using this as the context object ends the connection when the page is destroyed, so a late
    // click cannot reach a deleted page.
    connect(m_back, &QToolButton::clicked, this, [this] { Navigator::current().popIfTop(this); });
    headerRow->addWidget(m_back);
    headerRow->addSpacing(15);
    // An Ignored horizontal policy with a zero minimum lets the heading shrink below its text
    // width, so a long title gives way instead of pushing the drop-down and the time out of the
    // header.
    m_heading->setMinimumWidth(0);
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headerRow->addWidget(m_heading, 1);
    headerRow->addSpacing(8);
    // The drop-down sits in its own padded holder so that refresh can hide it together with its
    // padding in one call.
    m_sectionRoom = new QWidget;
    auto* sectionRow = new QHBoxLayout(m_sectionRoom);
    sectionRow->setContentsMargins(8, 5, 8, 5);
    sectionRow->addWidget(m_sectionBox);
    headerRow->addWidget(m_sectionRoom);
    headerRow->addWidget(m_time);
    headerRow->addSpacing(30);

    // The question pane: its number, the question, and its actions.
    auto* questionPane = new QWidget;
    auto* paneColumn = new QVBoxLayout(questionPane);
    paneColumn->setContentsMargins(0, 0, 0, 0);
    paneColumn->setSpacing(0);
    m_number->setObjectName(QStringLiteral("questionNumber"));
    m_number->setFont(Theme::font(15, QFont::Bold));
    m_number->setContentsMargins(20, 15, 20, 15);
    Theme::fillBackground(m_number, Qt::white);
    paneColumn->addWidget(m_number);
    paneColumn->addWidget(line(Qt::Horizontal));
    m_questionView = new ReviewQuestionView(ReviewQuestionView::Look::Desktop);
    auto* scroll = new VerticalScrollArea;
    scroll->setObjectName(QStringLiteral("questionArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_questionView);
    // With auto-fill off on both the viewport and the view, the background beneath shows through
    // the question area instead of a separate fill.
    scroll->viewport()->setAutoFillBackground(false);
    m_questionView->setAutoFillBackground(false);
    paneColumn->addWidget(scroll, 1);
    paneColumn->addWidget(line(Qt::Horizontal));
    auto* actions = new QWidget;
    actions->setObjectName(QStringLiteral("actionBar"));
    // A plain QWidget paints its style-sheet border only with WA_StyledBackground set.
    actions->setAttribute(Qt::WA_StyledBackground);
    actions->setStyleSheet(
        QStringLiteral("#actionBar { border: 1px solid %1; }").arg(Theme::grey500.name()));
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(7, 7, 7, 7);
    actionRow->setSpacing(8);
    m_previous->setText(QStringLiteral("< Previous"));
    actionRow->addWidget(m_toggle);
    actionRow->addWidget(m_explanation);
    actionRow->addStretch(1);
    actionRow->addWidget(m_previous);
    actionRow->addSpacing(2);
    actionRow->addWidget(m_next);
    paneColumn->addWidget(actions);

    // The side pane: the counts and the palette.
    makePaletteAndCounts();
    m_sidePane = new QWidget;
    m_sidePane->setObjectName(QStringLiteral("sidePane"));
    // The side pane keeps a fixed width, so the question pane, added with stretch 1, takes all the
    // remaining width.
    m_sidePane->setFixedWidth(kSidePaneWidth);
    Theme::fillBackground(m_sidePane, Qt::white);
    auto* side = new QVBoxLayout(m_sidePane);
    side->setContentsMargins(12, 30, 12, 0);
    side->setSpacing(10);
    side->addWidget(m_counts);
    side->addWidget(line(Qt::Horizontal));
    auto* paletteTitle = new QLabel(QStringLiteral("Question"));
    paletteTitle->setFont(Theme::font(16, QFont::Bold));
    side->addWidget(paletteTitle);
    auto* paletteScroll = new QScrollArea;
    paletteScroll->setObjectName(QStringLiteral("paletteArea"));
    paletteScroll->setFrameShape(QFrame::NoFrame);
    paletteScroll->setWidgetResizable(true);
    paletteScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paletteScroll->setWidget(m_palette);
    // Kept so that applyWindowSize can set its height.
    m_paletteScroll = paletteScroll;
    side->addWidget(paletteScroll);
    // The stretch pushes the bottom divider to the foot of the pane when the palette is short.
    side->addStretch(1);
    side->addWidget(line(Qt::Horizontal));

    auto* body = new QWidget;
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    bodyRow->setSpacing(0);
    bodyRow->addWidget(questionPane, 1);
    bodyRow->addWidget(line(Qt::Vertical));
    bodyRow->addWidget(m_sidePane);

    // The stack order is relied on elsewhere: index 0 is the busy page, index 1 the review body,
    // as isBusy and refresh assume.
    QWidget* busy = ProgressCircle::centred(m_progress);
    m_stack->addWidget(busy);
    m_stack->addWidget(body);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(header);
    page->addWidget(m_stack, 1);
    // Called last so that the page shows the provider's current state from its first paint.
    refresh();
}

bool ExamQuestionAnswerDesktop::isBusy() const
{
    return m_stack->currentIndex() == 0;
}

void ExamQuestionAnswerDesktop::refresh()
{
    const ExamQuestionAnswerProveder& r = review();
    // Rebuilt on each refresh, so a title changed in the session shows on the next update.
    m_heading->setText(Session::selectedTestTitle + QStringLiteral(" - Solution"));
    // While loading, the progress page is shown; otherwise the body.
    m_stack->setCurrentIndex(r.isLoading ? 0 : 1);
    refreshShared();
    // While the review loads only the way back is offered.
    m_time->setVisible(!r.isLoading);
    // The drop-down needs both a finished load and a current test type of kFullMock.
    m_sectionRoom->setVisible(!r.isLoading && Session::currentTestType == kFullMock);
    m_time->setText(ReviewRules::timeText(r.questionAnswers, r.questionIndex));
    // questionIndex is zero-based: index 0 shows "Question No 1".
    m_number->setText(QStringLiteral("Question No %1").arg(r.questionIndex + 1));
}

void ExamQuestionAnswerDesktop::applyWindowSize(int width, int height)
{
    m_questionView->setWindowSize(width, height);
    // The palette area is half the window's height: a 900-pixel window gives 450 pixels.
    m_paletteScroll->setFixedHeight(height / 2);
    m_counts->setSpacing(kCountLabelGap, int(height * kCountRowShare));
}

void ExamQuestionAnswerDesktop::openExplanation()
{
    // The close callback checks m_sheet because the QPointer clears itself once the sheet is
    // destroyed, so a late callback closes nothing.
    QWidget* content = explanationContent(16, 30, [this] {
        if (m_sheet)
            m_sheet->close();
    });
    // Each call makes a new sheet half the window wide (a 1600-pixel window gives 800), and
    // m_sheet then tracks only the newest one.
    m_sheet = new SideSheet(windowWidth() / 2, content);
    m_sheet->setObjectName(QStringLiteral("explanationSheet"));
    Navigator::current().push(m_sheet);
}
