#include "Screens/Lectures/VideoView.h"

#include "platform/ScreenAwake.h"
#include "platform/VideoPlayer.h"
#include "Screens/Lectures/FullScreenVideoPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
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

// The stage holds the picture and its controls; it keeps both the size of itself.
class Stage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        for (QObject* child : children()) {
            if (auto* w = qobject_cast<QWidget*>(child))
                w->setGeometry(rect());
        }
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
    }
};
} // namespace

VideoView::VideoView(VideoPlayer& player, Style style, QWidget* parent)
    : QWidget(parent), m_player(player), m_style(style), m_stage(new Stage),
      m_surface(new VideoSurface(player, m_stage)), m_controls(new ControlsLayer(m_stage)),
      m_opacity(new QGraphicsOpacityEffect(m_controls)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this)), m_hideTimer(new QTimer(this)),
      m_tapTimer(new QTimer(this)), m_unavailable(new QLabel(m_stage)),
      m_awake(new ScreenAwake(QStringLiteral("Zentrova Student"),
                              QStringLiteral("Playing a lecture video"), this))
{
    setObjectName(QStringLiteral("videoView"));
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
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        if (!m_controlsWanted)
            m_controls->hide();
    });
    // The controls are hidden when the video area is first shown.
    m_opacity->setOpacity(0);
    m_controls->hide();

    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kHideAfterMs);
    connect(m_hideTimer, &QTimer::timeout, this, [this] {
        // A control with the keyboard focus keeps them in sight.
        if (m_controls->isAncestorOf(QApplication::focusWidget()))
            return m_hideTimer->start();
        hideControls();
    });
    m_tapTimer->setSingleShot(true);
    m_tapTimer->setInterval(kDoubleClickMs);
    connect(m_tapTimer, &QTimer::timeout, this, [this] {
        if (controlsShown())
            hideControls();
        else
            showControls();
    });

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
    if (m_fullScreenPage) {
        disconnect(&Navigator::current(), nullptr, this, nullptr);
        delete m_stage;
        Page* page = m_fullScreenPage;
        if (Navigator::current().pages().contains(page))
            Navigator::current().popIfTop(page);
        window()->setWindowState(m_windowStateBefore);
    }
}

void VideoView::setSpeedAction(std::function<void()> openSpeedSheets)
{
    m_openSpeedSheets = std::move(openSpeedSheets);
}

bool VideoView::controlsShown() const
{
    return m_controlsWanted;
}

void VideoView::showControls()
{
    if (m_player.status() == VideoPlayer::Status::Unavailable)
        return;
    m_hideTimer->start();
    if (m_controlsWanted)
        return;
    m_controlsWanted = true;
    m_controls->show();
    m_controls->raise();
    fadeTo(1);
}

void VideoView::hideControls()
{
    m_hideTimer->stop();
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

void VideoView::touched()
{
    if (m_controlsWanted)
        m_hideTimer->start();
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
    refreshState();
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
    refreshState();
}
