#include "support/HostileReplies.h"
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "platform/WebFetcher.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {
// Answers every request with the head of an answer of `body` and then the body, `chunk` bytes
// every `everyMs`, stopping for good after `stopAfter` bytes of it: a server on a link that
// breaks off, or a slow one.
class TricklingServer : public QTcpServer {
public:
    TricklingServer(QByteArray body, qsizetype chunk, int everyMs, qsizetype stopAfter)
        : m_body(std::move(body)), m_chunk(chunk), m_everyMs(everyMs), m_stopAfter(stopAfter)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                serve(socket);
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    int requests = 0;
    // Connections the client closed.
    int closed = 0;

private:
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_heads[socket] += socket->readAll();
            if (!m_heads[socket].contains("\r\n\r\n") || socket->property("answered").toBool())
                return;
            ++requests;
            socket->setProperty("answered", true);
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\n\r\n");
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
                const qsizetype n = std::min(m_chunk, std::min(m_body.size(), m_stopAfter) - *sent);
                if (n <= 0) {
                    timer->stop();
                    return;
                }
                socket->write(m_body.mid(*sent, n));
                *sent += n;
            });
            timer->start(m_everyMs);
        });
        // Counted with the server as context: its sockets disconnect as it goes.
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QByteArray m_body;
    qsizetype m_chunk;
    int m_everyMs;
    qsizetype m_stopAfter;
    QHash<QTcpSocket*, QByteArray> m_heads;
};

QSize largestScreen()
{
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
    return largest;
}
} // namespace

class TestWebFetcher : public QObject {
    Q_OBJECT

    static constexpr int kShortPictureMs = 500;

