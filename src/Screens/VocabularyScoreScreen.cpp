/*
 * Builds the page shown at the end of a drill: a navy card framed in yellow, a "Test Score" badge
 * across its top edge, the drill's title, "Keep trying!", the correct/total score and a Home
 * button. The desktop and phone looks differ in background, text size, side margins and badge
 * width; the session picks one once, at construction. The badge is a child of the card outside any
 * layout, so the card's resize handler and relayout both recentre it, and relayout sizes it from
 * the navigator's width. Home pushes the dashboard over this page.
 */
#include "Screens/VocabularyScoreScreen.h"

#include "Provider/LookPages.h"
#include "Screens/Drills/DrillWindow.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kFrameYellow = Theme::argb(0xFFFFEB3B);
constexpr int kBadgeHeight = 40;
constexpr int kMobileKeepTrying = 28;
constexpr int kDesktopKeepTrying = 38;

// Plain text shows a title exactly as given, even if it contains markup characters.
QLabel* label(const QString& text, int size, const QColor& colour, QFont::Weight weight)
{
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFont(Theme::font(size, weight));
    Theme::setTextColour(l, colour);
    return l;
}

// The framed card; the badge stands centred across the frame's top edge.
class ScoreCard : public QWidget {
public:
    // Set by the page after construction; while it is null, a resize has nothing to move.
    QLabel* badge = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (badge)
            badge->move((width() - badge->width()) / 2, 0);
    }
};
} // namespace

// The score reads, for example, "7/10" for 7 right out of 10. m_desktop is declared before
// m_keepTrying, so it is already set when the label size is chosen.
VocabularyScoreScreen::VocabularyScoreScreen(int correct, int total, const QString& title)
    : correct(correct), total(total), title(title), m_desktop(Session::isDesktopLook()),
      m_row(new QHBoxLayout), m_card(new ScoreCard), m_frame(new QWidget),
      m_badge(new QLabel(QStringLiteral("Test Score"))),
      m_keepTrying(label(QStringLiteral("Keep trying!"),
                         m_desktop ? kDesktopKeepTrying : kMobileKeepTrying, Theme::brandNavy,
                         QFont::Bold)),
      m_score(label(QString::number(correct) + QLatin1Char('/') + QString::number(total), 48,
                    Qt::white, QFont::Bold)),
      m_home(new QPushButton(QStringLiteral(" Home ")))
{
    setObjectName(QStringLiteral("VocabularyScoreScreen"));
    enableFullScreen();
    Theme::fillBackground(this, m_desktop ? QColor(Qt::white) : Theme::mobileBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    column->addLayout(m_row);
    column->addStretch(1);
    m_row->addWidget(m_card);

    auto* cardLayout = new QVBoxLayout(m_card);
    // The card's top margin is half the badge height (20), so the 40-pixel badge at y = 0 overlaps
    // the frame's top edge by half its height.
    cardLayout->setContentsMargins(0, kBadgeHeight / 2, 0, 0);
    cardLayout->addWidget(m_frame);

    m_frame->setObjectName(QStringLiteral("scoreFrame"));
    m_frame->setAttribute(Qt::WA_StyledBackground, true);
    // The frame's style sheet reaches the panel and box children by their object names.
    // WA_StyledBackground lets these plain QWidgets paint those backgrounds.
    m_frame->setStyleSheet(
        QStringLiteral("#scoreFrame { background: %1; border: 3px solid %2; border-radius: 16px; }"
                       "#scorePanel { background: white; border-radius: 12px; }"
                       "#scoreBox { background: %1; border-radius: 10px; }")
            .arg(Theme::brandNavy.name(), kFrameYellow.name()));
    auto* frameLayout = new QVBoxLayout(m_frame);
    // The top margin of 20 + 16 = 36 keeps the heading clear of the half of the badge that hangs
    // over the frame.
    frameLayout->setContentsMargins(20, kBadgeHeight / 2 + 16, 20, 20);
    frameLayout->setSpacing(16);

    QLabel* heading = label(title, 30, Qt::white, QFont::Bold);
    heading->setObjectName(QStringLiteral("scoreTitle"));
    frameLayout->addWidget(heading);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("scorePanel"));
    panel->setAttribute(Qt::WA_StyledBackground, true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(16, 16, 16, 16);
    panelLayout->setSpacing(12);
    m_keepTrying->setObjectName(QStringLiteral("keepTrying"));
    panelLayout->addWidget(m_keepTrying);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("scoreBox"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(16, 12, 16, 12);
    boxLayout->setSpacing(4);
    boxLayout->addWidget(label(QStringLiteral("Your Score"), 18, Qt::white, QFont::Medium));
    m_score->setObjectName(QStringLiteral("score"));
    // The accessible name carries the score, for example "Your Score 7/10".
    m_score->setAccessibleName(QStringLiteral("Your Score ") + m_score->text());
    boxLayout->addWidget(m_score);
    panelLayout->addWidget(box);
    frameLayout->addWidget(panel);

    m_home->setObjectName(QStringLiteral("homeButton"));
    m_home->setAccessibleName(QStringLiteral("Home"));
    m_home->setCursor(Qt::PointingHandCursor);
    m_home->setMinimumHeight(48);
    m_home->setFont(Theme::font(18, QFont::Bold));
    m_home->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: 2px solid %2;"
                       " border-radius: 8px; padding: 0 24px; }")
            .arg(Theme::brandNavy.name(), kFrameYellow.name()));
    connect(m_home, &QPushButton::clicked, this, &VocabularyScoreScreen::goHome);
    frameLayout->addWidget(m_home);

    // Outside the card's layout the badge can overlap the frame. Raising it keeps it painted above
    // the frame, which is an earlier child of the card.
    m_badge->setParent(m_card);
    static_cast<ScoreCard*>(m_card)->badge = m_badge;
    m_badge->setObjectName(QStringLiteral("scoreBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setFont(Theme::font(18, QFont::Bold));
    m_badge->setFixedHeight(kBadgeHeight);
    m_badge->setStyleSheet(QStringLiteral("#scoreBadge { background: %1; color: white;"
                                          " border: 2px solid %2; border-radius: 8px; }")
                               .arg(Theme::brandNavy.name(), kFrameYellow.name()));
    m_badge->raise();
    // Runs once now, so the margins and badge width hold before the first resize event.
    relayout();
}

void VocabularyScoreScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    relayout();
}

void VocabularyScoreScreen::relayout()
{
    const int window = Navigator::current().width();
    int side = kMobileMargin;
    if (m_desktop)
        side = window > kWideWindow ? kWideMargin : kNarrowMargin;
    m_row->setContentsMargins(side, 0, side, 0);
    const double share = m_desktop ? kDesktopBadgeShare : kMobileBadgeShare;
    // A 1000-pixel desktop window gives a badge 333 pixels wide; a 400-pixel phone window gives
    // int(173.9) = 173.
    m_badge->setFixedWidth(int(window / share));
    // A new badge width does not resize the card, so the card's own handler will not recentre the
    // badge.
    m_badge->move((m_card->width() - m_badge->width()) / 2, 0);
}

void VocabularyScoreScreen::goHome()
{
    // Nothing is popped: the score page stays beneath whatever comes next.
    LookPages::current().pushDashboard();
}
