#pragma once

#include <QAbstractHttpServer>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// A request as the demo handlers see it: the path below "/api" and the form fields.
struct DemoRequest {
    QString path;
    QList<QPair<QString, QString>> fields;
    QString field(const QString& name) const;
};

struct DemoReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

// A reply of status 200 that carries `object`.
DemoReply json(const QJsonObject& object);

// Answers "/api/<endpoint>" from data/<endpoint>.json, unless a handler is registered for the
// endpoint; handlers carry the little logic the demo needs (sign-in, sessions of a test). Stored
// media ("/media/<path>": course pictures, banners) come from data/media/<path>.
class DemoServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<DemoReply(const DemoRequest&)>;

    explicit DemoServer(QDir data, QObject* parent = nullptr);

    void handle(const QString& path, Handler handler)
    {
        m_handlers.insert(path, std::move(handler));
    }
    // Stored media: "/media/<folder>/<file>" is answered by the handler of <folder>, which gets
    // the file's name.
    void handleMedia(const QString& folder, std::function<DemoReply(const QString& file)> handler)
    {
        m_mediaHandlers.insert(folder, std::move(handler));
    }
    // Passes the JSON of every reply through `filter`, with the path below "/api", before it is
    // sent: the sample data changed for one run (a test that lengthens its names), the handlers'
    // logic kept.
    using ReplyFilter = std::function<QJsonValue(const QString& path, const QJsonValue&)>;
    void setReplyFilter(ReplyFilter filter) { m_filter = std::move(filter); }
    // The reply to one back-end call, as "/api/<path>" answers it.
    DemoReply reply(const DemoRequest& request) const;
    // The day the demo tells its story of: the machine's date unless set (the tests set it).
    QDate today() const;
    void setToday(const QDate& day) { m_today = day; }
    // data/<name>.json, its dates moved to the week of today (see DemoServer.cpp).
    DemoReply fileReply(const QString& name) const;
    QJsonDocument fileJson(const QString& name) const;
    DemoReply mediaReply(const QString& storedPath) const;
    // Serves a file of the machine under "/media/<path>", byte ranges included, as the media
    // server of the back end serves stored files.
    void media(const QString& path, const QString& file, const QByteArray& contentType)
    {
        m_media.insert(QStringLiteral("/media/") + path, {file, contentType});
    }
    // The address of "/media/<path>" on this server.
    QString mediaUrl(const QString& path);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QDir m_data;
    QDate m_today;
    QHash<QString, Handler> m_handlers;
    QHash<QString, QPair<QString, QByteArray>> m_media;
    QHash<QString, std::function<DemoReply(const QString&)>> m_mediaHandlers;
    ReplyFilter m_filter;

    DemoReply unfilteredReply(const DemoRequest& request) const;
};

// Handlers with logic of their own live in one file per area, each with a static
// `DemoHandlers` that adds them: `static DemoHandlers account([](DemoServer& s) { ... });`
class DemoHandlers {
public:
    explicit DemoHandlers(std::function<void(DemoServer&)> add);
    static void addAll(DemoServer& server);
};
