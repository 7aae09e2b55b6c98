/*
 * Gives a VideoPlayer's engine somewhere to draw, either an OpenGL framebuffer supplied by a view
 * or a QImage in memory. The player attaches the renderer on construction and signals state
 * changes; once the engine runs, needsInitialising() prompts the view to call initialise(), which
 * creates libmpv's render context and tells the player it may go on. libmpv's update callback is
 * bounced onto this thread, where onUpdate() emits frameReady() for the view to call render().
 * release() frees the context and lets the player remember which video track the engine drops with
 * it.
 */
#include "platform/VideoRenderer.h"

#include "platform/Console.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"

#include <mpv/render_gl.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSysInfo>

#include <cstdlib>

namespace {
// libmpv converts and scales fastest into lines that start on this boundary.
constexpr int kLineAlignment = 64;

// libmpv resolves OpenGL functions through whichever context is current at that moment; with none
// current every lookup yields null. The first argument is the null init context passed in
// initialise().
void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

VideoRenderer::Target probeTarget()
{
    // Without a graphics device OpenGL can only be drawn in software: asking the driver would load
    // it (and its compiler) only to be told so.
    if (!VideoEngine::hasGraphicsDevice())
        return VideoRenderer::Target::Memory;
    // A throwaway context and offscreen surface exist only to read GL_RENDERER; any failure on the
    // way falls back to memory.
    QOpenGLContext context;
    if (!context.create())
        return VideoRenderer::Target::Memory;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return VideoRenderer::Target::Memory;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // A driver that gives no name is treated as software.
    const bool software = !name || VideoRenderer::isSoftwareRenderer(QByteArray(name));
    context.doneCurrent();
    return software ? VideoRenderer::Target::Memory : VideoRenderer::Target::OpenGL;
}

// An image whose lines start on kLineAlignment, in the byte order libmpv is asked for.
QImage alignedPicture(QSize size)
{
    // Rounds the row size up to a multiple of 64, e.g. width 100 gives 400 bytes, (400 + 63) / 64
    // * 64 = 448.
    const qsizetype stride =
        (qsizetype(size.width()) * 4 + kLineAlignment - 1) / kLineAlignment * kLineAlignment;
    // aligned_alloc needs the size to be a multiple of the alignment, which the stride guarantees;
    // the QImage owns the buffer and frees it with std::free.
    void* bits = std::aligned_alloc(kLineAlignment, size_t(stride) * size_t(size.height()));
    if (!bits)
        return {};
    return QImage(static_cast<uchar*>(bits), size.width(), size.height(), stride,
                  QImage::Format_RGB32, std::free, bits);
}
} // namespace

namespace {
std::optional<VideoRenderer::Target> g_chosenTarget;
}

VideoRenderer::Target VideoRenderer::preferredTarget()
{
    if (g_chosenTarget)
        return *g_chosenTarget;
    // The probe runs once per process; an override set by setPreferredTarget() is checked first
    // and leaves the probed answer intact.
    static const Target machineTarget = probeTarget();
    return machineTarget;
}

void VideoRenderer::setPreferredTarget(std::optional<Target> target)
{
    g_chosenTarget = target;
}

bool VideoRenderer::isSoftwareRenderer(const QByteArray& name)
{
    // Case-insensitive substring match, so "llvmpipe (LLVM 15.0, 256 bits)" counts as software.
    const QByteArray lower = name.toLower();
    for (const char* driver :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"}) {
        if (lower.contains(driver))
            return true;
    }
    return false;
}

VideoRenderer::VideoRenderer(VideoPlayer& player, QObject* parent)
    : QObject(parent), m_player(&player)
{
    // Attaching releases any renderer the player had before.
    player.attachRenderer(this);
    connect(&player, &VideoPlayer::stateChanged, this, &VideoRenderer::onEngineChange);
}

void VideoRenderer::useOpenGL(std::function<void()> makeCurrent, std::function<void()> doneCurrent)
{
    Q_ASSERT(!m_context);
    m_target = Target::OpenGL;
    m_makeCurrent = std::move(makeCurrent);
    m_doneCurrent = std::move(doneCurrent);
}

