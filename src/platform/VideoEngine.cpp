#include "platform/VideoEngine.h"

#include "platform/Console.h"

#include <mpv/client.h>

#include <clocale>

namespace VideoEngine {

namespace {
bool g_initialised = false;
}

bool initialise()
{
    if (g_initialised)
        return true;
    // libmpv parses numbers with the C locale and refuses to create a player otherwise.
    std::setlocale(LC_NUMERIC, "C");
    const unsigned long version = mpv_client_api_version();
    if (version < MPV_MAKE_VERSION(1, 0)) {
        Console::write(QStringLiteral("video engine unavailable"));
        return false;
    }
    g_initialised = true;
    return true;
}

bool isInitialised()
{
    return g_initialised;
}

} // namespace VideoEngine
