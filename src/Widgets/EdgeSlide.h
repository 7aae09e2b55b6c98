#pragma once

#include <QObject>

#include <functional>

class QVariantAnimation;

// How a panel that lies along one edge of the window (a sheet, a drawer) moves: it slides in, is
// dragged back toward its edge by hand, slides back in when let go near where it was, and slides
// out when let go past a third of its way out or when closed. Where it stands is an offset: the
// pixels it has moved back toward its edge, 0 when fully in.
class EdgeSlide : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 200;

    // `placePanel` puts the panel at an offset; `travel` tells how far it moves to be out of
    // sight.
    EdgeSlide(std::function<void(int)> placePanel, std::function<int()> travel, QObject* parent);

    // Slides in from out of sight.
    void slideIn();
    // Slides out; `closed` follows once it is out of sight. Nothing moves it after that.
    void slideOut();
    // Follows a drag: `offset` pixels back toward the edge, within its travel.
    void dragTo(int offset);
    // Lets go after a drag: past a third of its travel it slides out, otherwise back in.
    void endDrag();
    // Puts the panel where it stands now, as at a change of the window's size.
    void settle();

    bool isClosing() const { return m_closing; }
    bool isSliding() const;
    int offset() const { return m_offset; }

Q_SIGNALS:
    void closed();

private:
    void slideTo(int offset);
    void place(int offset);

    std::function<void(int)> m_place;
    std::function<int()> m_travel;
    QVariantAnimation* m_slide;
    int m_offset = 0;
    bool m_closing = false;
};
