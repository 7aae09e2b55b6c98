#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QOpenGLWidget;
class VideoPlayer;
class VideoRenderer;

// libmpv's pictures, scaled to fit on black. With a graphics processor they are drawn with OpenGL
// on a canvas that covers the surface; where OpenGL would run on the processor as well, they are
// converted in memory and painted as an image, which costs a fraction of that.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(VideoPlayer& player, QWidget* parent = nullptr);
    ~VideoSurface() override;

    // Whether the pictures are painted from memory rather than drawn with OpenGL. Chosen when the
    // surface is first shown or its player starts, whichever comes first: asking the OpenGL
    // driver loads it, which a page that is made and dropped unseen should not pay for.
    bool drawsInMemory() const { return m_pathChosen && m_canvas == nullptr; }
    // Pictures drawn since the surface was made; tests and benchmarks watch it.
    int framesDrawn() const { return m_framesDrawn; }

    // Draws the picture a quarter turn clockwise, its width along the surface's height: a phone
    // held on its side shows it upright.
    void setQuarterTurn(bool turned);
    bool isQuarterTurned() const { return m_turned; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class VideoCanvas;

    void choosePath();
    void initialiseRenderer();
    void pictureDrawn();

    VideoPlayer& m_player;
    std::unique_ptr<VideoRenderer> m_renderer;
    QOpenGLWidget* m_canvas = nullptr; // with OpenGL only
    QImage m_picture;                  // in memory only: the picture last drawn
    bool m_pictureOutdated = true;
    bool m_pathChosen = false;
    bool m_turned = false;
    int m_framesDrawn = 0;
};
