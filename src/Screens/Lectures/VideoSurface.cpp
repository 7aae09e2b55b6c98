#include "Screens/Lectures/VideoSurface.h"

#include "platform/VideoPlayer.h"
#include "platform/VideoRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>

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
    : QWidget(parent), m_player(player), m_renderer(std::make_unique<VideoRenderer>(player))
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
    if (m_turned)
        m_player.setRotation(90);
}

void VideoSurface::setQuarterTurn(bool turned)
{
    if (turned == m_turned)
        return;
    m_turned = turned;
    // With OpenGL the engine turns the picture as it draws it; in memory this surface turns the
    // picture it paints (the engine's memory drawing cannot turn one).
    if (m_canvas)
        m_player.setRotation(turned ? 90 : 0);
    m_pictureOutdated = true;
    update();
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
    QSize size(qRound(width() * ratio), qRound(height() * ratio));
    if (m_turned)
        size.transpose();
    if (m_pictureOutdated || m_picture.size() != size) {
        m_renderer->render(m_picture, size);
        m_picture.setDevicePixelRatio(ratio);
        m_pictureOutdated = false;
        pictureDrawn();
    }
    if (m_turned) {
        painter.translate(width(), 0);
        painter.rotate(90);
    }
    painter.drawImage(QPoint(0, 0), m_picture);
}
