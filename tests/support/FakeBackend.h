#pragma once

#include "support/Waits.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

// One request as it arrived: the path below the API base ("/login"), the headers and the
// multipart fields in the order they were sent.
struct RecordedRequest {
    QByteArray method;
    QString path;
    QByteArray contentType;
    QList<QPair<QString, QString>> fields;
    QByteArray body;

    QStringList fieldNames() const;
    QString field(const QString& name) const;
    bool hasField(const QString& name) const;
};

// What the fake back end answers: a status and a body, optionally after a delay or held until the
// test releases it, or a dropped connection with no answer at all, or a redirect.
struct ScriptedReply {
    int status = 200;
    QByteArray body;
    int delayMs = 0;
    bool held = false;
    bool drop = false;
    QByteArray location;
    bool close = false;

    static ScriptedReply json(const QByteArray& body, int status = 200);
    static ScriptedReply json(const QJsonDocument& doc, int status = 200);
    // The connection is reset at once, with no answer.
    static ScriptedReply dropped();
    static ScriptedReply redirect(const QByteArray& location, int status = 302);
    // The request is read whole, then the connection is closed in order, with no answer: what a
    // back end that goes away mid-call looks like to the client.
    static ScriptedReply closedAfterReading();
    ScriptedReply after(int ms) const;
    // The request is read and recorded, and the answer waits until FakeBackend::release: a call
    // that stays on its way for as long as the test needs, however slow the machine is.
    ScriptedReply heldUntilReleased() const;
};
// Replies are columns of data-driven tests.
Q_DECLARE_METATYPE(ScriptedReply)

// A back end served on 127.0.0.1 inside the test process. It records every request and answers
// what the test scripted for its path: queued one-off replies first, then the standing reply.
class FakeBackend : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit FakeBackend(QObject* parent = nullptr);

    quint16 port() const { return m_port; }
    // The address to use as the API base ("http://127.0.0.1:<port>/api").
    QString apiBaseUrl() const;
    // An address outside the API ("/ip").
    QString url(const QString& path) const;

    void on(const QString& path, const ScriptedReply& reply);
    void onJson(const QString& path, const QByteArray& body, int status = 200);
    void once(const QString& path, const ScriptedReply& reply);
    // Serves `bytes` to requests for `path` (outside the API, "/media/lecture.mp4") as a web
    // server serves a file, byte ranges included, so that a player can seek in it.
    void serveFile(const QString& path, const QByteArray& bytes, const QByteArray& contentType);

    QList<RecordedRequest> requests() const { return m_requests; }
    QList<RecordedRequest> requests(const QString& path) const;
    int count(const QString& path) const { return int(requests(path).size()); }
    RecordedRequest last(const QString& path) const;
    // Waits until `n` requests for `path` have arrived.
    bool waitFor(const QString& path, int n = 1, int timeoutMs = kRestMs);
    void clearRequests() { m_requests.clear(); }
    // Sends the oldest held answer to a request for `path`; false when none is held.
    bool release(const QString& path);
    int heldCount(const QString& path) const { return int(m_held.value(path).size()); }
    // Held answers of every path.
    int heldCount() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    quint16 m_port = 0;
    QList<RecordedRequest> m_requests;
    QHash<QString, ScriptedReply> m_standing;
    QHash<QString, QQueue<ScriptedReply>> m_queued;
    QHash<QString, QPair<QByteArray, QByteArray>> m_files;
    QHash<QString, QQueue<std::function<void()>>> m_held;
};

// Splits a multipart/form-data body into its named text fields, in order.
QList<QPair<QString, QString>> parseMultipart(const QByteArray& contentType,
                                              const QByteArray& body);
