/*
 * Loads libmpv lazily: the first load() tries each candidate file under g_lock. It keeps the first
 * one that loads, has every function and shares the headers' major interface version. The outcome,
 * success or the joined failure text, is kept, so later calls give the same answer.
 * setLibraryNames can allow another try after a failure. The graphics-device probe uses its own
 * lock and patterns.
 */
#include "platform/VideoEngine.h"

#include "platform/Console.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

#include <clocale>
#include <memory>
#include <utility>

namespace VideoEngine {

namespace {
// Set by initialise(); never reset.
bool g_initialised = false;

QMutex g_lock;
std::unique_ptr<QLibrary> g_library;
std::unique_ptr<Api> g_api;
// True after the first attempt whether it succeeded or not.
bool g_tried = false;
QString g_failure;
QString g_file;

QStringList defaultNames()
{
#if defined(Q_OS_WIN)
    return {QStringLiteral("libmpv-2.dll"), QStringLiteral("mpv-2.dll"),
            QStringLiteral("mpv-1.dll")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("libmpv.2.dylib"), QStringLiteral("libmpv.dylib")};
#else
    return {QStringLiteral("libmpv.so.2"), QStringLiteral("libmpv.so.1"),
            QStringLiteral("libmpv.so")};
#endif
}

// Starts as the usual names for the system this is built for.
QStringList g_names = defaultNames();

// Apart from the library's lock: asking for a device must not wait while the library loads.
QMutex g_deviceLock;
QStringList g_devicePatterns = {QStringLiteral("/dev/dri/renderD*"),
                                QStringLiteral("/dev/dri/card*"),
                                QStringLiteral("/dev/nvidia[0-9]*")};

// Casts the untyped address to the function pointer type F. When the name is absent, records it in
// `missing`.
template <class F> bool resolve(QLibrary& library, F& function, const char* name, QString& missing)
{
    function = reinterpret_cast<F>(library.resolve(name));
    if (!function)
        missing = QString::fromLatin1(name);
    return function != nullptr;
}

// Every function, or false with the first one that is missing.
bool resolveAll(QLibrary& l, Api& a, QString& missing)
{
    // The && chain stops at the first missing function, so `missing` names only that one and the
    // Api is left partly filled.
    return resolve(l, a.client_api_version, "mpv_client_api_version", missing) &&
           resolve(l, a.error_string, "mpv_error_string", missing) &&
           resolve(l, a.free, "mpv_free", missing) && resolve(l, a.create, "mpv_create", missing) &&
           resolve(l, a.initialize, "mpv_initialize", missing) &&
           resolve(l, a.terminate_destroy, "mpv_terminate_destroy", missing) &&
           resolve(l, a.set_option_string, "mpv_set_option_string", missing) &&
           resolve(l, a.command, "mpv_command", missing) &&
           resolve(l, a.command_async, "mpv_command_async", missing) &&
           resolve(l, a.set_property_async, "mpv_set_property_async", missing) &&
           resolve(l, a.get_property, "mpv_get_property", missing) &&
           resolve(l, a.get_property_string, "mpv_get_property_string", missing) &&
           resolve(l, a.observe_property, "mpv_observe_property", missing) &&
           resolve(l, a.wait_event, "mpv_wait_event", missing) &&
           resolve(l, a.set_wakeup_callback, "mpv_set_wakeup_callback", missing) &&
           resolve(l, a.render_context_create, "mpv_render_context_create", missing) &&
           resolve(l, a.render_context_set_update_callback,
                   "mpv_render_context_set_update_callback", missing) &&
           resolve(l, a.render_context_update, "mpv_render_context_update", missing) &&
           resolve(l, a.render_context_render, "mpv_render_context_render", missing) &&
           resolve(l, a.render_context_free, "mpv_render_context_free", missing);
}

// The library files to try, in order: the one the environment names, then the usual names.
QStringList candidates()
{
    // libmpv's own variable, for a library installed outside the usual library path.
    const QString named = qEnvironmentVariable("LIBMPV_LIBRARY_PATH");
    if (named.isEmpty())
        return g_names;
    // For example, with the variable set to /opt/x/libmpv.so.2 on Linux, that file is tried first,
    // then libmpv.so.2, libmpv.so.1 and libmpv.so.
    return QStringList{named} + g_names;
}

void tryLoad()
{
    // Set first, so a failed attempt is not repeated on each load().
    g_tried = true;
    QStringList errors;
    for (const QString& name : candidates()) {
        auto library = std::make_unique<QLibrary>(name);
        // The engine's threads may outlive its last handle, so the library stays to the end.
        library->setLoadHints(QLibrary::PreventUnloadHint);
        if (!library->load()) {
            // Each failure is kept, so the final message tells why every candidate was passed
            // over.
            errors << library->errorString();
            continue;
        }
        auto api = std::make_unique<Api>();
        QString missing;
        if (!resolveAll(*library, *api, missing)) {
            errors << name + QStringLiteral(" lacks ") + missing;
            continue;
        }
        // The headers we were built with must describe the library we run with.
        if (api->client_api_version() >> 16 != MPV_CLIENT_API_VERSION >> 16) {
            // Only the major part, the upper 16 bits, must match: versions 0x20001 and 0x20003
            // both shift to 2 and are accepted.
            errors << name + QStringLiteral(" has another interface version");
            continue;
        }
        // The first candidate that passes every check wins; later names are not tried.
        g_file = name;
        g_library = std::move(library);
        g_api = std::move(api);
        return;
    }
    g_failure = errors.join(QStringLiteral("; "));
    // Written once per attempt; a new attempt after setLibraryNames writes again.
    Console::write(QStringLiteral("video engine unavailable: ") + g_failure);
}
} // namespace

bool initialise()
{
    if (g_initialised)
        return true;
    // Sets the C locale's numeric part for the whole process, not just for libmpv.
    std::setlocale(LC_NUMERIC, "C");
    g_initialised = true;
    return true;
}

bool isInitialised()
{
    return g_initialised;
}

const Api* load()
{
    QMutexLocker lock(&g_lock);
    if (!g_tried)
        tryLoad();
    // Null after a failed attempt until setLibraryNames allows a new one.
    return g_api.get();
}

bool isLoaded()
{
    QMutexLocker lock(&g_lock);
    return g_api != nullptr;
}

QString loadFailure()
{
    QMutexLocker lock(&g_lock);
    return g_failure;
}

QString loadedFile()
{
    QMutexLocker lock(&g_lock);
    return g_file;
}

QStringList libraryNames()
{
    QMutexLocker lock(&g_lock);
    return g_names;
}

void setLibraryNames(const QStringList& names)
{
    QMutexLocker lock(&g_lock);
    g_names = names;
    // A library that is loaded stays; a failed attempt may be made again with the new names.
    if (!g_api) {
        g_tried = false;
        g_failure.clear();
    }
}

bool hasGraphicsDevice()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    QMutexLocker lock(&g_deviceLock);
    // std::as_const keeps the range-for from detaching the shared Qt list.
    for (const QString& pattern : std::as_const(g_devicePatterns)) {
        // Splits a pattern into folder and file-name wildcard. For example, /dev/dri/renderD* is
        // looked for as renderD* in /dev/dri. QDir::System is needed because device nodes are not
        // regular files.
        const QFileInfo file(pattern);
        if (!QDir(file.path()).entryList({file.fileName()}, QDir::System | QDir::Files).isEmpty())
            return true;
    }
    return false;
#else
    // Other systems are assumed to have a device.
    return true;
#endif
}

QStringList setGraphicsDevicePatterns(const QStringList& patterns)
{
    QMutexLocker lock(&g_deviceLock);
    // Returns the patterns in use until now, so a test can put them back.
    return std::exchange(g_devicePatterns, patterns);
}

} // namespace VideoEngine
