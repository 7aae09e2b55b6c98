#include "platform/WebFetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {
int costInKiB(const QImage& image)
{
    return int(qMax<qsizetype>(1, image.sizeInBytes() / 1024));
}
} // namespace

WebFetcher::WebFetcher(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_network(network), m_pictures(kPictureCacheKiB)
{
}

WebFetcher::~WebFetcher() = default;

bool WebFetcher::isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == QLatin1String("http") ||
            address.scheme() == QLatin1String("https"));
}

void WebFetcher::fetch(const QUrl& address, const Options& options, const QObject* context,
                       Done done)
{
    QPointer<const QObject> guard(context);
    const bool guarded = context != nullptr;
    run(address, options, [guard, guarded, done = std::move(done)](const FetchResult& result) {
        if (done && (!guarded || guard))
            done(result);
    });
}

void WebFetcher::fetchPicture(const QUrl& address, const QObject* context, PictureDone done)
{
    Waiter waiter{QPointer<const QObject>(context), context != nullptr, std::move(done)};
    if (const QImage* cached = m_pictures.object(address)) {
        QMetaObject::invokeMethod(
            this,
            [waiter, picture = *cached] {
                if (waiter.done && (!waiter.guarded || waiter.context))
                    waiter.done(picture);
            },
            Qt::QueuedConnection);
        return;
    }
    auto pending = m_waiting.find(address);
    if (pending != m_waiting.end()) {
        pending->append(std::move(waiter));
        return;
    }
    m_waiting.insert(address, {std::move(waiter)});
    Options options;
    options.maxBytes = kMaxPictureBytes;
    run(address, options,
        [this, address](const FetchResult& result) { pictureArrived(address, result); });
}

std::optional<QImage> WebFetcher::cachedPicture(const QUrl& address) const
{
    if (const QImage* cached = m_pictures.object(address))
        return *cached;
    return std::nullopt;
}

void WebFetcher::pictureArrived(const QUrl& address, const FetchResult& result)
{
    const QImage picture = result.ok ? QImage::fromData(result.bytes) : QImage();
    if (!picture.isNull())
        m_pictures.insert(address, new QImage(picture), costInKiB(picture));
    const QList<Waiter> waiters = m_waiting.take(address);
    for (const Waiter& waiter : waiters) {
        if (waiter.done && (!waiter.guarded || waiter.context))
            waiter.done(picture);
    }
}

void WebFetcher::run(const QUrl& address, const Options& options,
                     std::function<void(const FetchResult&)> finished)
{
    if (!isWebAddress(address)) {
        FetchResult refused;
        refused.error = QStringLiteral("not a web address: ") + address.toString();
        QMetaObject::invokeMethod(
            this, [refused, finished = std::move(finished)] { finished(refused); },
            Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* reply = m_network.get(request);

    // The first reason to stop wins; the abort then finishes the reply with it.
    auto reason = std::make_shared<QString>();
    auto stop = [reply, reason](const QString& why) {
        if (reason->isEmpty())
            *reason = why;
        reply->abort();
    };
    const qint64 cap = options.maxBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [stop, cap](qint64 received, qint64 total) {
                if (received > cap || total > cap)
                    stop(QStringLiteral("larger than %1 bytes").arg(cap));
            });
    // A redirect may move within the scheme only: from https to http would drop the encryption,
    // and from http to https would let a plain answer pick where the secure request goes.
    connect(reply, &QNetworkReply::redirected, reply,
            [reply, stop, scheme = address.scheme()](const QUrl& to) {
                if (to.scheme() == scheme)
                    Q_EMIT reply->redirectAllowed();
                else
                    stop(QStringLiteral("redirected to another scheme: ") + to.toString());
            });
    if (options.timeoutMs > 0) {
        QTimer::singleShot(options.timeoutMs, reply, [stop, ms = options.timeoutMs] {
            stop(QStringLiteral("no complete answer within %1 ms").arg(ms));
        });
    }
    connect(reply, &QNetworkReply::finished, this, [reply, reason, finished = std::move(finished)] {
        reply->deleteLater();
        FetchResult result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : 0;
        if (!reason->isEmpty())
            result.error = *reason;
        else if (reply->error() != QNetworkReply::NoError &&
                 (result.status == 0 || result.status == 200))
            // No answer, or an answer cut off before its end.
            result.error = reply->errorString();
        else if (result.status != 200)
            result.error = QStringLiteral("answered status %1").arg(result.status);
        else {
            result.ok = true;
            result.bytes = reply->readAll();
        }
        finished(result);
    });
}
