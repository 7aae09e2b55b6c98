/*
 * Builds and lays out one question of the solution review. The constructor makes the passage, the
 * question, the option list and two read-only answer fields, wraps each in a WhiteBox through
 * box(), and stacks the question pieces in one column. showQuestion() fills them from a
 * QuestionAnswers record and the revealed answer, colouring option rows through ReviewRules, and
 * then calls arrange(). arrange() rebuilds the outer layout only when the passage's presence, the
 * side-by-side choice, the separator or the stored window size has changed. setWindowSize() stores
 * a new size and arranges again.
 */
#include "Screens/Review/ReviewQuestionView.h"

#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/Review/ReviewRules.h"
#include "Widgets/HtmlView.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/Theme.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>

namespace {
const QColor kSeparator = Theme::argb(0xFFD3CFCF);
const QColor kPlaceholderGrey = Theme::argb(0xFF666666);
// The width from which the desktop look puts the passage beside the question; the separator line
// needs a width strictly greater than this.
constexpr int kWideWindow = 1200;
constexpr int kGap = 20;

// A white box with rounded corners around one piece of the question; on phones it casts a soft
// shadow.
class WhiteBox : public QWidget {
public:
    WhiteBox(int radius, bool shadow) : m_radius(radius), m_shadow(shadow) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Phone boxes paint the shared shadow card inset by the shadow width at the sides, 1 pixel
        // at the top and shadow+1 at the bottom; box() pads the content by the same amounts, so
        // the content stays inside the card.
        if (m_shadow) {
            paintShadowCard(p,
                            QRectF(rect()).adjusted(ShadowCard::kShadow, 1, -ShadowCard::kShadow,
                                                    -(ShadowCard::kShadow + 1)),
                            m_radius, false);
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(rect(), m_radius, m_radius);
    }

private:
    int m_radius;
    bool m_shadow;
};

// A typed answer shown back: read only, the text as its grey placeholder, the border telling
// whether it was right.
AnswerField* shownAnswer(const QString& name)
{
    auto* field = new AnswerField;
    field->setObjectName(name);
    // The accessible name is chosen by object name: "typedAnswer" is read as "Your answer", and
    // any other name as "Right answer".
    field->setAccessibleName(name == QLatin1String("typedAnswer") ? QStringLiteral("Your answer")
                                                                  : QStringLiteral("Right answer"));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFont(Theme::font(15, QFont::DemiBold));
    QPalette palette = field->palette();
    // The answer is shown as placeholder text rather than as content, so this grey is the colour
    // the reader sees.
    palette.setColor(QPalette::PlaceholderText, kPlaceholderGrey);
    field->setPalette(palette);
    return field;
}

void setBorder(AnswerField* field, const QColor& colour)
{
    // Each call replaces the whole style sheet, so a field never keeps the border colour of the
    // question shown before.
    field->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 3px;"
                                        " background: white; padding-left: 4px; }")
                             .arg(colour.name()));
}
} // namespace

// Desktop option rows are marked with check circles and phone rows with radio marks.
ReviewQuestionView::ReviewQuestionView(Look look, QWidget* parent)
    : QWidget(parent), m_look(look), m_passage(new HtmlView), m_separator(new QWidget(this)),
      m_question(new HtmlView),
      m_options(new OptionList(look == Look::Desktop ? OptionRow::Mark::CheckCircle
                                                     : OptionRow::Mark::Radio)),
      m_typed(shownAnswer("typedAnswer")), m_correct(shownAnswer("correctAnswer"))
{
    m_passage->setObjectName(QStringLiteral("passage"));
    m_question->setObjectName(QStringLiteral("question"));
    for (HtmlView* v : {m_passage, m_question})
        v->setFont(Theme::font(16));
    const bool desktop = look == Look::Desktop;
    // The desktop passage box gets radius 15 and padding 20; the phone box gets radius 3 and
    // padding 15.
    m_passageBox =
        box(m_passage, QStringLiteral("passageBox"), desktop ? 15 : 3, desktop ? 20 : 15);

    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedWidth(2);
    Theme::fillBackground(m_separator, kSeparator);
    // The separator stays hidden until arrange() finds a wide desktop window with a passage.
    m_separator->hide();

    m_typedBox = box(m_typed, QStringLiteral("typedAnswerBox"), 3, 15);
    m_correctBox = box(m_correct, QStringLiteral("correctAnswerBox"), 3, 15);

    m_questionColumn = new QWidget;
    m_questionColumn->setObjectName(QStringLiteral("questionColumn"));
    m_columnLayout = new QVBoxLayout(m_questionColumn);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(10);
    m_columnLayout->addWidget(box(m_question, QStringLiteral("questionBox"), desktop ? 15 : 3, 15));
    m_columnLayout->addWidget(m_options);
    m_columnLayout->addWidget(m_typedBox);
    m_columnLayout->addWidget(m_correctBox);

    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(desktop ? 20 : 8, desktop ? 20 : 8, desktop ? 20 : 8,
                                 desktop ? 20 : 8);
    m_layout->setSpacing(0);
    // Showing no question here hides the column and runs the first arrange(), which fills
    // m_arranged before any window size arrives.
    showQuestion(nullptr, std::nullopt);
}

// On the phone look the margins add the shadow width at both sides and shadow+1 at the bottom, to
// match the inset in paintEvent; for example, padding 15 becomes 15 + kShadow at the left and
// right.
QWidget* ReviewQuestionView::box(QWidget* content, const QString& name, int radius, int padding)
{
    const bool shadow = m_look == Look::Mobile;
    auto* w = new WhiteBox(radius, shadow);
    w->setObjectName(name);
    auto* layout = new QVBoxLayout(w);
    const int side = shadow ? ShadowCard::kShadow : 0;
    layout->setContentsMargins(padding + side, padding + 1, padding + side,
                               padding + (shadow ? ShadowCard::kShadow + 1 : 0));
    layout->addWidget(content);
    return w;
}

