#pragma once

#include "platform/HttpTransport.h"
#include "platform/LinkOpener.h"
#include "platform/PreferenceStore.h"
#include "platform/ProtectedStore.h"
#include "platform/PushMessages.h"
#include "platform/WebFetcher.h"

#include <memory>

class QNetworkAccessManager;

// The adapters to what the system gives us, one of each per process. Made once after the
// application object; tests swap single adapters for ones on temporary folders or for fakes.
class Platform {
public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& current();

    HttpTransport& http() { return *m_http; }
    WebFetcher& fetcher() { return *m_fetcher; }
    PreferenceStore& preferences() { return *m_preferences; }
    ProtectedStore& secrets() { return *m_secrets; }
    LinkOpener& links() { return *m_links; }
    PushTokenSource& push() { return *m_push; }

    // Closes the connections both network accesses keep open for their next calls, which they
    // would otherwise close by themselves once idle for a while (two minutes): the next call
    // opens one anew. Does nothing, and says false, while a back-end call or a fetch is on its
    // way, whose connection would go with them.
    bool closeIdleConnections();

    void setPreferences(std::unique_ptr<PreferenceStore> store)
    {
        m_preferences = std::move(store);
    }
    void setSecrets(std::unique_ptr<ProtectedStore> store) { m_secrets = std::move(store); }
    void setLinks(std::unique_ptr<LinkOpener> opener) { m_links = std::move(opener); }
    void setPush(std::unique_ptr<PushTokenSource> push) { m_push = std::move(push); }

private:
    // The transport and the fetcher have a network access each: connections of their own, so
    // that pictures and documents never hold one a back-end call waits for.
    std::unique_ptr<QNetworkAccessManager> m_backEnd;
    std::unique_ptr<QNetworkAccessManager> m_web;
    std::unique_ptr<HttpTransport> m_http;
    std::unique_ptr<WebFetcher> m_fetcher;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<ProtectedStore> m_secrets;
    std::unique_ptr<LinkOpener> m_links;
    std::unique_ptr<PushTokenSource> m_push;
};
