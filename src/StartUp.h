#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The systems the client tells apart. Linux and every other system not named here identify
// themselves the way Android does; "Other" shows the desktop look, and Linux the look that suits
// its screen (a Linux phone takes the phone look).
enum class OperatingSystem { iOS, Windows, MacOS, Android, Linux, Other };

OperatingSystem runningSystem();

// Windows and macOS surround the splash screen with a margin and show the desktop look.
bool isDesktopSystem(OperatingSystem system);

// The steps that run once before the first window: package and device information, the push
// token, the public address and the video engine, each finished before the next begins. The
// last step (registering the shared state objects and showing the root) is the caller's.
class StartUp : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QUrl ipLookupUrl;
        int ipLookupTimeoutMs = 0;
    };

    static Settings buildSettings();

    explicit StartUp(OperatingSystem system, Settings settings = buildSettings(),
                     QObject* parent = nullptr);

    // Runs the steps in order and then `showRoot`.
    void run(std::function<void()> showRoot);

private:
    void identifyDevice();
    void lookUpAddress();
    void finish();

    OperatingSystem m_system;
    Settings m_settings;
    std::function<void()> m_showRoot;
};
