#pragma once

#include "Screens/Lectures/VideoSurface.h"
#include "Widgets/Page.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QSlider;
class QTimer;
class QToolButton;
class ScreenAwake;
class VideoPlayer;

// The video area of the lecture video pages: the picture with its playback controls over it. A
// top bar holds the gear of the speed sheets, a middle bar the 10-second steps around play and
// pause, a bottom bar the position, the seek bar and the full-screen button.
//
// The pointer style (desktop) shows the controls while the pointer moves over the video and takes
// the keys of a desktop player; the touch style (phones) shows or hides them on a tap and seeks on
// a double tap at either side. Either style hides them 3 seconds after the last use. Full screen
// moves the same picture and controls onto a page of their own over the whole window.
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

    // The 10-second steps of the middle bar.
    void stepBack();
    void stepForward();

    // Carries out the key as the desktop style does; returns whether it was one of its keys.
    bool handleKey(int key);

    QToolButton* gearButton() const { return m_gear; }
    QToolButton* backButton() const { return m_back; }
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
    void fadeTo(double opacity);
    void followApplicationState(Qt::ApplicationState state);

    VideoPlayer& m_player;
    Style m_style;
    QWidget* m_stage;
    VideoSurface* m_surface;
    QWidget* m_controls;
    QGraphicsOpacityEffect* m_opacity;
    QPropertyAnimation* m_fade;
    QTimer* m_hideTimer;
    QTimer* m_tapTimer;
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
    std::function<void()> m_openSpeedSheets;
    QPointer<Page> m_fullScreenPage;
    Qt::WindowStates m_windowStateBefore;
    int m_volumeBeforeMute = 100;
    bool m_controlsWanted = false;
    // The video was playing when the application stopped being active, and this view paused it.
    bool m_pausedWhileAway = false;
};
