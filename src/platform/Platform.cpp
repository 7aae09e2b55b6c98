/*
 * Builds each adapter once and records the instance in a process-wide pointer that current() hands
 * out. The transport and the fetcher get separate network managers, declared first so that both
 * exist before they are used. closeIdleConnections drops cached connections only when neither has
 * a request outstanding.
 */
#include "platform/Platform.h"

#include "BuildSettings.h"

#include <QNetworkAccessManager>

namespace {
Platform* g_current = nullptr;
}

Platform::Platform()
    : m_backEnd(std::make_unique<QNetworkAccessManager>()),
      m_web(std::make_unique<QNetworkAccessManager>()),
      m_http(std::make_unique<HttpTransport>(*m_backEnd,
                                             QString::fromUtf8(BuildSettings::apiBaseUrl))),
      m_fetcher(std::make_unique<WebFetcher>(*m_web)),
      m_preferences(std::make_unique<PreferenceStore>()),
      m_secrets(std::make_unique<KeychainStore>(QString::fromUtf8(BuildSettings::keychainService))),
      m_links(std::make_unique<SystemLinkOpener>()), m_push(std::make_unique<NoPushService>())
{
    // A second live Platform trips this in debug builds.
    Q_ASSERT(!g_current);
    g_current = this;
}

Platform::~Platform()
{
    g_current = nullptr;
}

bool Platform::closeIdleConnections()
{
    if (m_http->callsInFlight() > 0 || m_fetcher->fetchesInFlight() > 0)
        return false;
    m_backEnd->clearConnectionCache();
    m_web->clearConnectionCache();
    return true;
}

Platform& Platform::current()
{
    Q_ASSERT(g_current);
    return *g_current;
}
