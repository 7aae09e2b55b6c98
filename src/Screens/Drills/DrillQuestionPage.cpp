/*
 * Shows one timed drill question: a busy spinner while the drill loads, otherwise a scrolling body
 * with progress segments, the prompt, a countdown ring, the option tiles and a dot strip. Every
 * change signal from the DrillTestProvider runs refresh(), which copies the drill's state into
 * these widgets. It uses a pool of option tiles that grows as needed, is reused across questions,
 * and only hides the spare tiles. relayout() sizes the tiles from the window width and the
 * viewport width; it runs on page resize, on viewport resize through a ResizeWatch filter, and
 * when the number of options changes. Back navigation is refused in favour of a confirmation
 * dialog, which on yes closes the drill's timer and pushes the home page.
 */
#include "Screens/Drills/DrillQuestionPage.h"

#include "Provider/DrillTestProvider.h"
#include "Screens/Drills/DrillParts.h"
#include "Screens/Drills/DrillWindow.h"
#include "Screens/Home.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/PercentIndicator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Drills;

namespace {
// The countdown ring's diameter and line width, and the narrowest a tile may become.
constexpr int kTimerDiameter = 80;
constexpr int kTimerLine = 8;
constexpr int kMinTileWidth = 60;

// Watches the scroll area's viewport, whose width the tiles follow.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QObject* parent, std::function<void()> onResize)
        : QObject(parent), m_onResize(std::move(onResize))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_onResize();
        // Returning false lets the viewport still receive its resize; the filter only observes it.
        return false;
    }

private:
    std::function<void()> m_onResize;
};
} // namespace

DrillQuestionPage::DrillQuestionPage(DrillTestProvider& drill, std::function<QString()> prompt,
                                     std::function<QString(const QString&)> tileText)
    : m_drill(drill), m_promptText(std::move(prompt)), m_tileText(std::move(tileText)),
      m_desktop(Session::isDesktopLook()), m_stack(new QStackedWidget), m_busy(new ProgressCircle),
      m_scroll(new QScrollArea), m_body(new QWidget), m_bodyLayout(new QVBoxLayout(m_body)),
      m_segments(new ProgressSegments), m_prompt(new ElidedLabel),
      m_timer(new PercentIndicator(kTimerDiameter, kTimerLine)), m_wrap(new TileWrap),
      m_dots(new DotStrip)
{
    enableFullScreen();
    Theme::fillBackground(this, m_desktop ? QColor(Qt::white) : Theme::mobileBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the mobile look has an app bar with a back button.
    if (!m_desktop) {
        m_appBar = new AppBar(QString());
        m_appBar->backButton()->setAccessibleName(QStringLiteral("Back"));
        column->addWidget(m_appBar);
    }
    column->addWidget(m_stack, 1);

    auto* busyPage = new QWidget;
    auto* busyLayout = new QVBoxLayout(busyPage);
    busyLayout->addWidget(m_busy, 0, Qt::AlignCenter);
    // The busy page is index 0 and the scroll area index 1; isBusyShown and refresh rely on this
    // order.
    m_stack->addWidget(busyPage);

    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_body->setAutoFillBackground(false);
    m_scroll->setWidget(m_body);
    // The filter is parented to the page. Viewport resizes, such as a vertical scroll bar
    // appearing, change the room for tiles without resizing the page itself.
    m_scroll->viewport()->installEventFilter(new ResizeWatch(this, [this] { relayout(); }));
    m_stack->addWidget(m_scroll);

    m_prompt->setObjectName(QStringLiteral("drillPrompt"));
    // The question from the back end, in at most a few lines.
    m_prompt->setMaximumLines(kPromptLines);
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setFont(Theme::font(22, QFont::Bold));
    m_prompt->setStyleSheet(
        QStringLiteral("#drillPrompt { background: %1; color: white; border-radius: 8px;"
                       " padding: 18px; }")
            .arg(Theme::brandNavy.name()));
    m_timer->setObjectName(QStringLiteral("drillTimer"));

    m_bodyLayout->setSpacing(16);
    m_bodyLayout->addWidget(m_segments);
    m_bodyLayout->addWidget(m_prompt);
    // The stretch pushes the timer, tiles and dots to the bottom when the body is taller than its
    // content.
    m_bodyLayout->addStretch(1);
    m_bodyLayout->addWidget(m_timer, 0, Qt::AlignRight);
    m_bodyLayout->addWidget(m_wrap);
    m_bodyLayout->addWidget(m_dots);

    connect(&m_drill, &ChangeNotifier::changed, this, &DrillQuestionPage::refresh);
    // refresh creates the tiles for the current options; relayout then sizes them even when their
    // count did not change from zero.
    refresh();
    relayout();
}

bool DrillQuestionPage::isBusyShown() const
{
    return m_stack->currentIndex() == 0;
}

QList<OptionTile*> DrillQuestionPage::tiles() const
{
    // Only the first m_shownTiles of the pool belong to the current question; the rest are hidden
    // spares.
    return m_tilePool.mid(0, m_shownTiles);
}

bool DrillQuestionPage::canPop()
{
    // Back never pops the page directly; it leaves only through the dialog's yes action.
    showExitPopup();
    return false;
}

void DrillQuestionPage::showExitPopup()
{
    // The yes action reaches the drill through this reference and does not use the page itself.
    DrillTestProvider& drill = m_drill;
    // "No" and every other way of closing the dialog leave the drill running as it was.
    auto* dialog =
        new ConfirmDialog(QStringLiteral("Are you sure you want to go back"), QString(), [&drill] {
            drill.closeTimer();
            Navigator::current().push(new Home);
        });
    dialog->raiseButtons();
    dialog->setClosesOnTapOutside(true);
    Navigator::current().push(dialog);
}

int DrillQuestionPage::windowWidth() const
{
    return Navigator::current().width();
}

void DrillQuestionPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    relayout();
}

