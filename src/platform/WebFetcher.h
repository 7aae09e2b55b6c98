#pragma once

#include <QByteArray>
#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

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
// documents, the public-address lookup); back-end calls go through HttpTransport instead. It
// shares the transport's network access.
//
// Every fetch is a GET of an http or https address; any other address (a local file, a bundled
// resource, data:) fails without a request. A fetch fails when:
// - the body grows past its size cap (it is cut off as soon as that is known);
// - a redirect leads to another scheme (http to https too; redirects within one scheme are
//   followed, at most kMaxRedirects);
// - its time-out, if it has one, passes before the body is complete;
// - no complete answer with status 200 arrives.
// Nothing is retried.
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

    struct Options {
        qint64 maxBytes = kDefaultMaxBytes;
        // 0 waits as long as the answer takes.
        int timeoutMs = 0;
    };

    using Done = std::function<void(const FetchResult&)>;
    using PictureDone = std::function<void(const QImage&)>;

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

    // Fetches whose result has not been handed on yet. Zero means that no request of this
    // fetcher is on its way: what shows that nothing more will be asked for or arrive.
    int fetchesInFlight() const { return m_fetchesInFlight; }

private:
    struct Waiter {
        QPointer<const QObject> context;
        bool guarded = false;
        PictureDone done;
    };

    // One fetch as it follows its redirects.
    struct Run {
        QString scheme;
        Options options;
        std::function<void(const FetchResult&)> finished;
        int redirects = 0;
        QDeadlineTimer deadline;
    };

    void run(const QUrl& address, const Options& options,
             std::function<void(const FetchResult&)> finished);
    void get(const std::shared_ptr<Run>& fetch, const QUrl& address);
    void pictureArrived(const QUrl& address, const FetchResult& result);

    QNetworkAccessManager& m_network;
    QCache<QUrl, QImage> m_pictures;
    // The pictures that failed, until when their failure stands.
    QHash<QUrl, QDeadlineTimer> m_failed;
    QHash<QUrl, QList<Waiter>> m_waiting;
    int m_fetchesInFlight = 0;
};