    std::optional<FetchResult> fetch(const QUrl& address, WebFetcher::Options options = {})
    {
        std::optional<FetchResult> result;
        Platform::current().fetcher().fetch(address, options, this,
                                            [&](const FetchResult& r) { result = r; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
            return std::nullopt;
        return result;
    }

private Q_SLOTS:
    void initTestCase() { (void)Hostile::stallBoundMs(); }

    void answers()
    {
        TestApp app;
        app.backend().onJson("/media/notes.pdf", "%PDF-1.4 ...");
        app.backend().onJson("/media/gone.pdf", "missing", 404);
        app.backend().on("/media/cut.pdf", ScriptedReply::dropped());

        const auto ok = fetch(app.backend().url("/media/notes.pdf"));
        QVERIFY(ok && ok->ok);
        QCOMPARE(ok->status, 200);
        QCOMPARE(ok->bytes, QByteArray("%PDF-1.4 ..."));
        QCOMPARE(app.backend().last("/media/notes.pdf").method, QByteArray("GET"));

        const auto missing = fetch(app.backend().url("/media/gone.pdf"));
        QVERIFY(missing && !missing->ok);
        QCOMPARE(missing->status, 404);
        QVERIFY(missing->bytes.isEmpty());

        const auto dropped = fetch(app.backend().url("/media/cut.pdf"));
        QVERIFY(dropped && !dropped->ok);
        QCOMPARE(dropped->status, 0);
        QVERIFY(!dropped->error.isEmpty());
    }

    void aBodyPastItsCapFails()
    {
        TestApp app;
        app.backend().onJson("/media/big.pdf", QByteArray(5000, 'x'));
        WebFetcher::Options small;
        small.maxBytes = 1000;
        const auto big = fetch(app.backend().url("/media/big.pdf"), small);
        QVERIFY(big && !big->ok);
        QVERIFY2(big->error.contains("larger than 1000 bytes"), qPrintable(big->error));
        small.maxBytes = 5000;
        const auto fits = fetch(app.backend().url("/media/big.pdf"), small);
        QVERIFY(fits && fits->ok);
        QCOMPARE(fits->bytes.size(), 5000);
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file")
            << QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/index.json")).toString();
        QTest::newRow("bundled") << "qrc:/assets/images/empty.png";
        QTest::newRow("data") << "data:text/plain;base64,aGVsbG8=";
        QTest::newRow("relative") << "media/notes.pdf";
        QTest::newRow("ftp") << "ftp://127.0.0.1/notes.pdf";
    }
    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, address);
        TestApp app;
        bool called = false;
        std::optional<FetchResult> result;
        app.platform().fetcher().fetch(QUrl(address), {}, this, [&](const FetchResult& r) {
            called = true;
            result = r;
        });
        QVERIFY(!called); // never inside the call
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->ok);
        QVERIFY(result->bytes.isEmpty());
    }

    void redirectsStayWithinTheScheme()
    {
        TestApp app;
        app.backend().on("/media/old.pdf", ScriptedReply::redirect("/media/new.pdf", 301));
        app.backend().onJson("/media/new.pdf", "%PDF-new");
        const auto moved = fetch(app.backend().url("/media/old.pdf"));
        QVERIFY(moved && moved->ok);
        QCOMPARE(moved->bytes, QByteArray("%PDF-new"));

        // A server that would see any attempt to follow the redirect.
        QTcpServer elsewhere;
        QVERIFY(elsewhere.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&elsewhere, &QTcpServer::newConnection, this, [&] {
            ++connections;
            elsewhere.nextPendingConnection()->close();
        });
        app.backend().on("/media/secure.pdf",
                         ScriptedReply::redirect(QStringLiteral("https://127.0.0.1:%1/notes.pdf")
                                                     .arg(elsewhere.serverPort())
                                                     .toLatin1()));
        const auto upgraded = fetch(app.backend().url("/media/secure.pdf"));
        QVERIFY(upgraded && !upgraded->ok);
        QVERIFY2(upgraded->error.contains("another scheme"), qPrintable(upgraded->error));
        // A request that followed would still be on its way, or would have connected.
        QVERIFY(app.settle());
        QCOMPARE(connections, 0);

        app.backend().on("/media/loop.pdf", ScriptedReply::redirect("/media/loop.pdf"));
        const auto loop = fetch(app.backend().url("/media/loop.pdf"));
        QVERIFY(loop && !loop->ok);
        // The first request and the five redirects that are followed.
        QCOMPARE(app.backend().count("/media/loop.pdf"), 6);
    }

    void picturesAreFetchedOnceAndKept()
    {
        TestApp app;
        app.backend().on("/media/banner.png",
                         ScriptedReply::json(png(60, 60, Qt::blue)).after(100));
        const QUrl address(app.backend().url("/media/banner.png"));
        WebFetcher& fetcher = app.platform().fetcher();
        QVERIFY(!fetcher.cachedPicture(address));

        QList<QSize> sizes;
        fetcher.fetchPicture(address, this, [&](const QImage& i) { sizes << i.size(); });
        fetcher.fetchPicture(address, this, [&](const QImage& i) { sizes << i.size(); });
        QTRY_COMPARE(sizes.size(), 2);
        QCOMPARE(sizes, QList<QSize>({QSize(60, 60), QSize(60, 60)}));
        QVERIFY(fetcher.cachedPicture(address));

        bool calledInside = true;
        fetcher.fetchPicture(address, this, [&](const QImage& i) { sizes << i.size(); });
        calledInside = sizes.size() == 3;
        QVERIFY(!calledInside);
        QTRY_COMPARE(sizes.size(), 3);
        QCOMPARE(app.backend().count("/media/banner.png"), 1);
    }

    // A failed picture answers null, and asks soon after it (a list that shows it again on each
    // change) cost no request: a picture that redirects to itself costs six requests (the first
    // and the five redirects that are followed), however often it is asked for.
    void aFailedPictureIsNullAndNotAskedForAgainAtOnce_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<int>("requests");
        QTest::newRow("no picture") << ScriptedReply::json("not a picture") << 1;
        QTest::newRow("a redirect to itself") << ScriptedReply::redirect("/media/broken.png") << 6;
    }
    void aFailedPictureIsNullAndNotAskedForAgainAtOnce()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(int, requests);
        TestApp app;
        app.backend().on("/media/broken.png", reply);
        const QUrl address(app.backend().url("/media/broken.png"));
        WebFetcher& fetcher = app.platform().fetcher();
        for (int ask = 1; ask <= 3; ++ask) {
            std::optional<QImage> picture;
            fetcher.fetchPicture(address, this, [&](const QImage& i) { picture = i; });
            QVERIFY(!picture.has_value()); // never inside the call
            QTRY_VERIFY(picture.has_value());
            QVERIFY(picture->isNull());
            QCOMPARE(app.backend().count("/media/broken.png"), requests);
        }
        QVERIFY(!fetcher.cachedPicture(address));
    }

    // The pictures of a question whose server never answers hold no connection that a back-end
    // call needs: the call reaches the back end at once. The pictures past the bound on those
    // asked for at once wait their turn, and are asked for as the others answer.
    void aBackEndCallPassesPicturesThatNeverAnswer()
    {
        TestApp app;
        WebFetcher& fetcher = app.platform().fetcher();
        const int pictures = 8;
        QList<QImage> arrived;
        auto path = [](int i) { return QStringLiteral("/media/figure%1.png").arg(i); };
        for (int i = 0; i < pictures; ++i) {
            app.backend().on(path(i),
                             ScriptedReply::json(png(20, 20, Qt::blue)).heldUntilReleased());
            fetcher.fetchPicture(QUrl(app.backend().url(path(i))), this,
                                 [&](const QImage& picture) { arrived << picture; });
        }
        QTRY_COMPARE(app.backend().heldCount(), WebFetcher::kMaxPicturesRunning);

        app.backend().onJson("/blogs/", "[]");
        std::optional<HttpResult> answer;
        app.platform().http().post("/blogs/", {}, this,
                                   [&](const HttpResult& result) { answer = result; });
        QVERIFY(app.backend().waitFor("/blogs/"));
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->status(), 200);
        QCOMPARE(app.backend().heldCount(), WebFetcher::kMaxPicturesRunning);

        for (int i = 0; i < pictures; ++i) {
            QTRY_COMPARE(app.backend().heldCount(path(i)), 1);
            QVERIFY(app.backend().release(path(i)));
        }
        QTRY_COMPARE(arrived.size(), pictures);
        for (const QImage& picture : std::as_const(arrived))
            QCOMPARE(picture.size(), QSize(20, 20));
    }

    // A picture whose server stops sending is given up once nothing has come for the stall
    // time, and gives way to the next picture waiting; one that keeps coming slowly, within the
    // picture's time, is not cut.
    void aPictureThatStopsSendingGivesWayToTheNext_data()
    {
        QTest::addColumn<bool>("stops");
        QTest::newRow("stops half-way") << true;
        QTest::newRow("keeps sending slowly") << false;
    }
    void aPictureThatStopsSendingGivesWayToTheNext()
    {
        QFETCH(bool, stops);
        TestApp app;
        WebFetcher& fetcher = app.platform().fetcher();
        const int stallMs = 800;
        fetcher.setStallTimeout(stallMs);
        const QByteArray picture = png(30, 30, Qt::red);
        // Sending the whole picture takes about three times the stall time.
        const qsizetype chunk = picture.size() / 20 + 1;
        TricklingServer server(picture, chunk, 3 * stallMs / 20,
                               stops ? picture.size() / 2 : picture.size());
        QList<QImage> slow;
        for (int i = 0; i < WebFetcher::kMaxPicturesRunning; ++i)
            fetcher.fetchPicture(QUrl(server.url(QStringLiteral("/slow%1.png").arg(i))), this,
                                 [&](const QImage& image) { slow << image; });
        app.backend().on("/media/next.png", ScriptedReply::json(png(10, 10, Qt::blue)));
        std::optional<QImage> next;
        fetcher.fetchPicture(QUrl(app.backend().url("/media/next.png")), this,
                             [&](const QImage& image) { next = image; });

        QTRY_COMPARE(server.requests, WebFetcher::kMaxPicturesRunning);
        QVERIFY(!next.has_value());
        QTRY_VERIFY_WITH_TIMEOUT(next.has_value(), 20000);
        QCOMPARE(next->size(), QSize(10, 10));
        QTRY_COMPARE(slow.size(), WebFetcher::kMaxPicturesRunning);
        for (const QImage& image : std::as_const(slow))
            QCOMPARE(image.isNull(), stops);
    }

    // A fetch whose asker is gone ends, its request with it, and hands nothing on: the pictures
    // of a page left behind keep no turn from those of the next page, however slowly they come.
    void aFetchWhoseAskerIsGoneEnds_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("pictures") << true;
        QTest::newRow("documents") << false;
    }
    void aFetchWhoseAskerIsGoneEnds()
    {
        QFETCH(bool, picture);
        TestApp app;
        WebFetcher& fetcher = app.platform().fetcher();
        // A byte every 50 ms: never a stall, and no end within the test.
        const QByteArray body(100000, 'x');
        TricklingServer server(body, 1, 50, body.size());
        int called = 0;
        auto asker = std::make_unique<QObject>();
        const int slow = WebFetcher::kMaxPicturesRunning;
        for (int i = 0; i < slow; ++i) {
            const QUrl address(server.url(QStringLiteral("/slow%1").arg(i)));
            if (picture)
                fetcher.fetchPicture(address, asker.get(), [&](const QImage&) { ++called; });
            else
                fetcher.fetch(address, {}, asker.get(), [&](const FetchResult&) { ++called; });
        }
        QTRY_COMPARE(server.requests, slow);
        asker.reset();
        QTRY_COMPARE(server.closed, slow);
        QTRY_COMPARE(fetcher.fetchesInFlight(), 0);

        QList<QImage> next;
        for (int i = 0; i < slow; ++i) {
            const QString path = QStringLiteral("/media/next%1.png").arg(i);
            app.backend().on(path, ScriptedReply::json(png(10, 10, Qt::blue)));
            fetcher.fetchPicture(QUrl(app.backend().url(path)), this,
                                 [&](const QImage& image) { next << image; });
        }
        QTRY_COMPARE(next.size(), slow);
        for (const QImage& image : std::as_const(next))
            QCOMPARE(image.size(), QSize(10, 10));
        QCOMPARE(called, 0);
    }

    // A picture that has not arrived within its time gives way to the pictures asked for after
    // it, however steadily its server trickles; a document that keeps coming is never cut.
    void onlyAPictureHasATimeOfItsOwn_data()
    {
        QTest::addColumn<bool>("picture");
        // Bodies sent a byte every 50 ms: never a stall. The pictures' takes over an hour, the
        // documents' ten times the picture's time.
        QTest::addColumn<int>("bytes");
        QTest::newRow("pictures give way") << true << 100000;
        QTest::newRow("documents stay whole") << false << 10 * kShortPictureMs / 50;
    }
    void onlyAPictureHasATimeOfItsOwn()
    {
        QFETCH(bool, picture);
        QFETCH(int, bytes);
        TestApp app;
        WebFetcher& fetcher = app.platform().fetcher();
        fetcher.setPictureTimeout(kShortPictureMs);
        const QByteArray body(bytes, 'x');
        TricklingServer server(body, 1, 50, body.size());
        const int slow = WebFetcher::kMaxPicturesRunning;
        QList<QImage> slowPictures;
        QList<FetchResult> slowFiles;
        for (int i = 0; i < slow; ++i) {
            const QUrl address(server.url(QStringLiteral("/slow%1").arg(i)));
            if (picture)
                fetcher.fetchPicture(address, this, [&](const QImage& i) { slowPictures << i; });
            else
                fetcher.fetch(address, {}, this, [&](const FetchResult& r) { slowFiles << r; });
        }
        QTRY_COMPARE(server.requests, slow);
        QList<QImage> quick;
        for (int i = 0; i < slow; ++i) {
            const QString path = QStringLiteral("/media/quick%1.png").arg(i);
            app.backend().on(path, ScriptedReply::json(png(10, 10, Qt::blue)));
            fetcher.fetchPicture(QUrl(app.backend().url(path)), this,
                                 [&](const QImage& image) { quick << image; });
        }

        QTRY_COMPARE_WITH_TIMEOUT(quick.size(), slow, 20000);
        for (const QImage& image : std::as_const(quick))
            QCOMPARE(image.size(), QSize(10, 10));
        if (picture) {
            QTRY_COMPARE(slowPictures.size(), slow);
            for (const QImage& image : std::as_const(slowPictures))
                QVERIFY(image.isNull());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(slowFiles.size(), slow, 60000);
            for (const FetchResult& file : std::as_const(slowFiles)) {
                QVERIFY2(file.ok, qPrintable(file.error));
                QCOMPARE(file.bytes, body);
            }
        }
    }

    // Bytes that are no picture (an error page sent as a success) are not kept: once the failure
    // is forgotten, the next ask fetches the picture again.
    void bytesThatAreNoPictureAreFetchedAgain()
    {
        TestApp app;
        WebFetcher& fetcher = app.platform().fetcher();
        fetcher.setFailureMemory(0);
        app.backend().on("/media/picture", ScriptedReply::json("<html>Busy, try later</html>"));
        const QUrl address(app.backend().url("/media/picture"));
        std::optional<QImage> first;
        fetcher.fetchPicture(address, this, [&](const QImage& i) { first = i; });
        QTRY_VERIFY(first.has_value());
        QVERIFY(first->isNull());
        app.backend().on("/media/picture", ScriptedReply::json(png(10, 10, Qt::blue)));
        std::optional<QImage> second;
        fetcher.fetchPicture(address, this, [&](const QImage& i) { second = i; });
        QTRY_VERIFY(second.has_value());
        QCOMPARE(second->size(), QSize(10, 10));
        QCOMPARE(app.backend().count("/media/picture"), 2);
    }

    // Pictures are decoded away from the window's thread, at the size asked for and never larger
    // than they are stored; without a size, as large as fits on the largest screen.
    void picturesAreDecodedAtTheSizeAskedFor_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        const QByteArray large = png(5790, 5790, Qt::red);
        const QByteArray photo = jpeg(4000, 3000);
        QTest::newRow("a 5790 pixel PNG shown 40 wide") << large << QSize(40, 40) << QSize(40, 40);
        QTest::newRow("a 4000x3000 photo shown 412 wide")
            << photo << QSize(412, 10000) << QSize(412, 309);
        QTest::newRow("a photo without a size")
            << photo << QSize()
            << QSize(4000, 3000)
                   .scaled(largestScreen().boundedTo({4000, 3000}), Qt::KeepAspectRatio);
        QTest::newRow("a small picture is not enlarged")
            << png(60, 30, Qt::blue) << QSize(400, 400) << QSize(60, 30);
    }
    void picturesAreDecodedAtTheSizeAskedFor()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        TestApp app;
        app.backend().on("/media/picture", ScriptedReply::json(stored));
        const QUrl address(app.backend().url("/media/picture"));
        WebFetcher& fetcher = app.platform().fetcher();
        const WebFetcher::PictureSize size = box.isValid() ? WebFetcher::within(box) : nullptr;
        std::optional<QImage> picture;
        Hostile::StallWatch watch;
        fetcher.fetchPicture(
            address, this, [&](const QImage& i) { picture = i; }, size);
        QTRY_VERIFY_WITH_TIMEOUT(picture.has_value(), 20000);
        VERIFY_NO_STALL(watch, "while the picture was decoded");
        QCOMPARE(picture->size(), decoded);
        const std::optional<QImage> cached = fetcher.cachedPicture(address, size);
        QVERIFY(cached);
        QCOMPARE(cached->size(), decoded);

        // At another size, from the bytes kept: no second request.
        std::optional<QImage> small;
        fetcher.fetchPicture(
            address, this, [&](const QImage& i) { small = i; }, WebFetcher::within({8, 8}));
        QTRY_VERIFY(small.has_value());
        QCOMPARE(small->size(), decoded.scaled(8, 8, Qt::KeepAspectRatio));
        QCOMPARE(app.backend().count("/media/picture"), 1);
    }
};

QTEST_MAIN(TestWebFetcher)
#include "tst_webfetcher.moc"
