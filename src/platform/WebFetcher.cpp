#include "platform/WebFetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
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
    const auto failed = m_failed.constFind(address);
    if (failed != m_failed.cend() && failed->hasExpired())
        m_failed.erase(failed);
    const QImage* cached = m_pictures.object(address);
    if (cached || m_failed.contains(address)) {
        QMetaObject::invokeMethod(
            this,
            [waiter, picture = cached ? *cached : QImage()] {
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
    else
        m_failed.insert(address, QDeadlineTimer(kFailureMemoryMs));
    const QList<Waiter> waiters = m_waiting.take(address);
    for (const Waiter& waiter : waiters) {
        if (waiter.done && (!waiter.guarded || waiter.context))
            waiter.done(picture);
    }
}

void WebFetcher::run(const QUrl& address, const Options& options,
                     std::function<void(const FetchResult&)> finished)
{
    ++m_fetchesInFlight;
    finished = [this, handOn = std::move(finished)](const FetchResult& result) {
        handOn(result);
        --m_fetchesInFlight;
    };
    if (!isWebAddress(address)) {
        FetchResult refused;
        refused.error = QStringLiteral("not a web address: ") + address.toString();
        QMetaObject::invokeMethod(
            this, [refused, finished = std::move(finished)] { finished(refused); },
            Qt::QueuedConnection);
        return;
    }

    auto fetch = std::make_shared<Run>();
    fetch->scheme = address.scheme();
    fetch->options = options;
    fetch->finished = std::move(finished);
    if (options.timeoutMs > 0)
        fetch->deadline.setRemainingTime(options.timeoutMs);
    get(fetch, address);
}

void WebFetcher::get(const std::shared_ptr<Run>& fetch, const QUrl& address)
{
    // Redirects are followed here, one request each: the network layer's own following asks
    // for an address that redirects to itself several times per step and past its limit.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_network.get(request);

    // The first reason to stop wins; the abort then finishes the reply with it.
    auto reason = std::make_shared<QString>();
    auto stop = [reply, reason](const QString& why) {
        if (reason->isEmpty())
            *reason = why;
        reply->abort();
    };
    const qint64 cap = fetch->options.maxBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [stop, cap](qint64 received, qint64 total) {
                if (received > cap || total > cap)
                    stop(QStringLiteral("larger than %1 bytes").arg(cap));
            });
    if (fetch->options.timeoutMs > 0) {
        QTimer::singleShot(std::max<qint64>(0, fetch->deadline.remainingTime()), reply,
                           [stop, ms = fetch->options.timeoutMs] {
                               stop(QStringLiteral("no complete answer within %1 ms").arg(ms));
                           });
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply, reason, fetch, address] {
        reply->deleteLater();
        FetchResult result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : 0;
        const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (!reason->isEmpty()) {
            result.error = *reason;
        } else if (target.isValid() && result.status >= 300 && result.status < 400) {
            // A redirect may move within the scheme only: from https to http would drop the
            // encryption, and from http to https would let a plain answer pick where the secure
            // request goes.
            const QUrl to = address.resolved(target.toUrl());
            if (to.scheme() != fetch->scheme || !isWebAddress(to))
                result.error = QStringLiteral("redirected to another scheme: ") + to.toString();
            else if (++fetch->redirects > kMaxRedirects)
                result.error = QStringLiteral("more than %1 redirects").arg(kMaxRedirects);
            else
                return get(fetch, to);
        } else if (reply->error() != QNetworkReply::NoError &&
                   (result.status == 0 || result.status == 200)) {
            // No answer, or an answer cut off before its end.
            result.error = reply->errorString();
        } else if (result.status != 200) {
            result.error = QStringLiteral("answered status %1").arg(result.status);
        } else {
            result.ok = true;
            result.bytes = reply->readAll();
        }
        fetch->finished(result);
    });
}
