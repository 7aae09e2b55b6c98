#pragma once

class QWidget;

// A part of a page that shows the sheets and dialogs pushed over the page in place of the
// navigator, as large as the part is (a picture drawn turned round shows its sheets turned with
// it). See Page::overlayFrame.
class OverlayFrame {
public:
    // Shows `widget`, which has no parent, over what the frame shows already, as large as the
    // frame, while it is not hidden. The frame owns it until it gives it back.
    virtual void add(QWidget* widget) = 0;
    // Gives `widget` back: it is no longer shown in the frame, and has no parent.
    virtual void giveBack(QWidget* widget) = 0;

protected:
    ~OverlayFrame() = default;
};
