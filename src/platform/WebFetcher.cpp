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
    run(
        address, options, false, [guard, guarded] { return !guarded || guard; },
        [guard, guarded, done = std::move(done)](const FetchResult& result) {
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
    run(
        address, options, true, [this, address] { return pictureWanted(address); },
        [this, address](const FetchResult& result) { pictureArrived(address, result); });
}

std::optional<QImage> WebFetcher::cachedPicture(const QUrl& address) const
{
    if (const QImage* cached = m_pictures.object(address))
        return *cached;
    return std::nullopt;
}

bool WebFetcher::pictureWanted(const QUrl& address) const
{
    const QList<Waiter> waiters = m_waiting.value(address);
    return std::any_of(waiters.cbegin(), waiters.cend(),
                       [](const Waiter& w) { return !w.guarded || w.context; });
}

void WebFetcher::pictureArrived(const QUrl& address, const FetchResult& result)
{
    const QImage picture = result.ok ? QImage::fromData(result.bytes) : QImage();
    // A failure nobody waited for any more (a picture dropped before its turn) is not one to
    // remember.
    if (!picture.isNull())
        m_pictures.insert(address, new QImage(picture), costInKiB(picture));
    else if (pictureWanted(address))
        m_failed.insert(address, QDeadlineTimer(kFailureMemoryMs));
    const QList<Waiter> waiters = m_waiting.take(address);
    for (const Waiter& waiter : waiters) {
        if (waiter.done && (!waiter.guarded || waiter.context))
            waiter.done(picture);
    }
}

void WebFetcher::run(const QUrl& address, const Options& options, bool picture,
                     std::function<bool()> wanted, std::function<void(const FetchResult&)> finished)
{
    ++m_fetchesInFlight;
    auto fetch = std::make_shared<Run>();
    fetch->address = address;
    fetch->scheme = address.scheme();
    fetch->options = options;
    fetch->picture = picture;
    fetch->wanted = std::move(wanted);
    fetch->finished = std::move(finished);
    if (!isWebAddress(address)) {
        FetchResult refused;
        refused.error = QStringLiteral("not a web address: ") + address.toString();
        QMetaObject::invokeMethod(
            this, [this, fetch, refused] { end(fetch, refused); }, Qt::QueuedConnection);
        return;
    }
    if (options.timeoutMs > 0) {
        std::weak_ptr<Run> later = fetch;
        QTimer::singleShot(options.timeoutMs, this, [this, later, ms = options.timeoutMs] {
            if (const auto fetch = later.lock())
                stop(fetch, QStringLiteral("no complete answer within %1 ms").arg(ms));
        });
    }
    (picture ? m_waitingPictures : m_waitingFiles).enqueue(fetch);
    startWaiting();
}

void WebFetcher::startWaiting()
{
    while (m_running < kMaxRunning) {
        std::shared_ptr<Run> next;
        if (!m_waitingFiles.isEmpty())
            next = m_waitingFiles.dequeue();
        else if (!m_waitingPictures.isEmpty() && m_picturesRunning < kMaxPicturesRunning)
            next = m_waitingPictures.dequeue();
        else
            return;
        if (!next->wanted()) {
            // Nobody is left to be handed the result, so it can end inside any call.
            FetchResult dropped;
            dropped.error = QStringLiteral("no longer asked for");
            finish(next, dropped);
            continue;
        }
        next->running = true;
        ++m_running;
        if (next->picture)
            ++m_picturesRunning;
        get(next, next->address);
    }
}

void WebFetcher::stop(const std::shared_ptr<Run>& fetch, const QString& why)
{
    if (fetch->ended)
        return;
    if (fetch->stopped.isEmpty())
        fetch->stopped = why;
    if (fetch->running) {
        // The abort finishes the reply, which ends the fetch with the reason.
        if (fetch->reply)
            fetch->reply->abort();
        return;
    }
    m_waitingFiles.removeOne(fetch);
    m_waitingPictures.removeOne(fetch);
    FetchResult result;
    result.error = why;
    end(fetch, result);
}

void WebFetcher::end(const std::shared_ptr<Run>& fetch, const FetchResult& result)
{
    if (fetch->ended)
        return;
    finish(fetch, result);
    startWaiting();
}

void WebFetcher::finish(const std::shared_ptr<Run>& fetch, const FetchResult& result)
{
    fetch->ended = true;
    if (fetch->running) {
        fetch->running = false;
        --m_running;
        if (fetch->picture)
            --m_picturesRunning;
    }
    fetch->finished(result);
    --m_fetchesInFlight;
}

void WebFetcher::get(const std::shared_ptr<Run>& fetch, const QUrl& address)
{
    // Redirects are followed here, one request each: the network layer's own following asks
    // for an address that redirects to itself several times per step and past its limit.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_network.get(request);
    fetch->reply = reply;

    const qint64 cap = fetch->options.maxBytes;
    std::weak_ptr<Run> later = fetch;
    // The stall timer starts again whenever something arrives. When it runs out, what arrived
    // meanwhile but waits behind it on the event loop (after a long layout, say) still counts:
    // the fetch stops only if nothing has come once that has been handed on.
    auto* stall = new QTimer(reply);
    stall->setSingleShot(true);
    auto arrivals = std::make_shared<quint64>(0);
    auto arrived = [stall, arrivals] {
        ++*arrivals;
        stall->start();
    };
    connect(reply, &QNetworkReply::metaDataChanged, stall, arrived);
    connect(reply, &QNetworkReply::downloadProgress, stall,
            [this, later, arrived, cap](qint64 received, qint64 total) {
                arrived();
                if (received > cap || total > cap) {
                    if (const auto fetch = later.lock())
                        stop(fetch, QStringLiteral("larger than %1 bytes").arg(cap));
                }
            });
    connect(stall, &QTimer::timeout, stall, [this, stall, later, arrivals] {
        QMetaObject::invokeMethod(
            stall,
            [this, later, arrivals, seen = *arrivals, ms = stall->interval()] {
                const auto fetch = later.lock();
                if (fetch && *arrivals == seen)
                    stop(fetch, QStringLiteral("nothing arrived for %1 ms").arg(ms));
            },
            Qt::QueuedConnection);
    });
    stall->start(m_stallMs);

    connect(reply, &QNetworkReply::finished, this, [this, reply, fetch, address] {
        reply->deleteLater();
        if (fetch->ended)
            return;
        FetchResult result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : 0;
        const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (!fetch->stopped.isEmpty()) {
            result.error = fetch->stopped;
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
        end(fetch, result);
    });
}
