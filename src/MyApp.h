#pragma once

#include "StartUp.h"
#include "Widgets/Page.h"

#include <QWidget>

#include <functional>

class ConstentSplashScreen;
class Navigator;
class QApplication;
class QVBoxLayout;

// The application root: the one window, titled "Zentrova Student", holding the navigation stack.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);

    Navigator& navigator() { return *m_navigator; }

    // Pushes the first page: the splash screen, centred on a plain page.
    void showFirstPage(OperatingSystem system = runningSystem());

    // Where the first window opens on a screen whose available area (without panels and docks)
    // is `available`: 1280x800 in its middle when that fits with room for the window's frame,
    // otherwise the whole area, maximised, so that nothing of the window (the snack bars along
    // its bottom) lies off the screen.
    struct FirstWindow {
        QRect geometry;
        bool maximized = false;
    };
    static FirstWindow firstWindow(const QRect& available);
    // Shows the window as firstWindow() says for its screen, or for the given available area.
    void showFirstWindow();
    void showFirstWindow(const QRect& available);

private:
    Navigator* m_navigator;
};

// The plain first page that centres the splash screen. On Windows and macOS the splash keeps a
// margin of the window width divided by 4.3 on every side.
class SplashHostPage : public Page {
    Q_OBJECT
public:
    static constexpr double kMarginDivisor = 4.3;

    SplashHostPage(ConstentSplashScreen* splash, bool withMargin, QWidget* parent = nullptr);

    ConstentSplashScreen* splash() const { return m_splash; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ConstentSplashScreen* m_splash;
    QVBoxLayout* m_layout;
    bool m_withMargin;
};

// The client from start-up to the end of the event loop: the theme, the platform adapters, the
// start-up steps, then the shared state objects and the root window with its first page.
// `shown` runs right after the root window is shown (the start-up benchmark watches it).
int runClient(QApplication& app, const StartUp::Settings& settings = StartUp::buildSettings(),
              const std::function<void(MyApp&)>& shown = {});
