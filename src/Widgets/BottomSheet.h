#pragma once

#include "Widgets/Page.h"

class QVariantAnimation;

// A panel that slides up from the bottom edge over the page below, which stays in sight behind a
// dim layer. A tap on the dim layer or the back action closes it. Its content is the caller's.
// The panel is as high as its content asks, up to a share of the window (a list inside it then
// scrolls), and as wide as the window up to a limit.
class BottomSheet : public Page {
    Q_OBJECT
public:
    // Material's bounds for a sheet that is not made to scroll its content itself.
    static constexpr double kStandardHeightShare = 9.0 / 16.0;
    static constexpr int kMaxWidth = 640;

    explicit BottomSheet(QWidget* content, double maxHeightShare = kStandardHeightShare,
                         QWidget* parent = nullptr);

    bool isOverlay() const override { return true; }

    QWidget* panel() const { return m_panel; }
    // Slides down and leaves the navigation stack.
    void close();
    bool isClosing() const { return m_closing; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int panelHeight() const;
    void place(int offset);

    QWidget* m_content;
    QWidget* m_panel;
    double m_maxShare;
    QVariantAnimation* m_slide;
    bool m_closing = false;
    bool m_shown = false;
};
