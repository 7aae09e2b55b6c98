#pragma once

#include "platform/TickClock.h"
#include "Screens/Lectures/VideoSurface.h"
#include "Widgets/Page.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QMouseEvent;
class QPropertyAnimation;
class QSlider;
class QToolButton;
class QWheelEvent;
class QuarterTurn;
class ScreenAwake;
class ScreenBrightness;
class VideoPlayer;

// The video area of the lecture video pages: the picture with its playback controls over it. A
// top bar holds the gear of the speed sheets, a middle bar the 10-second steps around play and
// pause, a bottom bar the position, the seek bar and the full-screen button.
//
// The pointer style (desktop) shows the controls while the pointer moves over the video and takes
// the keys of a desktop player; the wheel and a drag up or down change the volume. The touch style
// (phones) shows or hides them on a tap, seeks on a double tap at either side, and changes the
// screen's brightness with a drag up or down on the left half, until the view goes. Either style
// hides the controls 3 seconds after the last use. Full screen moves the same picture and controls
// onto a page of their own over the whole window; on a phone whose window stands upright they are
// drawn a quarter turn round there, as the phone is held on its side to watch.
//
// While its video plays the view keeps the screen awake. When the application stops being the
// active one (another application takes the focus, or the system sends it to the background or
// suspends it) a playing video is paused, and it plays on when the application is active again;
// a video the student paused stays paused.
class VideoView : public QWidget {
    Q_OBJECT
public:
    enum class Style { Pointer, Touch };

    static constexpr int kStepSeconds = 10;
    static constexpr int kArrowStepSeconds = 2;
    static constexpr int kVolumeStep = 5;
    static constexpr int kHideAfterMs = 3000;
    static constexpr int kDoubleClickMs = 400;
    // How far a mouse is dragged up or down for one step of the volume: 20 steps from silent to
    // full in a drag about as long as the video is high on a laptop, and a step small enough to
    // hit with a hand on the mouse.
    static constexpr int kDragPixelsPerVolumeStep = 20;
    // What a wheel that reports only pixels (some touchpads) scrolls for one notch: what a page
    // scrolls for one notch of an ordinary wheel.
    static constexpr int kWheelPixelsPerNotch = 60;

    VideoView(VideoPlayer& player, Style style, QWidget* parent = nullptr);
    ~VideoView() override;

    // What the gear does: the page opens its speed sheets.
    void setSpeedAction(std::function<void()> openSpeedSheets);

    VideoPlayer& player() const { return m_player; }
    Style style() const { return m_style; }
    VideoSurface* surface() const { return m_surface; }
    QWidget* controls() const { return m_controls; }
    bool controlsShown() const;
    void showControls();
    void hideControls();

    bool isFullScreen() const { return m_fullScreenPage != nullptr; }
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!isFullScreen()); }
    // Whether the picture and the controls are drawn a quarter turn round (touch style, full
    // screen, a window higher than wide), and the layer that turns the controls while they are.
    bool isQuarterTurned() const { return m_turn != nullptr; }
    QuarterTurn* quarterTurn() const { return m_turn; }

    // The screen's brightness from before the first brightness drag comes back (touch style).
    void giveBackBrightness();

    // The 10-second steps of the middle bar.
    void stepBack();
    void stepForward();

    // Carries out the key as the desktop style does; returns whether it was one of its keys.
    bool handleKey(int key);

    // Moves the view's timers (the wait for a second tap or click, the hiding of the controls) to
    // `clock`, for tests that step time by hand.
    void setClock(TickClock& clock);

    QToolButton* gearButton() const { return m_gear; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* playButton() const { return m_play; }
    QLabel* timeLabel() const { return m_time; }
    // The one line shown in place of the picture when libmpv cannot be loaded.
    QLabel* unavailableLabel() const { return m_unavailable; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void refreshState();
    void refreshPosition();
    void returnStage();
    void touched();
    void hideTimedOut();
    void tapTimedOut();
    // A tap of the touch style that no second tap followed: the controls come or go.
    void tapped();
    // How long after a tap or click, and how near it, a second one makes a double tap or click.
    int doubleTapMs() const;
    bool isSecondTap(QPointF globalAt) const;
    void fadeTo(double opacity);
    void followApplicationState(Qt::ApplicationState state);
    void followShape();
    void changeVolume(int volume);
    bool wheel(const QWheelEvent* event);
    bool isOnVideo(const QObject* watched) const;
    void pressed(QWidget* on, const QMouseEvent* event, bool second);
    void dragged(const QMouseEvent* event);
    bool released();

    VideoPlayer& m_player;
    Style m_style;
    QWidget* m_stage;
    VideoSurface* m_surface;
    QWidget* m_controls;
    QGraphicsOpacityEffect* m_opacity;
    QPropertyAnimation* m_fade;
    PeriodicTimer m_hideTimer;
    // Runs from a lone tap or click until a second one could no longer make it a double one.
    PeriodicTimer m_tapTimer;
    QLabel* m_unavailable;
    QToolButton* m_gear = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_play = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_bottomPlay = nullptr;
    QToolButton* m_volume = nullptr;
    QToolButton* m_fullScreen = nullptr;
    QLabel* m_time = nullptr;
    QSlider* m_seekBar = nullptr;
    ScreenAwake* m_awake;
    ScreenBrightness* m_brightness = nullptr; // touch style
    QuarterTurn* m_turn = nullptr;
    QWidget* m_turnPad = nullptr; // the pad of m_turn, compared with only
    std::function<void()> m_openSpeedSheets;
    QPointer<Page> m_fullScreenPage;
    Qt::WindowStates m_windowStateBefore;
    int m_volumeBeforeMute = 100;
    bool m_controlsWanted = false;
    // The video was playing when the application stopped being active, and this view paused it.
    bool m_pausedWhileAway = false;
    // Wheel turns not yet a whole notch, in eighths of a degree.
    int m_wheelRest = 0;
    // Where the last lone tap or click came down, on the screen.
    QPointF m_tapAt;

    // A press on the video and what it has become.
    struct Press {
        QPointer<QWidget> on;
        QPointF from;
        QPointF globalFrom;
        bool second = false;              // the second press of a double click or a double tap
        bool vertical = false;            // moved far enough up or down to be a drag
        bool sideways = false;            // moved sideways first: no drag of this view's
        int volume = 0;                   // pointer: the volume when the drag began
        std::optional<double> brightness; // touch, left half: the brightness when it began
    };
    std::optional<Press> m_press;
};
