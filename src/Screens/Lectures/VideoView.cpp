#include "Screens/Lectures/VideoView.h"

#include "platform/VideoPlayer.h"
#include "platform/VideoRenderer.h"
#include "Screens/Lectures/LectureIcons.h"
#include "Widgets/Navigator.h"
#include "Widgets/Page.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kPointerFadeMs = 150;
constexpr int kTouchFadeMs = 300;
constexpr int kButtonSize = 44;
constexpr int kMiddleButtonSize = 56;
constexpr int kIconSize = 26;
const QColor kDisc = QColor(0, 0, 0, 0x66);
const QColor kShade = QColor(0, 0, 0, 0x40);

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
                       "background: %2; } QToolButton:focus { border: 2px "
                       "solid white; }")
            .arg(size / 2)
            .arg(onDisc ? kDisc.name(QColor::HexArgb) : QStringLiteral("transparent")));
    return button;
}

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

// The page that shows the video over the whole window while the view is in full screen.
class FullScreenVideoPage : public Page {
public:
    explicit FullScreenVideoPage(VideoView* view) : m_view(view)
    {
        setObjectName(QStringLiteral("fullScreenVideo"));
        Theme::fillBackground(this, Qt::black);
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
    }

    void adopt(QWidget* stage) { m_layout->addWidget(stage); }

protected:
    bool event(QEvent* event) override
    {
        // Escape leaves full screen here rather than acting as the window's back key.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_view) {
            m_view->setFullScreen(false);
            return true;
        }
        return Page::event(event);
    }

private:
    QPointer<VideoView> m_view;
    QVBoxLayout* m_layout;
};

// The OpenGL canvas of a surface. The surface keeps the pointer and the keys: the canvas lets
// every mouse event through to it.
class VideoCanvas : public QOpenGLWidget {
public:
    explicit VideoCanvas(VideoSurface& surface) : QOpenGLWidget(&surface), m_surface(surface)
    {
        setObjectName(QStringLiteral("videoCanvas"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void initializeGL() override
    {
        m_surface.initialiseRenderer();
        // The context goes in the base class's destructor, when this canvas's own members are
        // gone: the handler holds the surface, not the canvas.
        connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [surface = &m_surface] {
            if (surface->m_renderer)
                surface->m_renderer->release();
        });
    }

    void paintGL() override
    {
        VideoRenderer& renderer = *m_surface.m_renderer;
        if (!renderer.isDrawing()) {
            QOpenGLFunctions* gl = context()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        renderer.render(defaultFramebufferObject(), qRound(width() * ratio),
                        qRound(height() * ratio));
        m_surface.pictureDrawn();
    }

private:
    VideoSurface& m_surface;
};

VideoSurface::VideoSurface(VideoPlayer& player, QWidget* parent)
    : QWidget(parent), m_renderer(std::make_unique<VideoRenderer>(player))
{
    setObjectName(QStringLiteral("videoSurface"));
    // Every pixel is painted each time, by the picture or by black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_renderer.get(), &VideoRenderer::frameReady, this, [this] {
        if (m_canvas)
            return m_canvas->update();
        m_pictureOutdated = true;
        update();
    });
    connect(m_renderer.get(), &VideoRenderer::needsInitialising, this, [this] {
        choosePath();
        if (!m_canvas)
            return initialiseRenderer();
        // Before the canvas is first shown there is no context yet: initializeGL will do it.
        if (!m_canvas->isValid())
            return;
        m_canvas->makeCurrent();
        initialiseRenderer();
        m_canvas->doneCurrent();
    });
}

void VideoSurface::choosePath()
{
    if (m_pathChosen)
        return;
    m_pathChosen = true;
    if (VideoRenderer::preferredTarget() == VideoRenderer::Target::Memory)
        return initialiseRenderer();
    auto* canvas = new VideoCanvas(*this);
    m_canvas = canvas;
    m_renderer->useOpenGL([canvas] { canvas->makeCurrent(); }, [canvas] { canvas->doneCurrent(); });
    canvas->setGeometry(rect());
    canvas->show();
}

void VideoSurface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At first sight at the latest: a player that is already running gives no further sign.
    choosePath();
}

VideoSurface::~VideoSurface()
{
    // The engine lets go of its drawing state while the canvas's context still exists.
    m_renderer.reset();
    // The canvas goes while this surface is whole, so its context's last signal finds it so.
    delete m_canvas;
}

void VideoSurface::initialiseRenderer()
{
    m_renderer->initialise();
    if (m_canvas)
        m_canvas->update();
    else
        update();
}

void VideoSurface::pictureDrawn()
{
    ++m_framesDrawn;
    Q_EMIT frameDrawn();
}

void VideoSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_canvas)
        m_canvas->setGeometry(rect());
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    if (m_canvas)
        return;
    QPainter painter(this);
    if (!m_pathChosen || !m_renderer->isDrawing()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The picture is converted once per new frame or size; repaints for the controls over it
    // only paint it again.
    const qreal ratio = devicePixelRatioF();
    const QSize size(qRound(width() * ratio), qRound(height() * ratio));
    if (m_pictureOutdated || m_picture.size() != size) {
        m_renderer->render(m_picture, size);
        m_picture.setDevicePixelRatio(ratio);
        m_pictureOutdated = false;
        pictureDrawn();
    }
    painter.drawImage(QPoint(0, 0), m_picture);
}

VideoView::VideoView(VideoPlayer& player, Style style, QWidget* parent)
    : QWidget(parent), m_player(player), m_style(style), m_stage(new Stage),
      m_surface(new VideoSurface(player, m_stage)), m_controls(new ControlsLayer(m_stage)),
      m_opacity(new QGraphicsOpacityEffect(m_controls)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this)), m_hideTimer(new QTimer(this)),
      m_tapTimer(new QTimer(this)), m_unavailable(new QLabel(m_stage))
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

void VideoView::buildControls()
{
    const bool pointer = m_style == Style::Pointer;
    auto* column = new QVBoxLayout(m_controls);
    column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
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
    m_seekBar->setPageStep(kStepSeconds * 1000);
    m_seekBar->setSingleStep(kArrowStepSeconds * 1000);
    connect(m_seekBar, &QSlider::sliderReleased, this,
            [this] { m_player.seek(m_seekBar->value() / 1000.0); });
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
    if (pointer) {
        m_bottomPlay = controlButton(LectureIcon::Play, QStringLiteral("Play"), false, kButtonSize);
        connect(m_bottomPlay, &QToolButton::clicked, &m_player, &VideoPlayer::togglePause);
        m_volume = controlButton(LectureIcon::Volume, QStringLiteral("Mute"), false, kButtonSize);
        connect(m_volume, &QToolButton::clicked, this, [this] {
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

    for (QWidget* control : m_controls->findChildren<QWidget*>())
        control->installEventFilter(this);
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
    case Qt::Key_Up:
        m_player.setVolume(m_player.volume() + kVolumeStep);
        return true;
    case Qt::Key_Down:
        m_player.setVolume(m_player.volume() - kVolumeStep);
        return true;
    case Qt::Key_F:
        toggleFullScreen();
        return true;
    case Qt::Key_Escape:
        if (!isFullScreen())
            return false;
        setFullScreen(false);
        return true;
    default:
        return false;
    }
}

bool VideoView::eventFilter(QObject* watched, QEvent* event)
{
    const bool pointer = m_style == Style::Pointer;
    const bool onVideo = watched == m_stage || watched == m_surface || watched == m_controls;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (m_controls->isAncestorOf(qobject_cast<QWidget*>(watched)))
            showControls();
        break;
    case QEvent::MouseMove:
        if (pointer)
            showControls();
        else
            touched();
        break;
    case QEvent::MouseButtonPress:
        if (onVideo)
            m_stage->setFocus(Qt::MouseFocusReason);
        touched();
        break;
    case QEvent::MouseButtonRelease:
        if (onVideo && !pointer && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_tapTimer->start();
        break;
    case QEvent::MouseButtonDblClick: {
        if (!onVideo)
            break;
        if (pointer) {
            toggleFullScreen();
            return true;
        }
        // Two taps: while the controls are hidden, a step back or forward by the side tapped.
        const bool wasHidden = !m_controlsWanted;
        m_tapTimer->stop();
        if (wasHidden) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int x = int(mouse->position().x());
            const int width = static_cast<QWidget*>(watched)->width();
            m_player.seekBy(x < width / 2 ? -kStepSeconds : kStepSeconds);
        }
        return true;
    }
    case QEvent::Wheel:
        if (pointer && onVideo) {
            const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
            if (steps != 0)
                m_player.setVolume(m_player.volume() + steps * kVolumeStep);
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
        if (pointer && watched == m_stage) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Escape || isFullScreen()) {
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (pointer && watched == m_stage && handleKey(static_cast<QKeyEvent*>(event)->key())) {
            showControls();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoView::refreshState()
{
    const bool unavailable = m_player.status() == VideoPlayer::Status::Unavailable;
    m_unavailable->setVisible(unavailable);
    if (unavailable) {
        m_unavailable->raise();
        hideControls();
    }
    const bool playing = m_player.isPlaying();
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
    m_seekBar->setRange(0, int(duration * 1000));
    if (!m_seekBar->isSliderDown())
        m_seekBar->setValue(int(m_player.position() * 1000));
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
