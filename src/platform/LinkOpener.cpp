#include "platform/LinkOpener.h"

#include "platform/Console.h"

#include <QDesktopServices>

bool LinkOpener::launch(const QString& address, Source source)
{
    Console::write(address);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool allowed =
        url.isValid() && (web || (source == Source::Setting && (scheme == QLatin1String("mailto") ||
                                                                scheme == QLatin1String("tel"))));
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
