/*
 * Builds the phone solution review on top of ReviewPage as a two-page stack: page 0 is a centred
 * progress circle, page 1 the review itself (app bar, tool row with the section drop-down and
 * explanation button, a position and time strip, the scrolling question view and a bottom bar of
 * moves). refresh() chooses the stack page from the provider's loading flag and lets the base
 * class update the shared widgets through refreshShared(). It then adjusts the toggle gap and sets
 * the position, time and drawer count texts. openDrawer() builds a new drawer from the palette and
 * counts the base class makes and pushes it on the Navigator as a side sheet; tapping a question
 * closes it, and so does a refresh that finds the review loading. openExplanation() pushes the
 * explanation as a bottom sheet two thirds of the window high.
 */
#include "Screens/ExamQuestionsAnswerMobile.h"

#include "platform/Console.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/LookPages.h"
#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Exam/ExamRunnerPage.h"
#include "Screens/Review/ReviewQuestionView.h"
#include "Screens/Review/ReviewRules.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/DropDown.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/SideSheet.h"
#include "Widgets/Theme.h"
#include "Widgets/VerticalScrollArea.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kPageGrey = Theme::argb(0xFFF5F5F5);
const QColor kFaintBlack = Theme::argb(0x73000000);
const QColor kHomeBlue = Theme::argb(0xFF5B86BD);
constexpr int kFullMock = 5;
// Upper bound on the drawer's width in pixels; openDrawer uses the smaller of this and 85% of the
// window width, so a 320 px window gets 272 and a 400 px window gets 304.
constexpr int kDrawerWidth = 304;

// A horizontal rule of fixed height filled with one colour; its width is left to the layout it is
// added to.
QFrame* divider(const QColor& colour, int thickness)
{
    auto* line = new QFrame;
    line->setFixedHeight(thickness);
    Theme::fillBackground(line, colour);
    return line;
}

// Plain text format keeps any text set later from being read as rich text.
QLabel* faintLabel(int pixels, QFont::Weight weight)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(Theme::font(pixels, weight));
    Theme::setTextColour(label, kFaintBlack);
    return label;
}

// A white strip with a soft shadow under it.
class ShadowStrip : public QWidget {
protected:
    // The card is painted over the whole strip except its bottom kShadow pixels, where the shadow
    // falls; every layout on a ShadowStrip adds kShadow to its bottom margin so its content stays
    // above that band.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintShadowCard(p, QRectF(rect()).adjusted(0, 0, 0, -ShadowCard::kShadow), 0, false);
    }
};
} // namespace

// Stacks the count label, a rule, the palette in a scroll area that takes the spare height, a
// rule, the counts, a navy rule and the Home button. Margins and gaps scale with the window: the
// top margin is 6% of its height, so 48 px for an 800 px window. The count label is left empty
// here; refresh() fills it.
ReviewDrawer::ReviewDrawer(PaletteGrid* palette, ReviewCounts* counts, int windowWidth,
                           int windowHeight, QWidget* parent)
    : QWidget(parent), m_count(faintLabel(16, QFont::Bold)), m_home(new QPushButton)
{
    setObjectName(QStringLiteral("reviewDrawer"));
    Theme::fillBackground(this, Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, int(windowHeight * 0.06), 8, 16);
    layout->setSpacing(8);
    layout->addWidget(m_count);
    layout->addWidget(divider(Theme::grey300, 2));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("paletteArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QScrollArea takes ownership of the palette; horizontal scrolling is off and the widget is
    // resizable, so the palette's width follows the drawer's.
    scroll->setWidget(palette);
    layout->addWidget(scroll, 1);
    layout->addWidget(divider(Theme::grey300, 2));
    // Horizontal spacing is 1.5% of the window width but never below 5 px: 360 px gives 5 (5.4
    // truncated), 400 px gives 6. Vertical spacing is 1.5% of the height.
    counts->setSpacing(qMax(5, int(windowWidth * 0.015)), int(windowHeight * 0.015));
    layout->addWidget(counts);
    layout->addSpacing(int(windowHeight * 0.02));
    layout->addWidget(divider(Theme::brandNavy, 1));
    layout->addSpacing(int(windowHeight * 0.025));
    m_home->setText(QStringLiteral("Home"));
    m_home->setObjectName(QStringLiteral("reviewHome"));
    m_home->setCursor(Qt::PointingHandCursor);
    m_home->setFont(Theme::font(15, QFont::Medium));
    m_home->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: 4px; padding: 8px 24px; }")
                              .arg(kHomeBlue.name()));
    // Centred at its own width instead of stretched across the drawer; openDrawer connects its
    // click.
    layout->addWidget(m_home, 0, Qt::AlignHCenter);
}

