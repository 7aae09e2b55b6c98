#pragma once

#include "Widgets/ElidedLabel.h"
#include "Widgets/Page.h"

#include <QList>

#include <functional>

class AppBar;
class DrillTestProvider;
class PercentIndicator;
class ProgressCircle;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace Drills {
class DotStrip;
class OptionTile;
class ProgressSegments;
class TileWrap;
} // namespace Drills

// What both drill pages show of their drill: the progress row, the prompt, the timer, the option
// tiles in their answer colours and the dots, or a progress circle while the run's first question
// loads. The page is made once and refreshed in place on every change of the drill, ten times a
// second while a question is open. On the phones back asks before it leaves the drill.
class DrillQuestionPage : public Page {
    Q_OBJECT
public:
    // The question wraps up to this many lines.
    static constexpr int kPromptLines = 4;

    static constexpr int kWideWindow = 850;
    static constexpr int kWideMargin = 50;
    static constexpr int kNarrowMargin = 10;
    static constexpr double kMobileTileShare = 2.3;
    static constexpr double kDesktopTileShare = 3.3;

    // `prompt` gives the prompt's text and `tileText` how an option reads on its tile.
    DrillQuestionPage(DrillTestProvider& drill, std::function<QString()> prompt,
                      std::function<QString(const QString&)> tileText);

    // Back never leaves the page by itself: it opens the exit confirmation.
    bool canPop() override;
    void showExitPopup();

    DrillTestProvider& drill() const { return m_drill; }
    bool isBusyShown() const;
    QLabel* prompt() const { return m_prompt; }
    PercentIndicator* timer() const { return m_timer; }
    // The tiles of the options on show, in order.
    QList<Drills::OptionTile*> tiles() const;
    Drills::ProgressSegments* progressRow() const { return m_segments; }
    Drills::DotStrip* dotStrip() const { return m_dots; }
    AppBar* appBar() const { return m_appBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void relayout();
    int windowWidth() const;

    DrillTestProvider& m_drill;
    std::function<QString()> m_promptText;
    std::function<QString(const QString&)> m_tileText;
    bool m_desktop;
    AppBar* m_appBar = nullptr;
    QStackedWidget* m_stack;
    ProgressCircle* m_busy;
    QScrollArea* m_scroll;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
    Drills::ProgressSegments* m_segments;
    ElidedLabel* m_prompt;
    PercentIndicator* m_timer;
    Drills::TileWrap* m_wrap;
    Drills::DotStrip* m_dots;
    QList<Drills::OptionTile*> m_tilePool;
    int m_shownTiles = 0;
    int m_secondsShown = -1;
    // A page out of sight skips the refreshes and catches up when it shows again.
    bool m_stale = false;
};
