/*
 * Stands in for the HTTP back end in tests: it records every request and answers it as the test
 * scripted. handleRequest strips the "/api" prefix and records the method, body, content type and
 * multipart fields, then answers. A file registered with serveFile wins, byte ranges included;
 * otherwise the next queued one-off reply is used, then the standing reply, else a 404 JSON error.
 * A reply can reset or close the socket, answer at once or after a timer, or wait in a per-path
 * queue until release() sends the oldest one. Recorded requests pile up until clearRequests().
 */
#include "support/FakeBackend.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

QStringList RecordedRequest::fieldNames() const
{
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    return names;
}

// Returns the value of the first field with this name. An absent field also gives an empty string,
// so use hasField to tell it from an empty value.
QString RecordedRequest::field(const QString& name) const
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

bool RecordedRequest::hasField(const QString& name) const
{
    return fieldNames().contains(name);
}

ScriptedReply ScriptedReply::json(const QByteArray& body, int status)
{
    ScriptedReply r;
    r.status = status;
    r.body = body;
    return r;
}

ScriptedReply ScriptedReply::json(const QJsonDocument& doc, int status)
{
    return json(doc.toJson(QJsonDocument::Compact), status);
}

ScriptedReply ScriptedReply::dropped()
{
    ScriptedReply r;
    r.drop = true;
    return r;
}

ScriptedReply ScriptedReply::redirect(const QByteArray& location, int status)
{
    ScriptedReply r;
    r.status = status;
    r.location = location;
    return r;
}

ScriptedReply ScriptedReply::closedAfterReading()
{
    ScriptedReply r;
    r.close = true;
    return r;
}

// Works on a copy, so json(...).after(50) leaves the reply it was called on unchanged.
ScriptedReply ScriptedReply::after(int ms) const
{
    ScriptedReply r = *this;
    r.delayMs = ms;
    return r;
}

ScriptedReply ScriptedReply::heldUntilReleased() const
{
    ScriptedReply r = *this;
    r.held = true;
    return r;
}

// A content type without a boundary parameter yields no fields. With boundary=abc the delimiter is
// "--abc", and each part lies between two delimiters.
QList<QPair<QString, QString>> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QList<QPair<QString, QString>> fields;
    static const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryRe.match(QString::fromLatin1(contentType));
    if (!match.hasMatch())
        return fields;
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    static const QRegularExpression nameRe(QStringLiteral("name=\"([^\"]*)\""));

    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        qsizetype start = pos + delimiter.size();
        // "--" right after a delimiter marks the closing delimiter, so parsing stops there.
        if (body.mid(start, 2) == "--")
            break;
        start += 2; // CRLF after the delimiter
        const qsizetype next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        // Parts end two bytes before the next delimiter. In "--abc\r\nH\r\n\r\nv\r\n--abc" the
        // part is "H\r\n\r\nv", its headers "H" and its value "v".
        const QByteArray part = body.mid(start, next - start - 2); // CRLF before the delimiter
        const qsizetype split = part.indexOf("\r\n\r\n");
        const QString headers = QString::fromUtf8(part.left(split));
        const auto name = nameRe.match(headers);
        // A part without a blank line after its headers, or without a name, is skipped.
        if (split >= 0 && name.hasMatch())
            fields.append({name.captured(1), QString::fromUtf8(part.mid(split + 4))});
        pos = next;
    }
    return fields;
}

FakeBackend::FakeBackend(QObject* parent) : QAbstractHttpServer(parent)
{
    // Port 0 lets the system pick a free port. listen returns 0 on failure, so port() then reads
    // 0.
    m_port = listen(QHostAddress::LocalHost, 0);
}

QString FakeBackend::apiBaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/api").arg(m_port);
}

QString FakeBackend::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

// Replaces any earlier standing reply for the path. It answers every request that finds no queued
// reply.
void FakeBackend::on(const QString& path, const ScriptedReply& reply)
{
    m_standing.insert(path, reply);
}

void FakeBackend::onJson(const QString& path, const QByteArray& body, int status)
{
    on(path, ScriptedReply::json(body, status));
}

// Queued replies are used once each, oldest first, before the standing reply.
void FakeBackend::once(const QString& path, const ScriptedReply& reply)
{
    m_queued[path].enqueue(reply);
}

void FakeBackend::serveFile(const QString& path, const QByteArray& bytes,
                            const QByteArray& contentType)
{
    // Keyed by the full URL path, which handleRequest looks up before it strips "/api".
    m_files.insert(path, {bytes, contentType});
}

