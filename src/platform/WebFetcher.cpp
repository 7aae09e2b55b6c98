#include "platform/WebFetcher.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
int costInKiB(qsizetype bytes)
{
    return int(qMax<qsizetype>(1, bytes / 1024));
}

// Each read has a reader of its own: a QImageReader reads once. Qt's allocation limit refuses a
// picture whose stored pixels would take more memory than it allows, and a read takes the first
// frame of an animation only.
QImage readPicture(const QByteArray& bytes, const QSize& scaled)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    return reader.read();
}

QSize storedPictureSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}
} // namespace

WebFetcher::WebFetcher(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_network(network), m_pictures(kPictureCacheKiB),
      m_pictureBytes(kPictureBytesCacheKiB), m_storedSizes(10000)
{
    m_decoders.setMaxThreadCount(kDecodersRunning);
}

WebFetcher::~WebFetcher()
{
    // A decode still running hands its result to this fetcher: it must end first.
    m_decoders.clear();
    m_decoders.waitForDone();
}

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
    watchAsker(context);
    run(
        address, options, false, [guard, guarded] { return !guarded || guard; },
        [guard, guarded, done = std::move(done)](const FetchResult& result) {
            if (done && (!guarded || guard))
                done(result);
        });
}

void WebFetcher::watchAsker(const QObject* context)
{
    if (!context || m_askers.contains(context))
        return;
    m_askers.insert(context);
    connect(context, &QObject::destroyed, this, [this, context] {
        m_askers.remove(context);
        // Later, not inside the asker's destructor: ending a request hands on results and starts
        // the next ones.
        if (m_dropDue)
            return;
        m_dropDue = true;
        QMetaObject::invokeMethod(this, &WebFetcher::dropUnasked, Qt::QueuedConnection);
    });
}

void WebFetcher::dropUnasked()
{
    m_dropDue = false;
    const QList<std::shared_ptr<Run>> running = m_running;
    for (const auto& fetch : running) {
        if (!fetch->wanted())
            stop(fetch, QStringLiteral("no longer asked for"));
    }
}

WebFetcher::PictureSize WebFetcher::within(const QSize& box)
{
    return [box](const QSize& stored) { return stored.scaled(box, Qt::KeepAspectRatio); };
}

WebFetcher::PictureSize WebFetcher::largestScreen()
{
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
    return within(largest.isEmpty() ? QSize(1920, 1080) : largest);
}

QSize WebFetcher::sizeFor(const PictureSize& size, const QSize& stored)
{
    const QSize asked = size(stored);
    return asked.isValid() ? asked.boundedTo(stored).expandedTo(QSize(1, 1)) : stored;
}

void WebFetcher::fetchPicture(const QUrl& address, const QObject* context, PictureDone done,
                              const PictureSize& size)
{
    Waiter waiter{QPointer<const QObject>(context), context != nullptr, std::move(done),
                  size ? size : largestScreen()};
    const auto failed = m_failed.constFind(address);
    if (failed != m_failed.cend() && failed->hasExpired())
        m_failed.erase(failed);
    const std::optional<QImage> cached = cachedPicture(address, waiter.size);
    if (cached || m_failed.contains(address)) {
        QMetaObject::invokeMethod(
            this,
            [waiter, picture = cached.value_or(QImage())] {
                if (waiter.done && waiter.wanted())
                    waiter.done(picture);
            },
            Qt::QueuedConnection);
        return;
    }
    watchAsker(context);
    m_waiting[address].append(std::move(waiter));
    bringPicture(address);
}

void WebFetcher::bringPicture(const QUrl& address)
{
    // Asks for a picture on its way, or being decoded, join it.
    if (m_fetchingPictures.contains(address) || m_decoding.contains(address))
        return;
    if (const QByteArray* bytes = m_pictureBytes.object(address))
        decodePicture(address, *bytes);
    else
        fetchPictureBytes(address);
}

void WebFetcher::fetchPictureBytes(const QUrl& address)
{
    m_fetchingPictures.insert(address);
    Options options;
    options.maxBytes = kMaxPictureBytes;
    run(
        address, options, true, [this, address] { return pictureWanted(address); },
        [this, address](const FetchResult& result) { pictureArrived(address, result); });
}

std::optional<QImage> WebFetcher::cachedPicture(const QUrl& address, const PictureSize& size) const
{
    const QSize* stored = m_storedSizes.object(address);
    if (!stored)
        return std::nullopt;
    const QSize wanted = sizeFor(size ? size : largestScreen(), *stored);
    if (const QImage* cached = m_pictures.object({address, wanted}))
        return *cached;
    return std::nullopt;
}

QSize WebFetcher::storedSize(const QUrl& address) const
{
    const QSize* stored = m_storedSizes.object(address);
    return stored ? *stored : QSize();
}

bool WebFetcher::pictureWanted(const QUrl& address) const
{
    const auto waiters = m_waiting.constFind(address);
    return waiters != m_waiting.cend() && std::any_of(waiters->cbegin(), waiters->cend(),
                                                      [](const Waiter& w) { return w.wanted(); });
}

void WebFetcher::pictureFailed(const QUrl& address)
{
    // A failure nobody waited for any more (a picture dropped before its turn, or ended when its
    // asker left) is not one to remember.
    if (pictureWanted(address))
        m_failed.insert(address, QDeadlineTimer(m_failureMs));
    const QList<Waiter> waiters = m_waiting.take(address);
    for (const Waiter& waiter : waiters) {
        if (waiter.done && waiter.wanted())
            waiter.done(QImage());
    }
}