ExamQuestionsAnswerMobile::ExamQuestionsAnswerMobile(QList<ExamAnalysisModel::Sections>& sections)
    : ReviewPage(sections), m_appBar(new AppBar(QString())), m_drawerButton(new QToolButton),
      m_position(faintLabel(16, QFont::DemiBold)), m_time(faintLabel(16, QFont::DemiBold)),
      m_progress(new ProgressCircle), m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("ExamQuestionsAnswerMobile"));
    Theme::fillBackground(this, kPageGrey);
    m_questionNoLines = 2;

    m_appBar->setColors(Theme::brandNavy, Qt::white);
    QToolButton* back = m_appBar->backButton();
    back->setIcon(outlineIcon(OutlineIcon::BackArrow, Qt::white, 40));
    back->setIconSize(QSize(40, 40));
    QLabel* title = m_appBar->titleLabel();
    title->setFont(Theme::font(16, QFont::Bold));
    title->setWordWrap(true);
    // The Ignored horizontal policy and zero minimum width let a long test title shrink and wrap,
    // so it cannot push the drawer button off the bar.
    title->setMinimumWidth(0);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_drawerButton->setObjectName(QStringLiteral("openPalette"));
    m_drawerButton->setAccessibleName(QStringLiteral("Questions"));
    m_drawerButton->setAutoRaise(true);
    m_drawerButton->setCursor(Qt::PointingHandCursor);
    m_drawerButton->setIcon(ExamRunnerPage::appsIcon(Qt::white));
    m_drawerButton->setIconSize(QSize(30, 30));
    // openDrawer itself does nothing while the review loads, so the button needs no disabling.
    connect(m_drawerButton, &QToolButton::clicked, this, &ExamQuestionsAnswerMobile::openDrawer);
    m_appBar->addAction(m_drawerButton);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);

    // The tool row: the section drop-down of a full mock, and the explanation.
    auto* tools = new ShadowStrip;
    tools->setObjectName(QStringLiteral("toolRow"));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(8, 5, 8, 5 + ShadowCard::kShadow);
    // Without a box of its own in the tool row: a smaller arrow, nearer its ends.
    DropDown::Look look = m_sectionBox->look();
    look.arrowSize = 20;
    look.paddingX = 8;
    m_sectionBox->setLook(look);
    // With a minimum contents length of 6 and this adjust policy, the box does not widen to its
    // longest section name. Stretch 1 lets it take the room the explanation button leaves.
    m_sectionBox->setMinimumContentsLength(6);
    m_sectionBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_sectionBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_sectionBox->setMinimumWidth(0);
    toolRow->addWidget(m_sectionBox, 1, Qt::AlignLeft);
    // The replace changes only an exact "border-radius: 5px" in the base style sheet; if that text
    // is absent, the sheet stays as it is.
    m_explanation->setStyleSheet(m_explanation->styleSheet().replace(
        QStringLiteral("border-radius: 5px"), QStringLiteral("border-radius: 15px")));
    toolRow->addWidget(m_explanation, 0, Qt::AlignRight);
    column->addWidget(tools);
    column->addSpacing(10);

    // Where the student stands: the position and the time.
    auto* positionRoom = new QWidget;
    auto* positionOuter = new QVBoxLayout(positionRoom);
    positionOuter->setContentsMargins(8 - ShadowCard::kShadow, 8, 8 - ShadowCard::kShadow, 8);
    auto* positionRow = new ShadowStrip;
    positionRow->setObjectName(QStringLiteral("positionRow"));
    // 40 px of visible strip plus the shadow band below it.
    positionRow->setFixedHeight(40 + ShadowCard::kShadow);
    auto* positionLine = new QHBoxLayout(positionRow);
    positionLine->setContentsMargins(12, 0, 12, ShadowCard::kShadow);
    m_position->setObjectName(QStringLiteral("position"));
    m_time->setObjectName(QStringLiteral("time"));
    positionLine->addWidget(m_position);
    positionLine->addStretch(1);
    positionLine->addWidget(m_time);
    positionOuter->addWidget(positionRow);
    column->addWidget(positionRoom);

    m_questionView = new ReviewQuestionView(ReviewQuestionView::Look::Mobile);
    auto* scroll = new VerticalScrollArea;
    scroll->setObjectName(QStringLiteral("questionArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_questionView);
    // Neither the viewport nor the question view fills its background, so the page grey shows
    // around the question.
    scroll->viewport()->setAutoFillBackground(false);
    m_questionView->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    column->addSpacing(10);
    column->addWidget(divider(Theme::grey300, 2));

    // The moves: the answer toggle while the question went unanswered, then back and on.
    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("bottomBar"));
    Theme::fillBackground(bottom, Qt::white);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(8, 8, 8, 8);
    bottomRow->setSpacing(8);
    m_previous->setText(QStringLiteral("Previous"));
    // As with the explanation button, only an exact "padding: 7px 15px" in the inherited style
    // sheet is tightened.
    m_previous->setStyleSheet(m_previous->styleSheet().replace(QStringLiteral("padding: 7px 15px"),
                                                               QStringLiteral("padding: 5px 8px")));
    m_next->setStyleSheet(m_next->styleSheet().replace(QStringLiteral("padding: 7px 15px"),
                                                       QStringLiteral("padding: 5px 8px")));
    // The room between the toggle and "Previous" goes with the toggle: without it "Previous"
    // stands at the left end.
    m_toggleGap = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    bottomRow->addWidget(m_toggle);
    bottomRow->addItem(m_toggleGap);
    bottomRow->addWidget(m_previous);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_next);
    column->addWidget(bottom);

    // Page order matters: index 0 is the busy page and index 1 the content, which isBusy() and
    // refresh() both rely on.
    QWidget* busy = ProgressCircle::centred(m_progress);
    m_stack->addWidget(busy);
    m_stack->addWidget(content);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_stack);
    // Runs once so the first page shown matches the provider's current state.
    refresh();
}

