#pragma once

#include <QByteArray>
#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What one fetch brought back.
struct FetchResult {
    // A complete answer with the status 200.
    bool ok = false;
    // The HTTP status when an answer came, else 0.
    int status = 0;
    // The body of an ok answer.
    QByteArray bytes;
    // Why the fetch is not ok, for the console; empty when it is.
    QString error;
};

// The one way to fetch a file from the web (pictures in HTML texts, banners, course pictures, PDF
// documents, the public-address lookup); back-end calls go through HttpTransport instead. The two
// never share a connection: the fetcher has a network access of its own, so that no fetch, however
// slow or however many, can keep a back-end call waiting.
//
// Every fetch is a GET of an http or https address; any other address (a local file, a bundled
// resource, data:) fails without a request. At most kMaxRunning requests are on their way at
// once, pictures among them at most kMaxPicturesRunning, so that a document or the address lookup
// never waits behind pictures; the others wait their turn, in the order they were asked for. A
// fetch fails when:
// - the body grows past its size cap (it is cut off as soon as that is known);
// - a redirect leads to another scheme (http to https too; redirects within one scheme are
//   followed, at most kMaxRedirects);
// - its server sends nothing for the stall time (kStallMs): not an answer, nor another byte of
//   it. A large document that keeps coming, however slowly, is never cut;
// - its time-out, if it has one, passes before the body is complete (waiting its turn included);
// - no complete answer with status 200 arrives.
// Nothing is retried. A fetch whose asker is gone before its turn comes is dropped unasked.
//
// Results always arrive later on the event loop, never inside the call, and not at all once the
// given context object is gone.
//
//     Platform::current().fetcher().fetchPicture(url, this, [this](const QImage& picture) {
//         if (!picture.isNull())
//             m_banner->setPixmap(QPixmap::fromImage(picture));
//     });
class WebFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDefaultMaxBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
    static constexpr int kMaxRedirects = 5;
    // Decoded pictures kept in memory, in KiB; the least recently used ones go first.
    static constexpr int kPictureCacheKiB = 64 * 1024;
    static constexpr int kFailureMemoryMs = 60 * 1000;
    // Qt opens at most 6 connections to one host, and queues further requests inside, where a
    // stall timer would count the wait for a connection against the server. With no more than 6
    // on their way, each request has a connection of its own from the start.
    static constexpr int kMaxRunning = 6;
    static constexpr int kMaxPicturesRunning = 4;
    // Longer than any pause a working connection makes (a phone changing cells or waking its
    // radio takes a few seconds), short enough that pictures waiting behind a dead server come
    // within half a minute.
    static constexpr int kStallMs = 20 * 1000;

    struct Options {
        qint64 maxBytes = kDefaultMaxBytes;
        // 0 waits as long as the answer keeps coming.
        int timeoutMs = 0;
    };

    using Done = std::function<void(const FetchResult&)>;
    using PictureDone = std::function<void(const QImage&)>;

    // `network` serves this fetcher alone.
    explicit WebFetcher(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~WebFetcher() override;

    static bool isWebAddress(const QUrl& address);

    // Fetches the bytes of `address`. Nothing is cached.
    void fetch(const QUrl& address, const Options& options, const QObject* context, Done done);

    // Fetches and decodes a picture of at most kMaxPictureBytes. A picture is fetched once and
    // then kept in memory, so a second ask is answered from there; asks for a picture that is
    // already on its way share its one request. A failure, or bytes that are no picture, give a
    // null image. A failure is remembered for kFailureMemoryMs: a list that shows the picture
    // again on each change (or a page that asks on every layout) asks within that time for
    // nothing, and a picture that failed on a bad connection comes back after it.
    void fetchPicture(const QUrl& address, const QObject* context, PictureDone done);
    // The picture if it is in memory: for callers that must answer at once, such as a text
    // layout that asks for its pictures while it lays out.
    std::optional<QImage> cachedPicture(const QUrl& address) const;

    // Fetches whose result has not been handed on yet, those waiting their turn included. Zero
    // means that no request of this fetcher is on its way or to come: what shows that nothing
    // more will be asked for or arrive.
    int fetchesInFlight() const { return m_fetchesInFlight; }

    // The stall time; kStallMs unless a test shortens it.
    void setStallTimeout(int ms) { m_stallMs = ms; }

private:
    struct Waiter {
        QPointer<const QObject> context;
        bool guarded = false;
        PictureDone done;
    };

    // One fetch, from its ask through its turn and its redirects to its result.
    struct Run {
        QUrl address;
        QString scheme;
        Options options;
        bool picture = false;
        // Whether anyone still waits for the result.
        std::function<bool()> wanted;
        std::function<void(const FetchResult&)> finished;
        int redirects = 0;
        bool running = false;
        bool ended = false;
        // The request on its way, and the first reason to stop it.
        QPointer<QNetworkReply> reply;
        QString stopped;
    };

    void run(const QUrl& address, const Options& options, bool picture,
             std::function<bool()> wanted, std::function<void(const FetchResult&)> finished);
    void startWaiting();
    void get(const std::shared_ptr<Run>& fetch, const QUrl& address);
    void stop(const std::shared_ptr<Run>& fetch, const QString& why);
    // Hands the result on; `end` then gives the fetch's turn to the next one waiting.
    void end(const std::shared_ptr<Run>& fetch, const FetchResult& result);
    void finish(const std::shared_ptr<Run>& fetch, const FetchResult& result);
    void pictureArrived(const QUrl& address, const FetchResult& result);
    bool pictureWanted(const QUrl& address) const;

    QNetworkAccessManager& m_network;
    QCache<QUrl, QImage> m_pictures;
    // The pictures that failed, until when their failure stands.
    QHash<QUrl, QDeadlineTimer> m_failed;
    QHash<QUrl, QList<Waiter>> m_waiting;
    // Fetches waiting for their turn: documents and lookups before pictures.
    QQueue<std::shared_ptr<Run>> m_waitingFiles;
    QQueue<std::shared_ptr<Run>> m_waitingPictures;
    int m_running = 0;
    int m_picturesRunning = 0;
    int m_fetchesInFlight = 0;
    int m_stallMs = kStallMs;
};
