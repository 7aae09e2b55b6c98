#pragma once

#include <QByteArray>
#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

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
// - it is a picture that has not arrived within kPictureTimeMs of its request going out;
// - its time-out, if it has one, passes before the body is complete (waiting its turn included);
// - nobody waits for it any more: its asker is gone, or every asker of a shared picture is;
// - no complete answer with status 200 arrives.
// Nothing is retried.
//
// Pictures are decoded on worker threads, at the size their asker shows them at, never larger
// than they are stored: the window's thread never waits for a decode, and a picture stored at
// thousands of pixels a side takes the memory of its shown size for as long as it is kept.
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
    // The stored bytes of fetched pictures kept in memory, in KiB, so that a picture asked for at
    // another size is decoded again without another request.
    static constexpr int kPictureBytesCacheKiB = 32 * 1024;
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
    // The longest one picture may hold one of the picture turns: a server that trickles a byte
    // now and then never stalls, and would keep every other picture waiting for as long as it
    // likes. A picture of 1 MB needs a link of 35 KB/s to come within it, and the largest one
    // taken (kMaxPictureBytes) 280 KB/s.
    static constexpr int kPictureTimeMs = 30 * 1000;
    // Pictures decoded at once. Decoding a PNG takes all its stored pixels in memory before they
    // are brought to the size asked for (up to Qt's allocation limit for one picture), so the
    // fewer at once the lower the peak.
    static constexpr int kDecodersRunning = 2;

    struct Options {
        qint64 maxBytes = kDefaultMaxBytes;
        // 0 waits as long as the answer keeps coming.
        int timeoutMs = 0;
    };

    using Done = std::function<void(const FetchResult&)>;
    using PictureDone = std::function<void(const QImage&)>;
    // The size in pixels to decode a picture at, given the size it is stored at. Called on a
    // worker thread as well as on the window's, so it may only compute from what it holds. A
    // size larger than the stored one on a side is brought down to it.
    using PictureSize = std::function<QSize(const QSize& stored)>;

    // `network` serves this fetcher alone.
    explicit WebFetcher(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~WebFetcher() override;

    static bool isWebAddress(const QUrl& address);

    // Fetches the bytes of `address`. Nothing is cached.
    void fetch(const QUrl& address, const Options& options, const QObject* context, Done done);

    // Fetches a picture of at most kMaxPictureBytes and decodes it at `size` (by default as large
    // as fits on the largest screen, its shape kept). A picture is fetched once and then kept in
    // memory, decoded and as stored, so a second ask is answered from there; asks for a picture
    // that is already on its way share its one request. A failure, or bytes that are no picture,
    // give a null image. A failure is remembered for kFailureMemoryMs: a list that shows the
    // picture again on each change (or a page that asks on every layout) asks within that time
    // for nothing, and a picture that failed on a bad connection comes back after it.
    void fetchPicture(const QUrl& address, const QObject* context, PictureDone done,
                      const PictureSize& size = {});
    // The picture at `size` if it is in memory: for callers that must answer at once, such as a
    // text layout that asks for its pictures while it lays out.
    std::optional<QImage> cachedPicture(const QUrl& address, const PictureSize& size = {}) const;

    // The size the picture at `address` is stored at, once it has been decoded; invalid before,
    // and once it has been forgotten.
    QSize storedSize(const QUrl& address) const;

    // A picture as large as fits in `box`, its shape kept.
    static PictureSize within(const QSize& box);

    // Fetches whose result has not been handed on yet, those waiting their turn and pictures
    // being decoded included. Zero means that no request of this fetcher is on its way or to
    // come: what shows that nothing more will be asked for or arrive.
    int fetchesInFlight() const { return m_fetchesInFlight + int(m_decoding.size()); }

    // The stall time; kStallMs unless a test shortens it.
    void setStallTimeout(int ms) { m_stallMs = ms; }
    // The time a picture may take; kPictureTimeMs unless a test shortens it.
    void setPictureTimeout(int ms) { m_pictureMs = ms; }
    // How long a failure is remembered; kFailureMemoryMs unless a test shortens it.
    void setFailureMemory(int ms) { m_failureMs = ms; }

private:
    struct Waiter {
        QPointer<const QObject> context;
        bool guarded = false;
        PictureDone done;
        PictureSize size;

        bool wanted() const { return !guarded || context; }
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
        // When a picture's time is up.
        QPointer<QTimer> deadline;
    };

    struct PictureKey {
        QUrl address;
        QSize size;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend size_t qHash(const PictureKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.address, key.size.width(), key.size.height());
        }
    };

    // What one decode made: the stored size (invalid for bytes that are no picture) and the
    // picture at each size asked for.
    struct Decoded {
        QSize stored;
        QList<QPair<QSize, QImage>> pictures;
    };

    void run(const QUrl& address, const Options& options, bool picture,
             std::function<bool()> wanted, std::function<void(const FetchResult&)> finished);
    void startWaiting();
    void get(const std::shared_ptr<Run>& fetch, const QUrl& address);
    void stop(const std::shared_ptr<Run>& fetch, const QString& why);
    // Hands the result on; `end` then gives the fetch's turn to the next one waiting.
    void end(const std::shared_ptr<Run>& fetch, const FetchResult& result);
    void finish(const std::shared_ptr<Run>& fetch, const FetchResult& result);
    // Ends, soon after an asker is gone, the requests that nobody waits for any more.
    void watchAsker(const QObject* context);
    void dropUnasked();

    // Decodes the picture's bytes if they are in memory, else fetches them; joins a decode or a
    // fetch already under way.
    void bringPicture(const QUrl& address);
    void fetchPictureBytes(const QUrl& address);
    void pictureArrived(const QUrl& address, const FetchResult& result);
    void decodePicture(const QUrl& address, const QByteArray& bytes);
    void startDecoding();
    static Decoded decode(const QByteArray& bytes, const QList<PictureSize>& sizes);
    void pictureDecoded(const QUrl& address, const Decoded& decoded);
    // Hands the waiters of `address` a null picture, and remembers the failure if any waited.
    void pictureFailed(const QUrl& address);
    bool pictureWanted(const QUrl& address) const;
    static QSize sizeFor(const PictureSize& size, const QSize& stored);
    static PictureSize largestScreen();

    QNetworkAccessManager& m_network;
    QCache<PictureKey, QImage> m_pictures;
    QCache<QUrl, QByteArray> m_pictureBytes;
    // The stored sizes of pictures decoded, for finding one at the size asked for at once.
    QCache<QUrl, QSize> m_storedSizes;
    // The pictures that failed, until when their failure stands.
    QHash<QUrl, QDeadlineTimer> m_failed;
    QHash<QUrl, QList<Waiter>> m_waiting;
    // Pictures being fetched, and being decoded or waiting for a decoder.
    QSet<QUrl> m_fetchingPictures;
    QSet<QUrl> m_decoding;
    QQueue<QPair<QUrl, QByteArray>> m_waitingDecodes;
    int m_decodesRunning = 0;
    // Fetches waiting for their turn: documents and lookups before pictures.
    QQueue<std::shared_ptr<Run>> m_waitingFiles;
    QQueue<std::shared_ptr<Run>> m_waitingPictures;
    QList<std::shared_ptr<Run>> m_running;
    int m_picturesRunning = 0;
    int m_fetchesInFlight = 0;
    int m_stallMs = kStallMs;
    int m_pictureMs = kPictureTimeMs;
    int m_failureMs = kFailureMemoryMs;
    QSet<const QObject*> m_askers;
    bool m_dropDue = false;
    QThreadPool m_decoders;
};
