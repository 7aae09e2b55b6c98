/*
 * A base page for the exam runners that stacks a progress circle and the runner's own content,
 * showing one or the other by the session's loading flag. Every session change reaches refresh(),
 * which compares the session number, question count and current index with those last shown to
 * tell whether the test, the question or only the choice needs redrawing, and passes that to the
 * subclass through refreshView. The dialogs and the calculator sheet are pushed on the current
 * navigator.
 */
#include "Screens/Exam/ExamRunnerPage.h"

#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Exam/ExamActions.h"
#include "Screens/Exam/ExamCalculator.h"
#include "Screens/Exam/QuestionView.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/SideSheet.h"

#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// An icon drawn on a 48-unit grid, painted at each size and ratio a button shows it at.
QIcon painted(const std::function<void(QPainter&)>& draw)
{
    // Icons are drawn in 48-unit coordinates and scaled to whatever box paintedIcon asks for.
    constexpr double kGrid = 48;
    return paintedIcon(
        [draw](QPainter& p, const QRectF& box) {
            p.translate(box.topLeft());
            p.scale(box.width() / kGrid, box.height() / kGrid);
            draw(p);
        },
        QSize(int(kGrid), int(kGrid)));
}
} // namespace

ExamRunnerPage::ExamRunnerPage(QWidget* parent)
    : Page(parent), m_session(state<StartTestProveder>()), m_stack(new QStackedLayout(this)),
      m_progress(new ProgressCircle)
{
    // The waiting view is the stack's first widget, and refresh shows it by index 0, so setContent
    // must add the content after it.
    QWidget* waiting = ProgressCircle::centred(m_progress);
    m_stack->addWidget(waiting);
    // Connected before any content exists; refresh returns early until setContent has run.
    connect(&m_session, &ChangeNotifier::changed, this, &ExamRunnerPage::refresh);
}

void ExamRunnerPage::setContent(QWidget* content, QuestionView* questionView)
{
    m_content = content;
    m_questionView = questionView;
    m_stack->addWidget(content);
    // The first refresh sees every shown value still at -1, so it counts as a change of test.
    refresh();
}

int ExamRunnerPage::windowWidth() const
{
    // The size of the top-level window, not of the page, drives the layout.
    return window()->width();
}

int ExamRunnerPage::windowHeight() const
{
    return window()->height();
}

void ExamRunnerPage::refresh()
{
    // A change notified during a refresh, for example while the answer field is filled, starts no
    // nested refresh.
    if (m_refreshing || !m_content)
        return;
    m_refreshing = true;
    StartTestProveder& s = m_session;
    m_stack->setCurrentWidget(s.isLoading ? m_stack->widget(0) : m_content);
    // The palette lists follow the answer records before anything reads a count.
    s.updatePaletteLists();
    const bool testChanged =
        s.sessionNumber() != m_shownSession || s.questionList.size() != m_shownCount;
    const bool questionChanged = testChanged || s.currentIndex != m_shownIndex;
    m_shownSession = s.sessionNumber();
    m_shownCount = int(s.questionList.size());
    m_shownIndex = s.currentIndex;
    if (questionChanged) {
        // The one-line field is filled before the view is rebuilt, so the new question never shows
        // the previous one's answer.
        ExamActions::showCurrentAnswer(s);
        m_questionView->showQuestion(s.currentIndex);
    } else
        m_questionView->refreshChoice();
    refreshView(testChanged, questionChanged);
    m_refreshing = false;
}

void ExamRunnerPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (m_questionView)
        m_questionView->setWindowSize(windowWidth(), windowHeight());
    applyWindowSize(windowWidth(), windowHeight());
}

bool ExamRunnerPage::dialogOpen() const
{
    // The pointer goes null once the dialog is deleted, and a dialog still alive but no longer on
    // the navigator counts as closed.
    return m_dialog && Navigator::current().pages().contains(m_dialog);
}

void ExamRunnerPage::openSubmitDialog()
{
    if (dialogOpen())
        return;
    // "Yes" leaves the dialog open: the reply decides what comes next, and a refusal leaves the
    // student here to decide again. A second "Yes" while the first is under way sends nothing.
    m_dialog =
        new ConfirmDialog(QStringLiteral("Submit Test "),
                          QStringLiteral("Are you sure you want to submit this test?"), [this] {
                              // The test id, result id and time left are read when "Yes" is
                              // pressed, so the time sent is the time left at that moment.
                              m_session.submitAnswerData(m_session.testId(), m_session.resultId(),
                                                         m_session.timeLeft);
                          });
    Navigator::current().push(m_dialog);
}

void ExamRunnerPage::openPauseDialog(const QString& text)
{
    if (dialogOpen())
        return;
    m_dialog = new ConfirmDialog(QStringLiteral("Pause Test "), text, [this] {
        // As with submit, the session values are read at the moment "Yes" is pressed.
        m_session.pauseTest(m_session.testId(), m_session.resultId(), m_session.timeLeft);
    });
    Navigator::current().push(m_dialog);
}

void ExamRunnerPage::openCalculator(int sheetWidth, int margin, int columnWidth)
{
    const int w = windowWidth();
    const int h = windowHeight();
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The calculator takes half the window height on windows wider than 600 pixels and a third
    // otherwise, and it opens with the last value it reported.
    auto* card = new CalculatorCard(calculatorValue, columnWidth, w > 600 ? h / 2 : h / 3);
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();
    auto* sheet = new SideSheet(sheetWidth, holder);
    sheet->setObjectName(QStringLiteral("calculatorSheet"));
    connect(card->calculator(), &ExamCalculator::valueChanged, this, [this](double value) {
        calculatorValue = value;
        // Each change of value is kept for the next opening and the page is refreshed.
        refresh();
    });
    connect(card, &CalculatorCard::closeRequested, sheet, &SideSheet::close);
    // The QPointer empties itself once the sheet is deleted.
    m_calculatorSheet = sheet;
    Navigator::current().push(sheet);
}

QIcon ExamRunnerPage::pauseIcon(const QColor& colour)
{
    return painted([colour](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(4, 4, 40, 40));
        // Clear mode erases the two bars out of the filled disc, so the background shows through
        // them instead of a painted colour.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRoundedRect(QRectF(17, 14, 5, 20), 1, 1);
        p.drawRoundedRect(QRectF(26, 14, 5, 20), 1, 1);
    });
}

QIcon ExamRunnerPage::calculatorIcon(const QColor& colour)
{
    return painted([colour](QPainter& p) {
        p.setPen(QPen(colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(10, 5, 28, 38), 4, 4);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(15, 10, 18, 8));
        // A display bar over a three-by-three grid of keys, each 4 units square, 7 apart across
        // and 6.5 down.
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(15 + c * 7, 22 + r * 6.5, 4, 4));
        }
    });
}

QIcon ExamRunnerPage::appsIcon(const QColor& colour)
{
    return painted([colour](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // Nine 7-unit squares on a 12-unit step, spanning 9 to 40 in both directions.
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(9 + c * 12, 9 + r * 12, 7, 7));
        }
    });
}