bool ExamQuestionsAnswerMobile::isBusy() const
{
    // True exactly while the progress page is the current page.
    return m_stack->currentIndex() == 0;
}

void ExamQuestionsAnswerMobile::refresh()
{
    const ExamQuestionAnswerProveder& r = review();
    m_stack->setCurrentIndex(r.isLoading ? 0 : 1);
    m_appBar->setTitle(Session::selectedTestTitle + QStringLiteral(" - Solution"));
    refreshShared();
    // While the toggle is hidden, the gap becomes a fixed zero, so nothing stands before
    // "Previous". The policy is changed only when it differs, so a plain refresh does not
    // invalidate the layout. changeSize does not tell the layout, which is why both the spacer and
    // the bottom bar's layout are invalidated.
    const QSizePolicy::Policy gap =
        m_toggle->isHidden() ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    if (m_toggleGap && m_toggleGap->sizePolicy().horizontalPolicy() != gap) {
        m_toggleGap->changeSize(0, 0, gap, QSizePolicy::Minimum);
        m_toggleGap->invalidate();
        m_previous->parentWidget()->layout()->invalidate();
    }
    // One-based for display: questionIndex 0 of 10 questions reads "1 of 10". An empty list still
    // reads "1 of 0".
    m_position->setText(
        QStringLiteral("%1 of %2").arg(r.questionIndex + 1).arg(r.questionAnswers.size()));
    m_time->setText(ReviewRules::timeText(r.questionAnswers, r.questionIndex));
    // m_drawer is a QPointer, so it is null once the drawer has been deleted, and the text is then
    // skipped.
    if (m_drawer)
        m_drawer->countLabel()->setText(
            QStringLiteral("Questions: %1").arg(r.questionAnswers.size()));
    // The busy page offers no drawer; one left open closes with it.
    if (r.isLoading && m_drawerSheet && !m_drawerSheet->isClosing())
        m_drawerSheet->close();
}

void ExamQuestionsAnswerMobile::applyWindowSize(int width, int height)
{
    // Only the question view follows the window size; the other widgets keep fixed sizes.
    m_questionView->setWindowSize(width, height);
}

// Each opening builds a new drawer and sheet. Both pointers are stored before refresh() so that
// the refresh fills the new count label before the sheet is pushed.
void ExamQuestionsAnswerMobile::openDrawer()
{
    if (review().isLoading)
        return;
    makePaletteAndCounts();
    auto* drawer = new ReviewDrawer(m_palette, m_counts, windowWidth(), windowHeight());
    // Sheet width is min(304, 85% of the window): a 400 px window gives 340, capped to 304.
    auto* sheet = new SideSheet(qMin(kDrawerWidth, int(windowWidth() * 0.85)), drawer);
    sheet->setObjectName(QStringLiteral("reviewDrawerSheet"));
    // Popping first removes the sheet from the top of the navigator, so the home page is pushed
    // over the review rather than over the drawer.
    connect(drawer->homeButton(), &QPushButton::clicked, this, [] {
        // The drawer goes; the review and the pages under it stay beneath the home page.
        Navigator::current().pop();
        LookPages::current().pushHomePage();
    });
    m_drawer = drawer;
    m_drawerSheet = sheet;
    refresh();
    Navigator::current().push(sheet);
}

// Logs the tapped question's answer id only when the index is in range, then lets the base class
// move to the question. The drawer, if open, closes afterwards.
void ExamQuestionsAnswerMobile::tapQuestion(int index)
{
    const auto& questions = review().questionAnswers;
    if (index >= 0 && index < questions.size())
        Console::write(QStringLiteral("MyNewCheck ") +
                       AnalysisTexts::plain(questions[index].answer_id));
    ReviewPage::tapQuestion(index);
    if (m_drawerSheet)
        m_drawerSheet->close();
}

void ExamQuestionsAnswerMobile::openExplanation()
{
    // The content is two thirds of the window height, 600 px for a 900 px window, which matches
    // the 1/1.5 fraction given to the BottomSheet.
    const int height = int(windowHeight() / 1.5);
    QWidget* content = explanationContent(18, 15, [this] {
        // The QPointer check covers a sheet that has already been closed and deleted when the
        // close callback runs.
        if (m_explanationSheet)
            m_explanationSheet->close();
    });
    content->setFixedHeight(height);
    m_explanationSheet = new BottomSheet(content, 1.0 / 1.5);
    m_explanationSheet->setObjectName(QStringLiteral("explanationSheet"));
    Navigator::current().push(m_explanationSheet);
}
