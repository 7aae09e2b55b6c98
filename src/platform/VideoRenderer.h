#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

struct mpv_render_context;
class VideoPlayer;

// Draws a player's pictures with OpenGL, for a video view. The view makes it and hands in how to
// make its OpenGL context current; initialise() and render() run with that context current.
//
// While a renderer is attached and not yet initialised, its player holds back the opening of a
// video: the engine's picture output can only start once there is somewhere to draw.
class VideoRenderer : public QObject {
    Q_OBJECT
public:
    VideoRenderer(VideoPlayer& player, std::function<void()> makeCurrent,
                  std::function<void()> doneCurrent, QObject* parent = nullptr);
    // Releases the engine's drawing state, making the view's context current for it.
    ~VideoRenderer() override;

    // Ties the renderer to the running engine with the current OpenGL context. Does nothing while
    // the engine is not running yet: needsInitialising() tells when to call again.
    void initialise();
    // Initialised, or failed to initialise: either way the player no longer waits for it.
    bool isSettled() const { return m_context != nullptr || m_failed; }
    bool isDrawing() const { return m_context != nullptr; }

    // Draws the newest picture into `framebuffer`, `width` by `height` device pixels, scaled to
    // fit on black. Draws nothing before initialise().
    void render(quint32 framebuffer, int width, int height);
    // Lets go of the engine's drawing state; the engine turns the picture output off.
    void release();

Q_SIGNALS:
    // A new picture is ready to be drawn.
    void frameReady();
    // The engine has started: make the context current and call initialise().
    void needsInitialising();

private:
    friend class VideoPlayer;

    void onEngineChange();
    void onUpdate();

    QPointer<VideoPlayer> m_player;
    std::function<void()> m_makeCurrent;
    std::function<void()> m_doneCurrent;
    mpv_render_context* m_context = nullptr;
    bool m_failed = false;
};
