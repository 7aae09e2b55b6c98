/*
 * Runs the start-up chain once before the first window. run reads the app version and build number
 * into the session, identifyDevice fills the device id and, except on iOS and Windows, the push
 * token, lookUpAddress fills the public address, and finish starts the video engine and calls
 * showRoot. Each step begins the next only from its own end or callback, so a slow push service or
 * lookup delays the root but never reorders the steps.
 */
#include "StartUp.h"

#include "BuildSettings.h"
#include "platform/Console.h"
#include "platform/DeviceInfo.h"
#include "platform/IpLookup.h"
#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "Session/Session.h"

// Fixed at compile time by the Qt platform macros; a system none of them names gives Other.
OperatingSystem runningSystem()
{
#if defined(Q_OS_IOS)
    return OperatingSystem::iOS;
#elif defined(Q_OS_WIN)
    return OperatingSystem::Windows;
#elif defined(Q_OS_MACOS)
    return OperatingSystem::MacOS;
#elif defined(Q_OS_ANDROID)
    return OperatingSystem::Android;
#elif defined(Q_OS_LINUX)
    return OperatingSystem::Linux;
#else
    return OperatingSystem::Other;
#endif
}

bool isDesktopSystem(OperatingSystem system)
{
    return system == OperatingSystem::Windows || system == OperatingSystem::MacOS;
}

StartUp::Settings StartUp::buildSettings()
{
    return {QUrl(QString::fromUtf8(BuildSettings::ipLookupUrl)), BuildSettings::ipLookupTimeoutMs};
}

StartUp::StartUp(OperatingSystem system, Settings settings, QObject* parent)
    : QObject(parent), m_system(system), m_settings(std::move(settings))
{
}

// Kept for finish, which skips it when it is empty.
void StartUp::run(std::function<void()> showRoot)
{
    m_showRoot = std::move(showRoot);
    Session::appVersion = DeviceInfo::appVersion();
    Session::appBuildNumber = DeviceInfo::appBuildNumber();
    identifyDevice();
}

void StartUp::identifyDevice()
{
    // iOS, Windows and macOS have an id of their own; iOS and Windows start no push service.
    switch (m_system) {
    case OperatingSystem::iOS:
    case OperatingSystem::Windows:
        Session::deviceId = DeviceInfo::deviceId();
        lookUpAddress();
        return;
    case OperatingSystem::MacOS:
        Session::deviceId = DeviceInfo::deviceId();
        break;
    case OperatingSystem::Android:
    case OperatingSystem::Linux:
    case OperatingSystem::Other:
        Session::deviceId = DeviceInfo::deviceId();
        // Only these systems also record the device model as its name.
        Session::deviceName = DeviceInfo::model();
        break;
    }
    Platform::current().push().fetchToken([this](std::optional<QString> token) {
        // A missing token is sent as the text "null", not left empty.
        Session::deviceToken = token ? *token : QStringLiteral("null");
        lookUpAddress();
    });
}

void StartUp::lookUpAddress()
{
    IpLookup::lookup(Platform::current().fetcher(), m_settings.ipLookupUrl,
                     m_settings.ipLookupTimeoutMs, this, [this](const IpLookup::Result& result) {
                         // The address is a nicety for the back end: without it the client
                         // goes on with the value it had.
                         if (result.ok)
                             Session::deviceIp = result.ip;
                         else
                             Console::write(QStringLiteral("IP lookup failed: ") + result.failure);
                         // Runs after success and failure alike, so a failed lookup never stops
                         // start-up.
                         finish();
                     });
}

void StartUp::finish()
{
    // The video engine is ready before the root is shown.
    VideoEngine::initialise();
    if (m_showRoot)
        m_showRoot();
}
