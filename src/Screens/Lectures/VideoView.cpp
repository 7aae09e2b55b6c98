#include "Screens/Lectures/VideoView.h"

#include "platform/ScreenAwake.h"
#include "platform/ScreenBrightness.h"
#include "platform/VideoPlayer.h"
#include "Screens/Lectures/FullScreenVideoPage.h"
#include "Screens/Lectures/QuarterTurn.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"
#include "Widgets/TouchScroll.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
constexpr int kPointerFadeMs = 150;
constexpr int kTouchFadeMs = 300;
const QColor kShade = QColor(0, 0, 0, 0x40);

// The layer of the controls: a light shade over the picture so that white controls read on any
// frame.
class ControlsLayer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kShade);
    }
};

// The stage holds the picture and its controls; it keeps both the size of itself, and tells the
// view when its shape changes.
class Stage : public QWidget {
public:
    explicit Stage(std::function<void()> resized) : m_resized(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        for (QObject* child : children()) {
            if (auto* w = qobject_cast<QWidget*>(child))
                w->setGeometry(rect());
        }
        m_resized();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
    }

private:
    std::function<void()> m_resized;
};
} // namespace

VideoView::VideoView(VideoPlayer& player, Style style, QWidget* parent)
    : QWidget(parent), m_player(player), m_style(style),
      m_stage(new Stage([this] { followShape(); })), m_surface(new VideoSurface(player, m_stage)),
      m_controls(new ControlsLayer(m_stage)), m_opacity(new QGraphicsOpacityEffect(m_controls)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this)),
      m_hideTimer([this] { hideTimedOut(); }), m_tapTimer([this] { tapTimedOut(); }),
      m_unavailable(new QLabel(m_stage)),
      m_awake(new ScreenAwake(QStringLiteral("Zentrova Student"),
                              QStringLiteral("Playing a lecture video"), this))
{
    if (m_style == Style::Touch)
        m_brightness = new ScreenBrightness(this);
    setObjectName(QStringLiteral("videoView"));
    // Drags on the video are its gestures: the page around it does not scroll under them.
    TouchScroll::keepOwnDrags(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stage);

    m_stage->setObjectName(QStringLiteral("videoStage"));
    m_stage->setFocusPolicy(Qt::StrongFocus);
    m_stage->setAccessibleName(QStringLiteral("Lecture video"));
    for (QWidget* w : {m_stage, static_cast<QWidget*>(m_surface), m_controls}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    m_surface->setFocusProxy(m_stage);
    setFocusProxy(m_stage);

    m_unavailable->setObjectName(QStringLiteral("videoUnavailable"));
    m_unavailable->setText(QStringLiteral("Video playback is not available on this computer."));
    m_unavailable->setAlignment(Qt::AlignCenter);
    m_unavailable->setStyleSheet(QStringLiteral("color: white; background: black;"));
    m_unavailable->setFont(Theme::font(16));
    m_unavailable->hide();

    buildControls();
    m_controls->setGraphicsEffect(m_opacity);
    m_fade->setDuration(m_style == Style::Pointer ? kPointerFadeMs : kTouchFadeMs);
    connect(m_opacity, &QGraphicsOpacityEffect::opacityChanged, this, [this](qreal opacity) {
        if (m_turn)
            m_turn->setOpacity(m_controls, opacity);
    });
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        if (!m_controlsWanted)
            m_controls->hide();
    });
    // The controls are hidden when the video area is first shown.
    m_opacity->setOpacity(0);
    m_controls->hide();

    connect(&m_player, &VideoPlayer::stateChanged, this, &VideoView::refreshState);
    connect(&m_player, &VideoPlayer::positionChanged, this, &VideoView::refreshPosition);
    connect(&m_player, &VideoPlayer::durationChanged, this, &VideoView::refreshPosition);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &VideoView::followApplicationState);
    refreshState();
    refreshPosition();
}

VideoView::~VideoView()
{
    if (!m_fullScreenPage)
        return;
    m_turnPad = nullptr;
    m_turn = nullptr;
    delete m_stage;
    // When the whole window goes (the client closes in full screen) the navigator is going
    // already, and takes the full-screen page with it.
    auto* navigator = qobject_cast<Navigator*>(m_fullScreenPage->parentWidget());
    if (!navigator)
        return;
    disconnect(navigator, nullptr, this, nullptr);
    navigator->popIfTop(m_fullScreenPage);
    window()->setWindowState(m_windowStateBefore);
}

void VideoView::setSpeedAction(std::function<void()> openSpeedSheets)
{
    m_openSpeedSheets = std::move(openSpeedSheets);
}

