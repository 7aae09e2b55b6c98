#include "DemoServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTextStream>

QString DemoRequest::field(const QString& name) const
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

namespace {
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
        if (body.mid(start, 2) == "--")
            break;
        start += 2;
        const qsizetype next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        const QByteArray part = body.mid(start, next - start - 2);
        const qsizetype split = part.indexOf("\r\n\r\n");
        const auto name = nameRe.match(QString::fromUtf8(part.left(split)));
        if (split >= 0 && name.hasMatch())
            fields.append({name.captured(1), QString::fromUtf8(part.mid(split + 4))});
        pos = next;
    }
    return fields;
}
} // namespace

namespace {
QList<std::function<void(DemoServer&)>>& handlerSets()
{
    static QList<std::function<void(DemoServer&)>> sets;
    return sets;
}
} // namespace

DemoHandlers::DemoHandlers(std::function<void(DemoServer&)> add)
{
    handlerSets().append(std::move(add));
}

void DemoHandlers::addAll(DemoServer& server)
{
    for (const auto& add : handlerSets())
        add(server);
}

DemoServer::DemoServer(QDir data, QObject* parent)
    : QAbstractHttpServer(parent), m_data(std::move(data))
{
}

DemoReply DemoServer::fileReply(const QString& name) const
{
    QFile file(m_data.filePath(name + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {404, R"({"success":false,"message":"Not found"})"};
    return {200, file.readAll()};
}

bool DemoServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QString path = request.url().path();
    DemoRequest demo;
    QByteArray contentType;
    for (const auto& header : request.headers()) {
        if (header.first.compare("content-type", Qt::CaseInsensitive) == 0)
            contentType = header.second;
    }
    demo.fields = formFields(contentType, request.body());

    DemoReply reply;
    if (path == QLatin1String("/ip")) {
        reply = {200, R"({"ip":"127.0.0.1"})"};
    } else if (path.startsWith(QLatin1String("/api/"))) {
        demo.path = path.mid(4);
        const auto handler = m_handlers.constFind(demo.path);
        if (handler != m_handlers.cend()) {
            reply = (*handler)(demo);
        } else {
            // "/blogs/" and friends: the file is named after the endpoint without slashes.
            QString name = demo.path;
            name.remove(QLatin1Char('/'));
            reply = fileReply(name);
        }
    } else if (path.startsWith(QLatin1String("/media/")) && path.count(QLatin1Char('/')) == 3) {
        const QStringList parts = path.split(QLatin1Char('/'));
        const auto media = m_media.constFind(parts[2]);
        reply = media != m_media.cend()
                    ? (*media)(parts[3])
                    : DemoReply{404, R"({"success":false,"message":"Not found"})"};
    } else {
        reply = {404, R"({"success":false,"message":"Not found"})"};
    }
    QTextStream(stdout) << request.url().path() << " -> " << reply.status << Qt::endl;
    makeResponder(request, socket)
        .write(reply.body, reply.contentType.constData(),
               static_cast<QHttpServerResponder::StatusCode>(reply.status));
    return true;
}

void DemoServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
