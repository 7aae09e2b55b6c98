#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QObject;

// Asks the public IP-lookup service for this device's address. Every failure (no answer, a
// status other than 200, no "ip" text in the reply, the time-out) comes back as a failure, so
// start-up can ignore it and go on.
namespace IpLookup {

struct Result {
    bool ok = false;
    QString ip;
    QString failure;
};

void lookup(QNetworkAccessManager& network, const QUrl& address, int timeoutMs,
            const QObject* context, std::function<void(const Result&)> done);

} // namespace IpLookup
