/*
 * Builds the three bars of controls inside the controls layer, connects each button, the seek bar
 * and the keys to the player or to the view's own steps, and repaints the icons, names and time
 * from the player. The constructor calls buildControls once and then refreshState and
 * refreshPosition, which the player's signals call again afterwards. refreshState relies on m_play
 * and m_fullScreen existing, while m_bottomPlay and m_volume exist only in the pointer style and
 * are skipped while null. The seek bar counts milliseconds, while the player takes and gives
 * seconds.
 */
#include "Screens/Lectures/VideoView.h"

#include "platform/ScreenAwake.h"
#include "platform/VideoPlayer.h"
#include "Screens/Lectures/LectureIcons.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The video area's controls: how they are laid out, what they and the keys do, and what they
// show of the player.

namespace {
constexpr int kButtonSize = 44;
constexpr int kMiddleButtonSize = 56;
constexpr int kIconSize = 26;
const QColor kDisc = QColor(0, 0, 0, 0x66);

// Formats whole seconds as m:ss, or as h:mm:ss from an hour on; fractions are dropped and negative
// times show as 0:00. For example, 3725.9 becomes 3725, which is 1 hour, 62 % 60 = 2 minutes and 5
// seconds, so "1:02:05"; 65 gives "1:05".
QString clock(double seconds)
{
    const int total = std::max(0, int(seconds));
    const int h = total / 3600;
    const int m = total / 60 % 60;
    const int s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// The name serves as object name, accessible name and tooltip. A radius of half the fixed size
// makes the background a circle: a dark translucent disc when onDisc is set, otherwise no
// background at all.
QToolButton* controlButton(LectureIcon icon, const QString& name, bool onDisc, int size)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setIcon(lectureIcon(icon, Qt::white, kIconSize));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFixedSize(size, size);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; border-radius: %1px; "
                       "background: %2; }")
            .arg(size / 2)
            .arg(onDisc ? kDisc.name(QColor::HexArgb) : QStringLiteral("transparent")));
    return button;
}
} // namespace

void VideoView::buildControls()
{
    const bool pointer = m_style == Style::Pointer;
    auto* column = new QVBoxLayout(m_controls);
    column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    // Clicking the gear does nothing until setSpeedAction has given it an action.
    m_gear = controlButton(LectureIcon::Gear, QStringLiteral("Playback speed"), false, kButtonSize);
    connect(m_gear, &QToolButton::clicked, this, [this] {
        if (m_openSpeedSheets)
            m_openSpeedSheets();
    });
    top->addStretch();
    top->addWidget(m_gear);
    column->addLayout(top);
    column->addStretch();

    auto* middle = new QHBoxLayout;
    middle->setSpacing(24);
    // Only the pointer style puts discs behind the two step buttons; the play button has one in
    // both styles.
    m_back = controlButton(LectureIcon::Back10, QStringLiteral("Back 10 seconds"), pointer,
                           kMiddleButtonSize);
    m_play = controlButton(LectureIcon::Play, QStringLiteral("Play"), true, kMiddleButtonSize);
    m_forward = controlButton(LectureIcon::Forward10, QStringLiteral("Forward 10 seconds"), pointer,
                              kMiddleButtonSize);
    connect(m_back, &QToolButton::clicked, this, &VideoView::stepBack);
    connect(m_play, &QToolButton::clicked, &m_player, &VideoPlayer::togglePause);
    connect(m_forward, &QToolButton::clicked, this, &VideoView::stepForward);
    middle->addStretch();
    middle->addWidget(m_back);
    middle->addWidget(m_play);
    middle->addWidget(m_forward);
    middle->addStretch();
    column->addLayout(middle);
    column->addStretch();

    m_seekBar = new QSlider(Qt::Horizontal);
    m_seekBar->setObjectName(QStringLiteral("seekBar"));
    m_seekBar->setAccessibleName(QStringLiteral("Position"));
    m_seekBar->setFocusPolicy(Qt::StrongFocus);
    // Values are milliseconds, so a page step moves 10 000 (10 s) and an arrow step 2 000 (2 s).
    m_seekBar->setPageStep(kStepSeconds * 1000);
    m_seekBar->setSingleStep(kArrowStepSeconds * 1000);
    // A drag of the handle seeks once, when it is let go, not on every move.
    connect(m_seekBar, &QSlider::sliderReleased, this,
            [this] { m_player.seek(m_seekBar->value() / 1000.0); });
    // Clicks on the track and the slider's keys come through here; SliderMove is the handle being
    // dragged, which seeks on release instead.
    connect(m_seekBar, &QSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove)
            return;
        // The slider has not taken its new value yet when the action is reported.
        QTimer::singleShot(0, this, [this] {
            if (!m_seekBar->isSliderDown())
                m_player.seek(m_seekBar->value() / 1000.0);
        });
    });
    column->addWidget(m_seekBar);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    // Only the pointer style gets a second play button and a mute button; in the touch style both
    // stay null, and refreshState allows for that.
    if (pointer) {
        m_bottomPlay = controlButton(LectureIcon::Play, QStringLiteral("Play"), false, kButtonSize);
        connect(m_bottomPlay, &QToolButton::clicked, &m_player, &VideoPlayer::togglePause);
        m_volume = controlButton(LectureIcon::Volume, QStringLiteral("Mute"), false, kButtonSize);
        connect(m_volume, &QToolButton::clicked, this, [this] {
            // Muting remembers the volume so that unmuting can return to it, or to 100 when none
            // was remembered.
            if (m_player.volume() > 0) {
                m_volumeBeforeMute = m_player.volume();
                m_player.setVolume(0);
            } else {
                m_player.setVolume(m_volumeBeforeMute > 0 ? m_volumeBeforeMute : 100);
            }
            refreshState();
        });
        bottom->addWidget(m_bottomPlay);
        bottom->addWidget(m_volume);
    }
    m_time = new QLabel;
    m_time->setObjectName(QStringLiteral("videoTime"));
    m_time->setStyleSheet(QStringLiteral("color: white;"));
    m_time->setFont(Theme::font(14));
    bottom->addWidget(m_time);
    bottom->addStretch();
    m_fullScreen =
        controlButton(LectureIcon::FullScreen, QStringLiteral("Full screen"), false, kButtonSize);
    connect(m_fullScreen, &QToolButton::clicked, this, &VideoView::toggleFullScreen);
    bottom->addWidget(m_fullScreen);
    column->addLayout(bottom);

    // Every widget in the layer reports to eventFilter, so focus on a control shows the controls
    // and a press on one keeps them in sight. This must come after all controls exist: a control
    // added later would not be watched.
    for (QWidget* control : m_controls->findChildren<QWidget*>())
        control->installEventFilter(this);
}

