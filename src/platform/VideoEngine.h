#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <QString>
#include <QStringList>

// The video engine, libmpv. Start-up only prepares the process for it: the library, with the
// hundreds of libraries it pulls in, is loaded the first time a video is opened, so a run in which
// no lecture plays never pays for it. The client is not linked against libmpv; it resolves the
// functions below from the library file at run time.
namespace VideoEngine {

// Prepares the process for libmpv (it reads numbers with the C locale and refuses to start
// otherwise). Loads nothing.
bool initialise();
bool isInitialised();

// The functions of libmpv that the client calls.
struct Api {
    decltype(&mpv_client_api_version) client_api_version;
    decltype(&mpv_error_string) error_string;
    decltype(&mpv_free) free;
    decltype(&mpv_create) create;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) terminate_destroy;
    decltype(&mpv_set_option_string) set_option_string;
    decltype(&mpv_command) command;
    decltype(&mpv_command_async) command_async;
    decltype(&mpv_set_property_async) set_property_async;
    decltype(&mpv_get_property) get_property;
    decltype(&mpv_get_property_string) get_property_string;
    decltype(&mpv_observe_property) observe_property;
    decltype(&mpv_wait_event) wait_event;
    decltype(&mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&mpv_render_context_create) render_context_create;
    decltype(&mpv_render_context_set_update_callback) render_context_set_update_callback;
    decltype(&mpv_render_context_update) render_context_update;
    decltype(&mpv_render_context_render) render_context_render;
    decltype(&mpv_render_context_free) render_context_free;
};

// Loads libmpv on the first call and resolves its functions; later calls give the same answer.
// Safe from any thread. Null when the library cannot be loaded or lacks a function; the reason is
// in loadFailure() and was written to the console once.
const Api* load();
bool isLoaded();
QString loadFailure();

// The library file that was loaded, as it was named; empty until a load succeeds.
QString loadedFile();

// The library file names tried in order, the usual names of libmpv on each system. A file named
// by the environment variable LIBMPV_LIBRARY_PATH, when it is set, is tried before them. Tests
// point them at a missing file before the first load to see the client go on without video.
QStringList libraryNames();
void setLibraryNames(const QStringList& names);

// Whether the machine has a graphics device that could decode or draw video. Without one (no
// device files on Linux: a virtual machine, a remote or virtual display), OpenGL and hardware
// decoding can only run on the processor; asking for them loads a software OpenGL driver of some
// fifty megabytes for nothing. Other systems are taken to have one.
bool hasGraphicsDevice();
// Points the device files looked for on Linux (wildcards allowed in the file name) elsewhere, for
// tests; gives the ones looked for until then.
QStringList setGraphicsDevicePatterns(const QStringList& patterns);

} // namespace VideoEngine