void VideoView::setClock(TickClock& clock)
{
    m_hideTimer.setClock(clock);
    m_tapTimer.setClock(clock);
}

void VideoView::hideTimedOut()
{
    // A control with the keyboard focus keeps them in sight.
    if (m_controls->isAncestorOf(QApplication::focusWidget()))
        return m_hideTimer.start(kHideAfterMs);
    hideControls();
}

void VideoView::tapTimedOut()
{
    m_tapTimer.stop();
    // A lone click of the pointer style does nothing.
    if (m_style == Style::Touch)
        tapped();
}

bool VideoView::controlsShown() const
{
    return m_controlsWanted;
}

void VideoView::showControls()
{
    if (m_player.status() == VideoPlayer::Status::Unavailable)
        return;
    m_hideTimer.start(kHideAfterMs);
    if (m_controlsWanted)
        return;
    m_controlsWanted = true;
    m_controls->show();
    m_controls->raise();
    fadeTo(1);
}

void VideoView::hideControls()
{
    m_hideTimer.stop();
    if (!m_controlsWanted)
        return;
    m_controlsWanted = false;
    fadeTo(0);
}

void VideoView::fadeTo(double opacity)
{
    m_fade->stop();
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void VideoView::tapped()
{
    if (controlsShown())
        hideControls();
    else
        showControls();
}

void VideoView::touched()
{
    if (m_controlsWanted)
        m_hideTimer.start(kHideAfterMs);
}

void VideoView::stepBack()
{
    touched();
    m_player.seekBy(-kStepSeconds);
}

void VideoView::stepForward()
{
    touched();
    m_player.seekBy(kStepSeconds);
}

void VideoView::setFullScreen(bool on)
{
    if (on == isFullScreen())
        return;
    Navigator& navigator = Navigator::current();
    if (!on) {
        navigator.popIfTop(m_fullScreenPage);
        return;
    }
    auto* page = new FullScreenVideoPage(this);
    m_fullScreenPage = page;
    page->adopt(m_stage);
    m_windowStateBefore = window()->windowState();
    navigator.push(page);
    m_stage->setFocus();
    window()->setWindowState(m_windowStateBefore | Qt::WindowFullScreen);
    connect(&navigator, &Navigator::stackChanged, this, [this] {
        if (m_fullScreenPage && !Navigator::current().pages().contains(m_fullScreenPage))
            returnStage();
    });
    followShape();
    refreshState();
}

void VideoView::followShape()
{
    // A phone turned on its side shows a window wider than high: the video is drawn upright
    // then, and turned while the window stands upright.
    const bool turn =
        m_style == Style::Touch && isFullScreen() && m_stage->height() > m_stage->width();
    if (turn == isQuarterTurned())
        return;
    const bool controlsInSight = !m_controls->isHidden();
    if (turn) {
        m_turn = new QuarterTurn(m_stage);
        m_turnPad = m_turn->pad();
        m_turnPad->setMouseTracking(true);
        m_turnPad->installEventFilter(this);
        m_controls->setParent(nullptr);
        m_turn->add(m_controls);
        m_turn->setGeometry(m_stage->rect());
        m_turn->show();
        // The turned controls fade with their layer.
        m_opacity->setEnabled(false);
        m_turn->setOpacity(m_controls, m_opacity->opacity());
    } else {
        m_turn->giveBack(m_controls);
        m_controls->setParent(m_stage);
        m_controls->setGeometry(m_stage->rect());
        m_opacity->setEnabled(true);
        m_turnPad = nullptr;
        // Sheets open over the full screen stand upright again before their frame goes.
        QuarterTurn* gone = std::exchange(m_turn, nullptr);
        Navigator::current().reframeOverlays();
        // The tap on the turned button that left full screen is still on its way through the
        // layer.
        gone->hide();
        gone->deleteLater();
    }
    m_controls->setVisible(controlsInSight);
    m_unavailable->raise();
    m_surface->setQuarterTurn(turn);
    // Sheets open over the full screen turn with it.
    if (turn)
        Navigator::current().reframeOverlays();
}

void VideoView::followApplicationState(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        if (std::exchange(m_pausedWhileAway, false))
            m_player.play();
        return;
    }
    if (m_player.isPlaying()) {
        m_pausedWhileAway = true;
        m_player.pause();
    }
}

void VideoView::returnStage()
{
    disconnect(&Navigator::current(), &Navigator::stackChanged, this, nullptr);
    m_fullScreenPage = nullptr;
    layout()->addWidget(m_stage);
    m_stage->show();
    window()->setWindowState(m_windowStateBefore);
    m_stage->setFocus();
    followShape();
    refreshState();
}