// A key that is taken returns true, even one that does nothing, so it goes no further; false
// leaves the key to the widgets around the view.
bool VideoView::handleKey(int key)
{
    switch (key) {
    case Qt::Key_MediaPlay:
        m_player.play();
        return true;
    case Qt::Key_MediaPause:
        m_player.pause();
        return true;
    case Qt::Key_MediaTogglePlayPause:
    case Qt::Key_Space:
        m_player.togglePause();
        return true;
    case Qt::Key_MediaNext:
    case Qt::Key_MediaPrevious:
        // The player holds one video: there is no next or previous one.
        return true;
    case Qt::Key_J:
        m_player.seekBy(-kStepSeconds);
        return true;
    case Qt::Key_I:
        m_player.seekBy(kStepSeconds);
        return true;
    case Qt::Key_Left:
        m_player.seekBy(-kArrowStepSeconds);
        return true;
    case Qt::Key_Right:
        m_player.seekBy(kArrowStepSeconds);
        return true;
    // changeVolume clamps to 0..100, so Up at 98 gives 100 and Down at 3 gives 0.
    case Qt::Key_Up:
        changeVolume(m_player.volume() + kVolumeStep);
        return true;
    case Qt::Key_Down:
        changeVolume(m_player.volume() - kVolumeStep);
        return true;
    case Qt::Key_F:
        toggleFullScreen();
        return true;
    case Qt::Key_Escape:
        // Outside full screen Escape is not taken, so the page around the view still gets it.
        if (!isFullScreen())
            return false;
        setFullScreen(false);
        return true;
    default:
        return false;
    }
}

void VideoView::refreshState()
{
    // When the player cannot run, the label covers the picture and the controls fade out;
    // showControls will not bring them back while that status lasts.
    const bool unavailable = m_player.status() == VideoPlayer::Status::Unavailable;
    m_unavailable->setVisible(unavailable);
    if (unavailable) {
        m_unavailable->raise();
        hideControls();
    }
    const bool playing = m_player.isPlaying();
    // The screen is held awake exactly while the video plays.
    m_awake->setHeld(playing);
    const LectureIcon icon = playing ? LectureIcon::Pause : LectureIcon::Play;
    const QString name = playing ? QStringLiteral("Pause") : QStringLiteral("Play");
    for (QToolButton* button : {m_play, m_bottomPlay}) {
        if (!button)
            continue;
        button->setIcon(lectureIcon(icon, Qt::white, kIconSize));
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
    if (m_volume) {
        const bool muted = m_player.volume() == 0;
        m_volume->setIcon(
            lectureIcon(muted ? LectureIcon::Muted : LectureIcon::Volume, Qt::white, kIconSize));
        m_volume->setAccessibleName(muted ? QStringLiteral("Unmute") : QStringLiteral("Mute"));
    }
    m_fullScreen->setIcon(
        lectureIcon(isFullScreen() ? LectureIcon::ExitFullScreen : LectureIcon::FullScreen,
                    Qt::white, kIconSize));
    m_fullScreen->setAccessibleName(isFullScreen() ? QStringLiteral("Leave full screen")
                                                   : QStringLiteral("Full screen"));
}

void VideoView::refreshPosition()
{
    const double duration = m_player.duration();
    m_time->setText(clock(m_player.position()) + QStringLiteral(" / ") + clock(duration));
    // The range is in milliseconds. For example, a duration of 90.5 s gives 0..90500, and a
    // duration of 0 gives the empty range 0..0.
    m_seekBar->setRange(0, int(duration * 1000));
    // While the student drags the handle, it keeps their value instead of jumping back to where
    // the video plays.
    if (!m_seekBar->isSliderDown())
        m_seekBar->setValue(int(m_player.position() * 1000));
}
