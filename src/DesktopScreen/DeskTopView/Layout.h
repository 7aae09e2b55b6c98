#pragma once

#include "Widgets/Page.h"

#include <typeindex>

class LogoBar;
class MenueScreen;
class QHBoxLayout;

// The desktop frame of a signed-in student: the logo bar across the top, the side menu down the
// left edge and one content page beside it, chosen by the navigation state. The frame rebuilds on
// every change of that state and on every resize.
class LayoutScreen : public Page {
    Q_OBJECT
public:
    // The side menu shows only on windows wider than this.
    static constexpr int kMenuBreakpoint = 680;

    LayoutScreen();

    LogoBar* logoBar() const { return m_bar; }
    MenueScreen* menu() const { return m_menu; }
    QWidget* divider() const { return m_divider; }
    QWidget* gap() const { return m_gap; }
    Page* content() const { return m_content; }

    // The signed-in frame is left through its menu or a page pushed over it, never by the back
    // key: that would uncover what lies beneath it (the login page, an earlier frame).
    bool canPop() override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void showContent();

    LogoBar* m_bar;
    MenueScreen* m_menu;
    QWidget* m_divider;
    QWidget* m_gap;
    QHBoxLayout* m_body;
    Page* m_content = nullptr;
    std::type_index m_contentType;
};