namespace {
// The whole file, or the one byte range that "Range: bytes=first-last" asks for.
void writeFile(QHttpServerResponder& responder, const QByteArray& range, const QByteArray& bytes,
               const QByteArray& type)
{
    using Status = QHttpServerResponder::StatusCode;
    static const QRegularExpression rangeRe(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const auto match = rangeRe.match(QString::fromLatin1(range.trimmed()));
    const qint64 size = bytes.size();
    // No Range header, an unparsable one or a bare "bytes=-" gets the whole file with 200.
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
        responder.write(bytes, {{"Content-Type", type}, {"Accept-Ranges", "bytes"}}, Status::Ok);
        return;
    }
    qint64 first = 0;
    qint64 last = size - 1;
    if (match.captured(1).isEmpty()) {
        // A suffix range asks for the last N bytes. "bytes=-100" on 1000 bytes gives 900-999, and
        // a suffix longer than the file starts at 0.
        first = std::max<qint64>(0, size - match.captured(2).toLongLong());
    } else {
        first = match.captured(1).toLongLong();
        if (!match.captured(2).isEmpty())
            last = std::min(last, match.captured(2).toLongLong());
    }
    if (first >= size || first > last) {
        responder.write({{"Content-Range", "bytes */" + QByteArray::number(size)}},
                        Status::RequestRangeNotSatisfiable);
        return;
    }
    // "bytes=0-99" on 1000 bytes gives "bytes 0-99/1000" and 100 bytes with 206.
    const QByteArray contentRange = "bytes " + QByteArray::number(first) + '-' +
                                    QByteArray::number(last) + '/' + QByteArray::number(size);
    responder.write(
        bytes.mid(first, last - first + 1),
        {{"Content-Type", type}, {"Accept-Ranges", "bytes"}, {"Content-Range", contentRange}},
        Status::PartialContent);
}
} // namespace

QList<RecordedRequest> FakeBackend::requests(const QString& path) const
{
    QList<RecordedRequest> out;
    for (const auto& r : m_requests) {
        // API paths are stored with "/api" stripped ("/login"), all other paths whole.
        if (r.path == path)
            out << r;
    }
    return out;
}

RecordedRequest FakeBackend::last(const QString& path) const
{
    const auto all = requests(path);
    // With no request for the path, the result is a default RecordedRequest with empty method and
    // path.
    return all.isEmpty() ? RecordedRequest{} : all.last();
}

bool FakeBackend::waitFor(const QString& path, int n, int timeoutMs)
{
    // qWaitFor keeps processing events, so requests can still arrive while it waits. Returns false
    // on timeout.
    return QTest::qWaitFor([&] { return count(path) >= n; }, timeoutMs);
}

bool FakeBackend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    RecordedRequest recorded;
    QString path = request.url().path();
    // "/api/login" becomes "/login". The trailing slash is required, so "/api" alone stays as it
    // is.
    if (path.startsWith(QLatin1String("/api/")))
        path = path.mid(4);
    recorded.path = path;
    recorded.body = request.body();
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        recorded.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        recorded.method = "POST";
        break;
    default:
        recorded.method = "OTHER";
        break;
    }
    for (const auto& header : request.headers()) {
        // When several Content-Type headers come, the last one wins.
        if (header.first.compare("content-type", Qt::CaseInsensitive) == 0)
            recorded.contentType = header.second;
    }
    recorded.fields = parseMultipart(recorded.contentType, recorded.body);
    // Recorded before any answer is chosen, so dropped, closed and held requests count too.
    m_requests.append(recorded);

    if (const auto file = m_files.constFind(request.url().path()); file != m_files.cend()) {
        QHttpServerResponder responder = makeResponder(request, socket);
        // A request without a Range header passes an empty value, which serves the whole file.
        writeFile(responder, request.value("range"), file->first, file->second);
        return true;
    }

    ScriptedReply reply;
    // An emptied queue falls through to the standing reply.
    if (auto it = m_queued.find(path); it != m_queued.end() && !it->isEmpty())
        reply = it->dequeue();
    else if (m_standing.contains(path))
        reply = m_standing.value(path);
    else
        reply = ScriptedReply::json(R"({"error":"no reply scripted"})", 404);

    // Delayed and held answers may run after the client has gone. The QPointer lets respond see
    // that the socket was destroyed.
    QPointer<QTcpSocket> guard(socket);
    if (reply.drop) {
        // abort() resets the connection at once, while disconnectFromHost() below closes it in
        // order. Both claim the request without an answer.
        socket->abort();
        return true;
    }
    if (reply.close) {
        socket->disconnectFromHost();
        return true;
    }
    // Shared so that the copyable lambda keeps the responder alive while it is stored in a timer
    // or the held queue.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto respond = [responder, guard, reply] {
        if (!guard)
            return;
        const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
        // Without a Location the body goes out as JSON; a redirect carries only the Location
        // header.
        if (reply.location.isEmpty())
            responder->write(reply.body, "application/json", status);
        else
            responder->write(reply.body, {{"Location", reply.location}}, status);
    };
    // held is checked first, so a held reply ignores any delay it also has.
    if (reply.held)
        m_held[path].enqueue(respond);
    else if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, this, respond);
    else
        respond();
    return true;
}

int FakeBackend::heldCount() const
{
    int n = 0;
    for (const auto& answers : m_held)
        n += int(answers.size());
    return n;
}

bool FakeBackend::release(const QString& path)
{
    auto held = m_held.find(path);
    if (held == m_held.end() || held->isEmpty())
        return false;
    // Runs the answer even if its socket is gone, where respond does nothing, and still returns
    // true.
    held->dequeue()();
    return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Answers with a bare 404 and no body.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