void WebFetcher::pictureArrived(const QUrl& address, const FetchResult& result)
{
    m_fetchingPictures.remove(address);
    if (!result.ok)
        return pictureFailed(address);
    m_pictureBytes.insert(address, new QByteArray(result.bytes), costInKiB(result.bytes.size()));
    decodePicture(address, result.bytes);
}

void WebFetcher::decodePicture(const QUrl& address, const QByteArray& bytes)
{
    m_decoding.insert(address);
    m_waitingDecodes.enqueue({address, bytes});
    startDecoding();
}

void WebFetcher::startDecoding()
{
    while (m_decodesRunning < kDecodersRunning && !m_waitingDecodes.isEmpty()) {
        const auto [address, bytes] = m_waitingDecodes.dequeue();
        QList<PictureSize> sizes;
        QList<Waiter>& waiters = m_waiting[address];
        waiters.removeIf([](const Waiter& w) { return !w.wanted(); });
        for (const Waiter& waiter : std::as_const(waiters))
            sizes << waiter.size;
        if (sizes.isEmpty()) {
            // The page that asked has moved on: its decode would take a turn for nobody.
            m_waiting.remove(address);
            m_decoding.remove(address);
            continue;
        }
        ++m_decodesRunning;
        m_decoders.start([this, address, bytes, sizes] {
            const Decoded decoded = decode(bytes, sizes);
            // The fetcher waits for its decodes before it goes.
            QMetaObject::invokeMethod(
                this, [this, address, decoded] { pictureDecoded(address, decoded); },
                Qt::QueuedConnection);
        });
    }
}

WebFetcher::Decoded WebFetcher::decode(const QByteArray& bytes, const QList<PictureSize>& sizes)
{
    Decoded decoded;
    decoded.stored = storedPictureSize(bytes);
    QImage whole;
    // A format that does not tell its size before it is read is read whole.
    if (!decoded.stored.isValid()) {
        whole = readPicture(bytes, QSize());
        decoded.stored = whole.size();
    }
    if (decoded.stored.isEmpty())
        return {};
    for (const PictureSize& size : sizes) {
        const QSize wanted = sizeFor(size, decoded.stored);
        const bool done = std::any_of(decoded.pictures.cbegin(), decoded.pictures.cend(),
                                      [&](const auto& picture) { return picture.first == wanted; });
        if (done)
            continue;
        QImage picture;
        if (whole.isNull())
            picture = readPicture(bytes, wanted == decoded.stored ? QSize() : wanted);
        else if (wanted == whole.size())
            picture = whole;
        else
            picture = whole.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        decoded.pictures.append({wanted, picture});
    }
    return decoded;
}

void WebFetcher::pictureDecoded(const QUrl& address, const Decoded& decoded)
{
    --m_decodesRunning;
    m_decoding.remove(address);
    if (!decoded.stored.isValid()) {
        // Bytes that are no picture (an error page sent as a success) are not kept: the next ask
        // once the failure is forgotten fetches the picture again.
        m_pictureBytes.remove(address);
        pictureFailed(address);
        return startDecoding();
    }
    m_storedSizes.insert(address, new QSize(decoded.stored));
    bool failed = false;
    for (const auto& [size, picture] : decoded.pictures) {
        if (picture.isNull())
            failed = true;
        else
            m_pictures.insert({address, size}, new QImage(picture),
                              costInKiB(picture.sizeInBytes()));
    }
    // Asks that joined while the picture was being decoded may want another size.
    QList<Waiter> later;
    bool handed = false;
    const QList<Waiter> waiters = m_waiting.take(address);
    for (const Waiter& waiter : waiters) {
        if (!waiter.wanted())
            continue;
        handed = true;
        const QSize wanted = sizeFor(waiter.size, decoded.stored);
        const auto picture =
            std::find_if(decoded.pictures.cbegin(), decoded.pictures.cend(),
                         [&](const auto& picture) { return picture.first == wanted; });
        if (picture == decoded.pictures.cend())
            later.append(waiter);
        else if (waiter.done)
            waiter.done(picture->second);
    }
    if (failed && handed)
        m_failed.insert(address, QDeadlineTimer(m_failureMs));
    // A waiter handed its picture may have asked again meanwhile, and started what it needs.
    if (!later.isEmpty()) {
        m_waiting[address].append(later);
        bringPicture(address);
    }
    startDecoding();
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
    while (m_running.size() < kMaxRunning) {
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
        m_running.append(next);
        if (next->picture) {
            ++m_picturesRunning;
            auto* deadline = new QTimer(this);
            deadline->setSingleShot(true);
            std::weak_ptr<Run> later = next;
            connect(deadline, &QTimer::timeout, this, [this, later, ms = m_pictureMs] {
                if (const auto fetch = later.lock())
                    stop(fetch, QStringLiteral("not arrived within %1 ms").arg(ms));
            });
            deadline->start(m_pictureMs);
            next->deadline = deadline;
        }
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
        m_running.removeOne(fetch);
        if (fetch->picture)
            --m_picturesRunning;
    }
    if (fetch->deadline)
        fetch->deadline->deleteLater();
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