void DrillQuestionPage::relayout()
{
    const int window = windowWidth();
    // Wide margins apply only on the desktop look in a window wider than kWideWindow.
    const int side = m_desktop && window > kWideWindow ? kWideMargin : kNarrowMargin;
    m_bodyLayout->setContentsMargins(side, 16, side, 16);
    const int room = m_scroll->viewport()->width() - 2 * side;
    const double share = m_desktop ? kDesktopTileShare : kMobileTileShare;
    // Tiles follow the window's width; on a narrow content area they never grow past its row.
    const int tileWidth =
        std::max(kMinTileWidth, std::min(int(window / share), room - 2 * TileWrap::kMinGap));
    m_wrap->setTiles(tiles(), QSize(tileWidth, OptionTile::kHeight));
    // The height is computed for the room inside the margins and fixed, so the layout reserves
    // exactly the rows the tiles need.
    m_wrap->setFixedHeight(m_wrap->neededHeight(room));
}

void DrillQuestionPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Catches up on the changes that were skipped while the page was hidden.
    if (m_stale)
        refresh();
}

void DrillQuestionPage::refresh()
{
    // Pages that the drill left beneath others (the exit confirmation and the home page over
    // them) need not follow its ten changes a second.
    m_stale = !isVisible();
    if (m_stale)
        return;
    m_stack->setCurrentIndex(m_drill.isLoading ? 0 : 1);
    m_segments->setStatuses(m_drill.statusList);
    m_dots->setStatuses(m_drill.statusList);

    const QString prompt = m_promptText();
    if (m_prompt->text() != prompt)
        m_prompt->setText(prompt);

    m_timer->setPercent(m_drill.remainingFraction);
    // The whole seconds left, truncated: fraction 0.45 of 20 seconds gives 9. The label and
    // accessible name change only when that number changes.
    const int seconds = int(m_drill.remainingFraction * m_drill.settings().questionSeconds);
    if (seconds != m_secondsShown) {
        m_secondsShown = seconds;
        m_timer->setCenterText(QString::number(seconds));
        m_timer->setAccessibleName(tr("%n seconds left", nullptr, seconds));
    }

    const QStringList& options = m_drill.options;
    const QString right = m_drill.rightOption();
    const bool picked = !m_drill.selectedAnswer.isEmpty();
    // The pool grows to the largest option count seen. Each new tile captures its own index, so
    // tile i always selects option i.
    while (m_tilePool.size() < options.size()) {
        const int index = int(m_tilePool.size());
        auto* tile = new OptionTile(m_wrap);
        tile->setObjectName(QStringLiteral("optionTile%1").arg(index));
        connect(tile, &QAbstractButton::clicked, this,
                [this, index] { m_drill.selectOption(index); });
        m_tilePool.append(tile);
    }
    for (int i = 0; i < m_tilePool.size(); ++i) {
        OptionTile* tile = m_tilePool[i];
        if (i >= options.size()) {
            tile->hide();
            continue;
        }
        const QString& option = options[i];
        // A tile lays out its text whole: only the beginning of an option.
        const QString shown = ElidedLabel::headOf(m_tileText(option));
        if (tile->text() != shown) {
            tile->setText(shown);
            tile->setAccessibleName(shown);
        }
        TileLook look;
        // Once an answer is picked, its tile turns green if it is the right option and red
        // otherwise, with white text.
        if (picked && option == m_drill.selectedAnswer) {
            look.fill = option == right ? doneGreen : wrongRed;
            look.text = Qt::white;
        }
        // When the right answer is known, its tile gets a 2-pixel green border, whether or not it
        // was picked.
        if (!m_drill.rightAnswer.isEmpty() && option == m_drill.rightAnswer) {
            look.borderWidth = 2.0;
            look.border = doneGreen;
        }
        tile->setLook(look);
        tile->show();
    }
    // Only a change in the option count needs new placement; changes of text and look repaint the
    // tiles in place.
    if (options.size() != m_shownTiles) {
        m_shownTiles = int(options.size());
        relayout();
    }
}