void ReviewQuestionView::setWindowSize(int width, int height)
{
    // An unchanged size returns at once; arrange() also returns early when nothing that shapes the
    // layout has changed.
    if (width == m_windowWidth && height == m_windowHeight)
        return;
    m_windowWidth = width;
    m_windowHeight = height;
    arrange();
}

void ReviewQuestionView::showQuestion(const ExamQuestionAnswerModel::QuestionAnswers* q,
                                      const std::optional<QString>& revealedAnswer)
{
    using AnalysisTexts::plain;
    m_questionColumn->setVisible(q != nullptr);
    const QString paragraph = q ? q->question__paragraph.value_or(QString()) : QString();
    m_passage->setHtml(paragraph);
    m_question->setHtml(q ? plain(q->question__question) : QString());

    // Only the exact type string "oneliner" switches the view to the typed-answer boxes; every
    // other type lists options.
    const bool oneLiner = q && q->question__question_type == QLatin1String("oneliner");
    // Options that are not a JSON list leave the question without options, never without the
    // question.
    m_options->setTexts(q && !oneLiner ? q->optionTexts() : QStringList());
    for (OptionRow* row : m_options->rows())
        row->setMarking(ReviewRules::optionMarking(*q, revealedAnswer, row->number()));

    m_typedBox->setVisible(oneLiner);
    // The right-answer box appears only when is_right is 0.
    m_correctBox->setVisible(oneLiner && q->is_right == 0);
    if (oneLiner) {
        m_typed->setPlaceholderText(q->answer_id.value_or(QString()));
        // The typed answer's border is green when is_right is 1 and red for every other value.
        setBorder(m_typed, q->is_right == 1 ? ReviewRules::rightGreen : ReviewRules::wrongRed);
        m_correct->setPlaceholderText(q->question__correct_answer.value_or(QString()));
        setBorder(m_correct, ReviewRules::rightGreen);
    }
    // arrange() reads the new passage text and the column's visibility, so it has to follow the
    // setHtml and setVisible calls above. The LayoutRequest event is sent synchronously, so the
    // layout recomputes its sizes before this method returns.
    arrange();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

QList<OptionRow*> ReviewQuestionView::options() const
{
    return m_options->rows();
}

void ReviewQuestionView::arrange()
{
    // isVisibleTo(this) reads the column's own visibility flag, which is false while no question
    // is shown, even before this view is on screen.
    const bool passage = !m_passage->html().isEmpty() && m_questionColumn->isVisibleTo(this);
    const int w = m_windowWidth;
    const int h = m_windowHeight;
    const bool desktop = m_look == Look::Desktop;
    // At exactly 1200 wide the passage sits beside the question without a separator; from 1201
    // wide the separator line shows as well.
    const bool beside = desktop && passage && w >= kWideWindow;
    const bool line = beside && w > kWideWindow;
    // Packing the five values into one list lets a single comparison catch any change; a new
    // height alone also rebuilds the layout, because the gaps depend on it.
    const QList<int> arrangement = {passage, beside, line, w, h};
    if (arrangement == m_arranged)
        return;
    m_arranged = arrangement;
    // takeAt() detaches the items without deleting their widgets, so only the layout items and
    // spacers are freed; the widgets are added back below.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    m_passageBox->setVisible(passage);
    m_separator->setVisible(line);

    // The gaps around the options follow the window's height.
    const int around = int(h * (desktop ? 0.035 : 0.01));
    m_columnLayout->setContentsMargins(0, 0, 0, int(h * 0.035));
    m_options->setContentsMargins(0, qMax(0, around - 10), 0, 0);

    if (beside) {
        // Each side takes w/3.2; at 1280 wide that is 400 px each for the passage and the
        // question, with a 20 px gap on both sides of the line.
        const int part = int(w / 3.2);
        m_layout->setDirection(QBoxLayout::LeftToRight);
        m_passageBox->setFixedWidth(part);
        m_questionColumn->setFixedWidth(part);
        m_layout->addWidget(m_passageBox, 0, Qt::AlignTop);
        m_layout->addSpacing(kGap);
        // The line runs as far down as the taller of the two, so that it never makes a short
        // question scroll.
        if (line)
            m_layout->addWidget(m_separator);
        m_layout->addSpacing(kGap);
        m_layout->addWidget(m_questionColumn, 0, Qt::AlignTop);
        m_layout->addStretch(1);
        return;
    }
    m_layout->setDirection(QBoxLayout::TopToBottom);
    // setFixedWidth() in the side-by-side branch set both the minimum and the maximum width, so
    // both limits are reset here.
    for (QWidget* piece : {m_passageBox, m_questionColumn}) {
        piece->setMinimumWidth(0);
        piece->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The phone look puts a gap of 1% of the height above a passage; the desktop look only adds a
    // gap between the passage and the question.
    if (passage && !desktop)
        m_layout->addSpacing(int(h * 0.01));
    // The passage box is added even when it is hidden, which keeps the order passage then
    // question; a hidden widget takes no room.
    m_layout->addWidget(m_passageBox);
    if (passage)
        m_layout->addSpacing(desktop ? kGap : int(h * 0.01));
    m_layout->addWidget(m_questionColumn);
    m_layout->addStretch(1);
}
