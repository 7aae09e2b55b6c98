/*
 * Runs one lookup through WebFetcher under a time-out and turns its reply into a Result: a fetch
 * failure passes its error text on, and a JSON object with an "ip" string gives ok and that
 * address.
 */
#include "platform/IpLookup.h"

#include "platform/WebFetcher.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace IpLookup {

void lookup(WebFetcher& fetcher, const QUrl& address, int timeoutMs, const QObject* context,
            std::function<void(const Result&)> done)
{
    WebFetcher::Options options;
    options.timeoutMs = timeoutMs;
    fetcher.fetch(address, options, context, [done = std::move(done)](const FetchResult& reply) {
        Result result;
        if (!reply.ok) {
            result.failure = reply.error;
        } else {
            // A body that is not a JSON object reads as an empty object, so "ip" is undefined and
            // goes to the failure branch.
            const QJsonValue ip = QJsonDocument::fromJson(reply.bytes).object().value("ip");
            if (ip.isString()) {
                result.ok = true;
                result.ip = ip.toString();
            } else {
                result.failure = QStringLiteral("IP lookup reply has no \"ip\" text");
            }
        }
        done(result);
    });
}

} // namespace IpLookup
