#include "platform/LinkOpener.h"

#include "platform/Console.h"
#include "platform/WebFetcher.h"

#include <QDesktopServices>

bool LinkOpener::launch(const QString& address, Source source)
{
    Console::write(address);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A web address names its host, as the fetcher requires too: "http:relative" or
    // "https:///etc/passwd" would leave the system to guess what is meant.
    const bool allowed =
        url.isValid() && (WebFetcher::isWebAddress(url) ||
                          (source == Source::Setting &&
                           (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel"))));
    if (!allowed || !open(url)) {
        Console::write(QStringLiteral("Could not launch ") + address);
        return false;
    }
    return true;
}

bool SystemLinkOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
