#pragma once

#include "Widgets/Page.h"

class QVariantAnimation;

// A panel that slides in from the right edge over the page below, which stays in sight behind a
// dim layer. A tap on the dim layer or the back action closes it. Its content is the caller's.
class SideSheet : public Page {
    Q_OBJECT
public:
    SideSheet(int panelWidth, QWidget* content, QWidget* parent = nullptr);

    bool isOverlay() const override { return true; }

    QWidget* panel() const { return m_panel; }
    int panelWidth() const { return m_width; }
    // Slides out and leaves the navigation stack.
    void close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void place(int offset);

    int m_width;
    QWidget* m_panel;
    QVariantAnimation* m_slide;
    bool m_closing = false;
    bool m_shown = false;
};
