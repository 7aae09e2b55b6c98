#include "platform/VideoRenderer.h"

#include "platform/Console.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"

#include <mpv/render_gl.h>

#include <QOpenGLContext>

namespace {
void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}
} // namespace

VideoRenderer::VideoRenderer(VideoPlayer& player, std::function<void()> makeCurrent,
                             std::function<void()> doneCurrent, QObject* parent)
    : QObject(parent), m_player(&player), m_makeCurrent(std::move(makeCurrent)),
      m_doneCurrent(std::move(doneCurrent))
{
    player.attachRenderer(this);
    connect(&player, &VideoPlayer::stateChanged, this, &VideoRenderer::onEngineChange);
}

VideoRenderer::~VideoRenderer()
{
    release();
    if (m_player)
        m_player->detachRenderer(this);
}

void VideoRenderer::onEngineChange()
{
    if (!m_player || isSettled())
        return;
    if (m_player->status() == VideoPlayer::Status::Running)
        Q_EMIT needsInitialising();
    else if (m_player->status() == VideoPlayer::Status::Unavailable)
        m_failed = true;
}

void VideoRenderer::initialise()
{
    if (!m_player || isSettled() || !m_player->m_mpv)
        return;
    mpv_opengl_init_params gl{procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const VideoEngine::Api* api = VideoEngine::load();
    if (api->render_context_create(&m_context, m_player->m_mpv, params) < 0) {
        m_context = nullptr;
        m_failed = true;
        Console::write(QStringLiteral("video pictures cannot be drawn here"));
    } else {
        // libmpv calls from its own threads; the picture is drawn on ours.
        api->render_context_set_update_callback(
            m_context,
            [](void* self) {
                QMetaObject::invokeMethod(static_cast<VideoRenderer*>(self),
                                          &VideoRenderer::onUpdate, Qt::QueuedConnection);
            },
            this);
    }
    m_player->rendererReady();
}

void VideoRenderer::onUpdate()
{
    if (!m_context)
        return;
    if (VideoEngine::load()->render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME)
        Q_EMIT frameReady();
}

void VideoRenderer::render(quint32 framebuffer, int width, int height)
{
    if (!m_context)
        return;
    mpv_opengl_fbo fbo{int(framebuffer), width, height, 0};
    int flip = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flip},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    VideoEngine::load()->render_context_render(m_context, params);
}

void VideoRenderer::release()
{
    if (!m_context)
        return;
    const VideoEngine::Api* api = VideoEngine::load();
    m_makeCurrent();
    api->render_context_set_update_callback(m_context, nullptr, nullptr);
    api->render_context_free(m_context);
    m_doneCurrent();
    m_context = nullptr;
    m_failed = false;
}
