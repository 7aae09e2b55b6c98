#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>

struct mpv_render_context;
class VideoPlayer;

// Draws a player's pictures for a video view, with OpenGL or into a picture in memory.
//
// OpenGL is the way on a machine with a graphics processor. Where OpenGL itself is drawn by the
// processor (a software driver), libmpv's shaders and the window's composition through OpenGL
// both run there, and scaling and converting the picture in memory costs a fraction of that:
// preferredTarget() tells which one this machine should use.
//
// With OpenGL, the view hands in how to make its context current; initialise() and render() run
// with that context current. In memory, no context is needed.
//
// While a renderer is attached and not yet initialised, its player holds back the opening of a
// video: the engine's picture output can only start once there is somewhere to draw.
class VideoRenderer : public QObject {
    Q_OBJECT
public:
    enum class Target { OpenGL, Memory };

    // OpenGL, unless this machine's OpenGL is drawn in software or cannot be had at all. Asks the
    // driver on the first call (which loads it) and keeps the answer for the process; a machine
    // without a graphics device draws in memory without asking.
    static Target preferredTarget();
    // Makes preferredTarget() give `target` for the views made after, or, with nothing, this
    // machine's own answer again: tests draw both ways on one machine.
    static void setPreferredTarget(std::optional<Target> target);
    // Whether an OpenGL renderer name (GL_RENDERER) is that of a software driver.
    static bool isSoftwareRenderer(const QByteArray& name);

    // A renderer into memory, until useOpenGL() says otherwise.
    explicit VideoRenderer(VideoPlayer& player, QObject* parent = nullptr);
    // Releases the engine's drawing state (with OpenGL, making the view's context current for it).
    ~VideoRenderer() override;

    Target target() const { return m_target; }
    // Draws with OpenGL from now on. Only before initialise().
    void useOpenGL(std::function<void()> makeCurrent, std::function<void()> doneCurrent);

    // Ties the renderer to the running engine (with OpenGL, with the current context). Does
    // nothing while the engine is not running yet: needsInitialising() tells when to call again.
    void initialise();
    // Initialised, or failed to initialise: either way the player no longer waits for it.
    bool isSettled() const { return m_context != nullptr || m_failed; }
    bool isDrawing() const { return m_context != nullptr; }

    // OpenGL: draws the newest picture into `framebuffer`, `width` by `height` device pixels,
    // scaled to fit on black. Draws nothing before initialise().
    void render(quint32 framebuffer, int width, int height);
    // Memory: draws the newest picture into `picture`, made `size` device pixels large first if
    // it is not, scaled to fit on black. Leaves it alone before initialise().
    void render(QImage& picture, QSize size);
    // Lets go of the engine's drawing state; the engine turns the picture output off.
    void release();

Q_SIGNALS:
    // A new picture is ready to be drawn.
    void frameReady();
    // The engine has started: call initialise() (with OpenGL, with the context current).
    void needsInitialising();

private:
    friend class VideoPlayer;

    void onEngineChange();
    void onUpdate();

    QPointer<VideoPlayer> m_player;
    Target m_target = Target::Memory;
    std::function<void()> m_makeCurrent;
    std::function<void()> m_doneCurrent;
    mpv_render_context* m_context = nullptr;
    bool m_failed = false;
};
