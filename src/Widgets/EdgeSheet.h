#pragma once

#include "Widgets/Page.h"

class EdgeSlide;

// A panel that slides in from one edge of the window over the page below, which stays in sight
// behind a dim layer. A tap on the dim layer or the back action closes it, and a finger that drags
// it back toward its edge moves it as a drawer moves; at a side edge, also a drag that begins on
// the dim layer. Its content is the caller's; the edge and the panel's bounds are the subclass's.
class EdgeSheet : public Page {
    Q_OBJECT
public:
    bool isOverlay() const override { return true; }

    QWidget* panel() const { return m_panel; }
    QWidget* content() const { return m_content; }
    // Slides out and leaves the navigation stack.
    void close();
    bool isClosing() const;
    // The panel is moving in or out.
    bool isSliding() const;

protected:
    EdgeSheet(QWidget* content, const QString& panelName, Qt::Edge edge, QWidget* parent);

    // Where the panel stands when it has moved `offset` pixels back towards its edge (0: fully in).
    virtual QRect panelGeometry(int offset) const = 0;
    // How far the panel moves to be out of sight.
    virtual int travel() const = 0;
    // Moves the panel by hand, `offset` pixels back towards its edge, as a finger or pointer
    // dragging it does.
    void dragTo(int offset);
    // Lets the panel go after a drag: past a third of its way out it slides out and closes,
    // otherwise it slides back in.
    void endDrag();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* m_content;
    QWidget* m_panel;
    EdgeSlide* m_slide;
    bool m_shown = false;
    bool m_pressedBeside = false;
};
