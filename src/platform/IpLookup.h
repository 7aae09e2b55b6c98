#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;
class WebFetcher;

// Asks the public IP-lookup service for this device's address. Every failure (no answer, a
// status other than 200, no "ip" text in the reply, the time-out) comes back as a failure, so
// start-up can ignore it and go on.
namespace IpLookup {

struct Result {
    bool ok = false;
    QString ip;
    QString failure;
};

// `timeoutMs` bounds the whole lookup, not only a silence: a reply that keeps trickling in must
// not hold start-up back either.
void lookup(WebFetcher& fetcher, const QUrl& address, int timeoutMs, const QObject* context,
            std::function<void(const Result&)> done);

} // namespace IpLookup