VideoRenderer::~VideoRenderer()
{
    release();
    if (m_player)
        m_player->detachRenderer(this);
}

void VideoRenderer::onEngineChange()
{
    // Once settled, the renderer no longer reacts, so needsInitialising() is not emitted again.
    if (!m_player || isSettled())
        return;
    if (m_player->status() == VideoPlayer::Status::Running)
        Q_EMIT needsInitialising();
    else if (m_player->status() == VideoPlayer::Status::Unavailable)
        m_failed = true;
}

void VideoRenderer::initialise()
{
    // The player's handle stays null until its engine has started.
    if (!m_player || isSettled() || !m_player->m_mpv)
        return;
    mpv_opengl_init_params gl{procAddress, nullptr};
    const bool openGL = m_target == Target::OpenGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE,
         const_cast<char*>(openGL ? MPV_RENDER_API_TYPE_OPENGL : MPV_RENDER_API_TYPE_SW)},
        {openGL ? MPV_RENDER_PARAM_OPENGL_INIT_PARAMS : MPV_RENDER_PARAM_INVALID, &gl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const VideoEngine::Api* api = VideoEngine::load();
    if (api->render_context_create(&m_context, m_player->m_mpv, params) < 0) {
        m_context = nullptr;
        // Failing still settles the renderer, so the player stops holding back the opening of a
        // video.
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
    // Called on success and failure alike: the player restores a dropped video track and pumps
    // requests it held back.
    m_player->rendererReady();
}

void VideoRenderer::onUpdate()
{
    if (!m_context)
        return;
    // Only a new frame is announced; other update flags are ignored.
    if (VideoEngine::load()->render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME)
        Q_EMIT frameReady();
}

void VideoRenderer::render(quint32 framebuffer, int width, int height)
{
    if (!m_context || m_target != Target::OpenGL)
        return;
    mpv_opengl_fbo fbo{int(framebuffer), width, height, 0};
    // Asks libmpv to draw the picture flipped vertically.
    int flip = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flip},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    VideoEngine::load()->render_context_render(m_context, params);
}

void VideoRenderer::render(QImage& picture, QSize size)
{
    if (!m_context || m_target != Target::Memory || size.isEmpty())
        return;
    // The image is reused across frames and reallocated only when its size, format or row
    // alignment no longer fit.
    if (picture.size() != size || picture.format() != QImage::Format_RGB32 ||
        picture.bytesPerLine() % kLineAlignment != 0)
        picture = alignedPicture(size);
    if (picture.isNull())
        return;
    int surface[2] = {size.width(), size.height()};
    // Byte for byte the layout of QImage::Format_RGB32 (0xffRRGGBB in a 32-bit word), but for
    // the fourth byte, which libmpv leaves 0: the picture is only painted onto opaque windows,
    // which ignore it, and setting it would cost a pass over every picture.
    const char* format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "bgr0" : "0rgb";
    size_t stride = size_t(picture.bytesPerLine());
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, surface},
        {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>(format)},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, picture.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    VideoEngine::load()->render_context_render(m_context, params);
}

void VideoRenderer::release()
{
    if (!m_context)
        return;
    const VideoEngine::Api* api = VideoEngine::load();
    // The player is told before the context goes, while its current video track can still be
    // recorded for restoring.
    if (m_player)
        m_player->drawingReleased();
    // With OpenGL, freeing needs the view's context current; in memory both callbacks are empty.
    if (m_makeCurrent)
        m_makeCurrent();
    // The callback is cleared first so libmpv posts no more updates to this object.
    api->render_context_set_update_callback(m_context, nullptr, nullptr);
    api->render_context_free(m_context);
    if (m_doneCurrent)
        m_doneCurrent();
    m_context = nullptr;
    // Clearing m_failed makes the renderer unsettled again, so it can be initialised anew and the
    // player waits for it.
    m_failed = false;
}
