#pragma once

#include "Widgets/Page.h"

class AppBar;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The look of the desktop account pages: a white form panel, as wide as the window below 900 and
// half as wide from 900 on, with the side picture at its right only when the window is wider
// than 900, as high as the window or the panel, whichever is higher. The panel holds the logo, the
// heading, a rule, the page's title and then its form; the whole page scrolls vertically.
class DesktopAccountPage : public Page {
    Q_OBJECT
public:
    static constexpr int kHalfWidthFrom = 900;
    static constexpr int kWideMarginAbove = 850;

    int panelWidth() const;
    bool showsPicture() const;
    int formMargin() const;

protected:
    // A margin of -1 follows the window: 30 when it is wider than 850, 10 otherwise.
    DesktopAccountPage(const QString& heading, const QString& title, int fixedMargin = -1,
                       QWidget* parent = nullptr);

    QVBoxLayout* form() const { return m_form; }
    // A bar with a back arrow in place of the gap above the logo, for a page whose other ways on
    // all lead forward.
    AppBar* addBackBar();
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The side picture, made for its present size while the page is in sight.
    void fitPicture();

    QScrollArea* m_scroll;
    QWidget* m_panel;
    QVBoxLayout* m_panelLayout;
    QVBoxLayout* m_form;
    QLabel* m_picture;
    int m_fixedMargin;
};
