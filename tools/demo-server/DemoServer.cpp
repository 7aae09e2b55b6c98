/*
 * Serves the demo back end over HTTP. handleRequest routes each request in order: machine files
 * registered with media() first, with byte ranges; then "/ip"; then "/api/..." through reply(),
 * which runs the registered handler or reads the matching data file, shifts its dates to the
 * current week and then applies the optional reply filter; then "/media/..." through a folder
 * handler or the data/media folder; anything else gets 404. Form fields come from a multipart body
 * and are parsed before routing. Handlers reach the server through DemoHandlers registrations,
 * which collect at static initialisation and take effect only once addAll runs.
 */
#include "DemoServer.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

DemoReply json(const QJsonObject& object)
{
    return {200, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

// Gives the value of the first field with that name, so a repeated field keeps its first value; an
// absent field gives an empty string.
QString DemoRequest::field(const QString& name) const
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

namespace {
// Parses multipart/form-data. Given "multipart/form-data; boundary=XY" the delimiter is "--XY".
// Each part starts two bytes after a delimiter, past its CRLF, and ends two bytes before the next
// one, dropping the CRLF in front of it. Its headers end at the first blank line and its name
// comes from name="...". A content type with no boundary, such as a urlencoded form, gives no
// fields.
QList<QPair<QString, QString>> formFields(const QByteArray& contentType, const QByteArray& body)
{
    QList<QPair<QString, QString>> fields;
    static const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    static const QRegularExpression nameRe(QStringLiteral("name=\"([^\"]*)\""));
    const auto m = boundaryRe.match(QString::fromLatin1(contentType));
    if (!m.hasMatch())
        return fields;
    const QByteArray delimiter = "--" + m.captured(1).toLatin1();
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        qsizetype start = pos + delimiter.size();
        // "--XY--" is the closing delimiter, so nothing after it is read.
        if (body.mid(start, 2) == "--")
            break;
        start += 2;
        const qsizetype next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        const QByteArray part = body.mid(start, next - start - 2);
        const qsizetype split = part.indexOf("\r\n\r\n");
        const auto name = nameRe.match(QString::fromUtf8(part.left(split)));
        // A part with no blank line or no name is skipped, but the scan still moves on to the next
        // delimiter.
        if (split >= 0 && name.hasMatch())
            fields.append({name.captured(1), QString::fromUtf8(part.mid(split + 4))});
        pos = next;
    }
    return fields;
}
} // namespace

namespace {
// A function-local static exists before its first use, so DemoHandlers objects in other files can
// append to it during their own static initialisation, whatever order the files are initialised
// in.
QList<std::function<void(DemoServer&)>>& handlerSets()
{
    static QList<std::function<void(DemoServer&)>> sets;
    return sets;
}
} // namespace

// Only stores the function; the server does not exist yet, so nothing is registered until addAll.
DemoHandlers::DemoHandlers(std::function<void(DemoServer&)> add)
{
    handlerSets().append(std::move(add));
}

// Runs the stored functions in the order they were appended. handle() inserts into a hash, so a
// later registration of the same path replaces an earlier one.
void DemoHandlers::addAll(DemoServer& server)
{
    for (const auto& add : handlerSets())
        add(server);
}

DemoServer::DemoServer(QDir data, QObject* parent)
    : QAbstractHttpServer(parent), m_data(std::move(data))
{
}

QString DemoServer::mediaUrl(const QString& path)
{
    const QList<quint16> ports = serverPorts();
    return QStringLiteral("http://127.0.0.1:%1/media/%2")
        .arg(ports.isEmpty() ? 0 : ports.first())
        .arg(path);
}

namespace {
// The whole file, or the one byte range that "Range: bytes=first-last" asks for, so that a
// player can seek in a video.
void writeMedia(QHttpServerResponder& responder, const QByteArray& range, const QByteArray& bytes,
                const QByteArray& type)
{
    using Status = QHttpServerResponder::StatusCode;
    static const QRegularExpression rangeRe(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const auto match = rangeRe.match(QString::fromLatin1(range.trimmed()));
    const qint64 size = bytes.size();
    // A header that does not match, such as several ranges, or the bare "bytes=-", gets the whole
    // file with status 200.
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
        responder.write(bytes, {{"Content-Type", type}, {"Accept-Ranges", "bytes"}}, Status::Ok);
        return;
    }
    qint64 first = 0;
    qint64 last = size - 1;
    // With a 1000-byte file, "bytes=-100" gives bytes 900 to 999, "bytes=500-" gives 500 to 999,
    // and "bytes=0-5000" is clipped to 0 to 999.
    if (match.captured(1).isEmpty()) {
        first = std::max<qint64>(0, size - match.captured(2).toLongLong());
    } else {
        first = match.captured(1).toLongLong();
        if (!match.captured(2).isEmpty())
            last = std::min(last, match.captured(2).toLongLong());
    }
    // A start at or past the end, such as "bytes=1000-" on 1000 bytes, gets 416. An empty file
    // gets 416 for any range.
    if (first >= size || first > last) {
        responder.write({{"Content-Range", "bytes */" + QByteArray::number(size)}},
                        Status::RequestRangeNotSatisfiable);
        return;
    }
    const QByteArray contentRange = "bytes " + QByteArray::number(first) + '-' +
                                    QByteArray::number(last) + '/' + QByteArray::number(size);
    responder.write(
        bytes.mid(first, last - first + 1),
        {{"Content-Type", type}, {"Accept-Ranges", "bytes"}, {"Content-Range", contentRange}},
        Status::PartialContent);
}
} // namespace

namespace {
// The sample data is written as if today were Monday 10 March 2025: its notices and finished
// tests lie in the days before, its live lectures later that week ("this Wednesday"). Every date
// in it moves by whole weeks, so that each keeps its weekday, to the week that holds today, taken
// from Sunday to Saturday: the notices of that Sunday have been sent by then, and from Sunday to
// Wednesday both live lectures are still ahead.
const QDate kDataWeekStart(2025, 3, 9);

qint64 daysToMove(const QDate& today)
{
    // dayOfWeek runs from Monday 1 to Sunday 7. A Wednesday gives 3, so the week starts three days
    // back; a Sunday gives 7 % 7 = 0 and starts its own week. Both ends are Sundays, so the result
    // is always a whole number of weeks.
    const QDate weekStart = today.addDays(-(today.dayOfWeek() % 7)); // Sunday is day 7
    return kDataWeekStart.daysTo(weekStart);
}

// Works recursively through arrays and objects. Any string that begins with a valid yyyy-MM-dd is
// shifted and keeps the rest of its text, such as a time after the date. Strings that only look
// like dates, numbers, booleans and nulls are returned unchanged.
QJsonValue movedDates(const QJsonValue& value, qint64 days)
{
    static const QRegularExpression dateRe(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    if (value.isString()) {
        const QString text = value.toString();
        if (!dateRe.match(text).hasMatch())
            return value;
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        return date.isValid() ? date.addDays(days).toString(Qt::ISODate) + text.mid(10) : value;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(movedDates(v, days));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = movedDates(it.value(), days);
        return out;
    }
    return value;
}

constexpr char kNoDataFile[] = R"({"success":false,"message":"Not found"})";
} // namespace

QDate DemoServer::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

// A missing data file gets 404. A file that exists but cannot be read gets kNoDataFile with status
// 200, through fileJson.
DemoReply DemoServer::fileReply(const QString& name) const
{
    if (!QFileInfo::exists(m_data.filePath(name + QStringLiteral(".json"))))
        return {404, kNoDataFile};
    return {200, fileJson(name).toJson(QJsonDocument::Compact)};
}

// Unparsable JSON gives a null document, which passes through as an empty object. A top-level
// array stays an array.
QJsonDocument DemoServer::fileJson(const QString& name) const
{
    QFile file(m_data.filePath(name + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonDocument::fromJson(kNoDataFile);
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    const QJsonValue moved = movedDates(
        doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), daysToMove(today()));
    return moved.isArray() ? QJsonDocument(moved.toArray()) : QJsonDocument(moved.toObject());
}

DemoReply DemoServer::mediaReply(const QString& storedPath) const
{
    const QDir media(m_data.filePath(QStringLiteral("media")));
    // cleanPath folds ".." away. An absolute storedPath replaces the media folder in filePath, so
    // the prefix check below turns it away. The trailing '/' in that check also turns away sibling
    // folders whose names only start with "media".
    const QString path = QDir::cleanPath(media.filePath(storedPath));
    // Only files below the media folder: no "..", no absolute paths.
    if (!path.startsWith(media.absolutePath() + QLatin1Char('/')))
        return {404, R"({"success":false,"message":"Not found"})"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {404, R"({"success":false,"message":"Not found"})"};
    // A ".png" file is labelled image/png; every other file is labelled image/jpeg.
    const QByteArray type = path.endsWith(QLatin1String(".png")) ? "image/png" : "image/jpeg";
    return {200, file.readAll(), type};
}

bool DemoServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QString path = request.url().path();
    // The match on a registered machine file is exact, and it is checked before any other route.
    // The whole file is read into memory on each request.
    if (const auto media = m_media.constFind(path); media != m_media.cend()) {
        QFile file(media->first);
        QHttpServerResponder responder = makeResponder(request, socket);
        if (!file.open(QIODevice::ReadOnly)) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return true;
        }
        writeMedia(responder, request.value("range"), file.readAll(), media->second);
        return true;
    }
    DemoRequest demo;
    QByteArray contentType;
    // The header name is compared without regard to case, and if the header appears more than once
    // the last value wins.
    for (const auto& header : request.headers()) {
        if (header.first.compare("content-type", Qt::CaseInsensitive) == 0)
            contentType = header.second;
    }
    demo.fields = formFields(contentType, request.body());

    DemoReply answer;
    if (path == QLatin1String("/ip")) {
        answer = {200, R"({"ip":"127.0.0.1"})"};
    } else if (path.startsWith(QLatin1String("/api/"))) {
        // mid(4) keeps the leading slash, so "/api/blogs/" becomes "/blogs/".
        demo.path = path.mid(4);
        answer = reply(demo);
    } else if (path.startsWith(QLatin1String("/media/"))) {
        // Made on request by an area's handler, or else a file of data/media.
        const QStringList parts = path.split(QLatin1Char('/'));
        // "/media/banners/a.png" splits into "", "media", "banners" and "a.png". Only these
        // four-part paths can reach a folder handler; deeper paths, and folders without a handler,
        // go to data/media.
        const auto handler =
            parts.size() == 4 ? m_mediaHandlers.constFind(parts[2]) : m_mediaHandlers.cend();
        answer = handler != m_mediaHandlers.cend() ? (*handler)(parts[3]) : mediaReply(path.mid(7));
    } else {
        answer = {404, R"({"success":false,"message":"Not found"})"};
    }
    QTextStream(stdout) << request.url().path() << " -> " << answer.status << Qt::endl;
    makeResponder(request, socket)
        .write(answer.body, answer.contentType,
               static_cast<QHttpServerResponder::StatusCode>(answer.status));
    // Returns true for every request, so the request is taken as answered here.
    return true;
}

DemoReply DemoServer::reply(const DemoRequest& request) const
{
    DemoReply answer = unfilteredReply(request);
    // Only JSON replies whose bodies parse are filtered; any other reply, such as media or a
    // malformed body, passes through unchanged.
    if (!m_filter || answer.contentType != "application/json")
        return answer;
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body);
    if (doc.isNull())
        return answer;
    const QJsonValue changed =
        m_filter(request.path, doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()));
    // A filter that returns a scalar is sent as an empty object.
    answer.body =
        (changed.isArray() ? QJsonDocument(changed.toArray()) : QJsonDocument(changed.toObject()))
            .toJson(QJsonDocument::Compact);
    return answer;
}

DemoReply DemoServer::unfilteredReply(const DemoRequest& request) const
{
    // Paths are looked up exactly, so "/blogs" and "/blogs/" are separate keys.
    const auto handler = m_handlers.constFind(request.path);
    if (handler != m_handlers.cend())
        return (*handler)(request);
    // "/blogs/" and friends: the file is named after the endpoint without slashes.
    QString name = request.path;
    // "/blogs/" becomes "blogs", which reads data/blogs.json.
    name.remove(QLatin1Char('/'));
    return fileReply(name);
}

void DemoServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Answers 404 with no body.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

// Compiled with the handlers rather than in a file of its own, which would parse Qt Network again.
#include "moc_DemoServer.cpp"
