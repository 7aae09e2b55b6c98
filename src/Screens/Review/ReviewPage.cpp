/*
 * Builds the controls of the answer review page around the exam question-answer provider, which
 * holds the questions, the current index and the revealed answer. The controls are a section
 * drop-down and buttons for the explanation, the answer toggle, previous and next. Buttons call
 * the provider, some also write the state to the console, and every provider change calls refresh.
 * refreshShared redraws the section list, the question view, the palette and counts when they
 * exist, and the toggle. Palette and counts exist only after makePaletteAndCounts. Resizing or
 * showing the page reapplies the window size.
 */
#include "Screens/Review/ReviewPage.h"

#include "platform/Console.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Review/ReviewCounts.h"
#include "Screens/Review/ReviewQuestionView.h"
#include "Screens/Review/ReviewRules.h"
#include "Session/Session.h"
#include "Widgets/DropDown.h"
#include "Widgets/DropDownItems.h"
#include "Widgets/HtmlView.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"
#include "Widgets/VerticalScrollArea.h"
#include "Widgets/WindowSize.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Session test type for which the section drop-down is shown.
constexpr int kFullMock = 5;
// Colour of the explanation's back arrow.
const QColor kNearBlack = Theme::argb(0xDE000000);
} // namespace

ReviewPage::ReviewPage(QList<ExamAnalysisModel::Sections>& sections, QWidget* parent)
    : Page(parent), m_review(state<ExamQuestionAnswerProveder>()), m_sections(sections)
{
    setAccessibleName(QStringLiteral("Solution"));
    DropDown::Look look;
    look.text = Theme::brandNavy;
    look.arrow = Theme::brandNavy;
    look.arrowSize = 30;
    look.paddingX = 12;
    look.paddingY = 4;
    m_sectionBox = new DropDown(look);
    m_sectionBox->setObjectName(QStringLiteral("sectionBox"));
    m_sectionBox->setAccessibleName(QStringLiteral("Section"));
    m_sectionBox->setPlaceholderText(QStringLiteral("Select"));
    m_sectionBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sectionBox->setFont(Theme::font(16, QFont::DemiBold));
    // activated fires only on a user's choice, so setCurrentIndex in refreshSections does not call
    // chooseSection.
    connect(m_sectionBox, &QComboBox::activated, this, &ReviewPage::chooseSection);

    // Arguments after the colour: radius 5, horizontal padding 10, vertical padding 8, font 14
    // pixels.
    m_explanation = boxButton(QStringLiteral("View Explaination"), Theme::analyseOrange, 5, 10, 8,
                              14, QFont::Normal);
    m_explanation->setAccessibleName(QStringLiteral("View Explanation"));
    connect(m_explanation, &QPushButton::clicked, this, [this] {
        // With no questions loaded the button does nothing.
        if (!m_review.questionAnswers.isEmpty())
            openExplanation();
    });
    m_toggle =
        boxButton(QStringLiteral("View Answer"), Theme::brandNavy, 5, 8, 5, 16, QFont::DemiBold);
    connect(m_toggle, &QPushButton::clicked, this, &ReviewPage::toggleAnswer);
    m_previous =
        boxButton(QStringLiteral("Previous"), Theme::brandNavy, 5, 15, 7, 16, QFont::DemiBold);
    m_previous->setAccessibleName(QStringLiteral("Previous question"));
    connect(m_previous, &QPushButton::clicked, this, &ReviewPage::previous);
    m_next = boxButton(QStringLiteral("Next"), Theme::brandNavy, 5, 15, 7, 16, QFont::DemiBold);
    m_next->setAccessibleName(QStringLiteral("Next question"));
    connect(m_next, &QPushButton::clicked, this, &ReviewPage::next);

    // Every change of the provider, including the notify sent by chooseSection, redraws the page.
    connect(&m_review, &ChangeNotifier::changed, this, [this] { refresh(); });
}

void ReviewPage::makePaletteAndCounts()
{
    // Made on request rather than in the constructor; refreshShared skips the palette and the
    // counts while they are null.
    m_palette = new PaletteGrid(Palette::Tick::Dot, Palette::reviewSizes());
    connect(m_palette, &PaletteGrid::questionTapped, this, &ReviewPage::tapQuestion);
    m_counts = new ReviewCounts;
}

QString ReviewPage::formatSecondsToHoursMinutes(int seconds)
{
    return AnalysisTexts::formatSecondsToHoursMinutes(seconds);
}

QPushButton* ReviewPage::boxButton(const QString& label, const QColor& background, int radius,
                                   int padX, int padY, int pixels, QFont::Weight weight)
{
    auto* b = new QPushButton(label);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Theme::font(pixels, weight));
    // The stylesheet's padding takes the vertical value first, so Previous, with padX 15 and padY
    // 7, gets "padding: 7px 15px".
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                    " border-radius: %2px; padding: %3px %4px; }")
                         .arg(background.name())
                         .arg(radius)
                         .arg(padY)
                         .arg(padX));
    return b;
}

void ReviewPage::next()
{
    // The provider moves first, so the logged number is the new index.
    m_review.nextQuestion();
    writeQuestionNo();
}

