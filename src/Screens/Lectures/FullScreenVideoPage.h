#pragma once

#include "Widgets/Page.h"

#include <QPointer>

class QVBoxLayout;
class VideoView;

// The page that shows the video over the whole window while the view is in full screen. Escape
// leaves full screen rather than acting as the window's back key, unless a sheet lies over the
// page. The sheets opened over it stand as the controls do: turned with them while they are.
class FullScreenVideoPage : public Page {
    Q_OBJECT
public:
    explicit FullScreenVideoPage(VideoView* view);

    // Takes the view's stage, the picture with its controls.
    void adopt(QWidget* stage);

    OverlayFrame* overlayFrame() const override;

protected:
    bool event(QEvent* event) override;

private:
    QPointer<VideoView> m_view;
    QVBoxLayout* m_layout;
};
