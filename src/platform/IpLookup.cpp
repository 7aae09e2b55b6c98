#include "platform/IpLookup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace IpLookup {

void lookup(QNetworkAccessManager& network, const QUrl& address, int timeoutMs,
            const QObject* context, std::function<void(const Result&)> done)
{
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    // A bound on the whole lookup, not only on a silence: a reply that keeps trickling in must not
    // hold start-up back either.
    QTimer::singleShot(timeoutMs, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)]() {
        reply->deleteLater();
        Result result;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError && (status == 0 || status == 200)) {
            // No answer, or an answer cut off before its end.
            result.failure = reply->errorString();
        } else if (status != 200) {
            result.failure = QStringLiteral("IP lookup answered status %1").arg(status);
        } else {
            const QJsonValue ip = QJsonDocument::fromJson(reply->readAll()).object().value("ip");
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