void ReviewPage::previous()
{
    m_review.previousQuestion();
    writeQuestionNo();
}

void ReviewPage::writeQuestionNo()
{
    if (m_review.questionAnswers.isEmpty())
        return;
    // Writes the same line m_questionNoLines times; zero or less writes nothing.
    for (int i = 0; i < m_questionNoLines; ++i)
        Console::write(QStringLiteral("questionNo: %1").arg(m_review.questionIndex));
}

void ReviewPage::toggleAnswer()
{
    m_review.toggleAnswer();
    // The toggle runs first, so the console gets the answer as it stands after the toggle.
    if (!m_review.questionAnswers.isEmpty())
        Console::write(QStringLiteral("questionCorrectAnswer: ") +
                       AnalysisTexts::plain(m_review.revealedAnswer));
}

void ReviewPage::tapQuestion(int index)
{
    m_review.showQuestion(index);
}

void ReviewPage::chooseSection(int index)
{
    // Rejects -1, which the box reports when nothing is chosen, and any other index outside its
    // items.
    if (index < 0 || index >= m_sectionBox->count())
        return;
    const int id = m_sectionBox->itemData(index).toInt();
    m_review.sectionId = id;
    // Stores the section on the provider, reloads that exam's data for it, then notifies the
    // listeners, which redraws this page.
    m_review.loadData(m_review.examId, id);
    m_review.notifyListeners();
}

QWidget* ReviewPage::explanationContent(int titlePixels, int margin,
                                        const std::function<void()>& close)
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("explanation"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(15);
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("explanationBack"));
    back->setAccessibleName(QStringLiteral("Close explanation"));
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setIcon(outlineIcon(OutlineIcon::BackArrow, kNearBlack, 40));
    back->setIconSize(QSize(40, 40));
    // The column is the connection's context, so close stops being called once the column is
    // deleted.
    connect(back, &QToolButton::clicked, column, close);
    auto* title = new QLabel(QStringLiteral("Explanation"));
    title->setFont(Theme::font(titlePixels, QFont::Bold));
    header->addWidget(back);
    header->addWidget(title, 1);
    layout->addLayout(header);
    auto* text = new HtmlView;
    text->setObjectName(QStringLiteral("explanationText"));
    text->setFont(Theme::font(16));
    const auto* q = m_review.currentQuestion();
    // With no current question the explanation is empty.
    text->setHtml(q ? AnalysisTexts::plain(q->question__explanation) : QString());
    auto* indent = new QWidget;
    auto* indentLayout = new QVBoxLayout(indent);
    indentLayout->setContentsMargins(15, 0, 15, 0);
    indentLayout->addWidget(text);
    indentLayout->addStretch(1);
    auto* scroll = new VerticalScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(indent);
    layout->addWidget(scroll, 1);
    Theme::fillBackground(column, Qt::white);
    return column;
}

void ReviewPage::refreshSections()
{
    QStringList names;
    QVariantList ids;
    // A section of an earlier review that this test does not have shows the hint.
    int shown = -1;
    for (const auto& section : m_sections) {
        const int id = section.id.value_or(0);
        // Only the first section with a matching id is chosen. With no stored section id, shown
        // stays -1.
        if (m_review.sectionId && id == *m_review.sectionId && shown < 0)
            shown = int(ids.size());
        names << AnalysisTexts::plain(section.section_name);
        ids << id;
    }
    setDropDownItems(m_sectionBox, names, ids);
    // An index of -1 leaves nothing chosen, so the "Select" placeholder shows.
    m_sectionBox->setCurrentIndex(shown);
    // The drop-down is shown only when the session's test type is kFullMock; for other types it
    // stays hidden.
    m_sectionBox->setVisible(Session::currentTestType == kFullMock);
}

void ReviewPage::refreshShared()
{
    const ExamQuestionAnswerProveder& r = m_review;
    refreshSections();
    const auto* q = r.currentQuestion();
    m_questionView->showQuestion(q, r.revealedAnswer);
    if (m_palette) {
        m_palette->setCount(int(r.questionAnswers.size()));
        const QList<PaletteButton*> buttons = m_palette->buttons();
        // Each palette button takes its look from the answer at the same index.
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setLook(ReviewRules::paletteLook(r.questionAnswers[i]));
    }
    if (m_counts)
        m_counts->setCounts(ReviewRules::countsOf(r.results));
    // The toggle shows only for a current question that offers an answer, and its text follows
    // whether the answer is revealed.
    m_toggle->setVisible(q && q->offersAnswer());
    m_toggle->setText(r.revealedAnswer ? QStringLiteral("Hide Answer")
                                       : QStringLiteral("View Answer"));
}

int ReviewPage::windowWidth() const
{
    return WindowSize::width(this);
}

int ReviewPage::windowHeight() const
{
    return WindowSize::height(this);
}

void ReviewPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    applyWindowSize(windowWidth(), windowHeight());
}

void ReviewPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Also applied on show, so a page shown without a later resize still gets the current window
    // size.
    applyWindowSize(windowWidth(), windowHeight());
}
