#include "platform/HttpTransport.h"

#include "platform/Console.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>

#include <cstring>

namespace {
// The body of a call, which can be read once only. When a connection drops after the back end
// may have read the call, the network layer would rewind the body and send the call again by
// itself (a second sign-in, a second saved answer, a second submit); a body that refuses to
// rewind turns that into a transport failure instead, and the student decides whether to try
// again. It is the whole body, not its fields: a form without fields must not be sent twice
// either. Not a QBuffer, whose bytes the network layer would take over and rewind itself.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }

    qint64 size() const override { return m_data.size(); }
    bool reset() override { return pos() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, m_data.size() - pos());
        if (n <= 0)
            return pos() >= m_data.size() ? -1 : 0;
        std::memcpy(data, m_data.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_data;
};

// A multipart form of text fields, as the back end reads it.
QByteArray multipartBody(const Form& form, const QByteArray& boundary)
{
    QByteArray body;
    for (const FormField& f : form) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + f.name.toUtf8() + "\"\r\n\r\n";
        body += f.value.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

QByteArray newBoundary()
{
    // Random enough that no field value holds it.
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::global()->generate(random.begin(), random.end());
    return "boundary_" +
           random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
} // namespace

HttpResult HttpResult::answered(int status, QString body)
{
    HttpResult r;
    r.m_status = status;
    r.m_body = std::move(body);
    return r;
}

HttpResult HttpResult::failure(QString errorText)
{
    HttpResult r;
    r.m_failed = true;
    r.m_error = std::move(errorText);
    return r;
}

std::optional<QJsonDocument> HttpResult::json() const
{
    if (m_failed)
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(m_body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return doc;
}

std::optional<QJsonObject> HttpResult::object() const
{
    const auto doc = json();
    if (!doc || !doc->isObject())
        return std::nullopt;
    return doc->object();
}

std::optional<QJsonArray> HttpResult::array() const
{
    const auto doc = json();
    if (!doc || !doc->isArray())
        return std::nullopt;
    return doc->array();
}

HttpTransport::HttpTransport(QNetworkAccessManager& network, QString apiBaseUrl, QObject* parent)
    : QObject(parent), m_apiBaseUrl(std::move(apiBaseUrl)), m_network(network)
{
}

HttpTransport::~HttpTransport() = default;

QString HttpTransport::describe(const Form& form)
{
    QStringList parts;
    for (const FormField& f : form)
        parts << f.name + QStringLiteral(": ") +
                     (Console::isSecretKey(f.name) ? QString::fromLatin1(Console::mask) : f.value);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

void HttpTransport::post(const QString& endpoint, const Form& form, const QObject* context,
                         Done done, const RequestLog& log)
{
    const QString address = m_apiBaseUrl + endpoint;
    QStringList secrets;
    for (const FormField& f : form) {
        if (Console::isSecretKey(f.name))
            secrets << f.value;
    }
    Console::write(address);
    if (!log.afterAddress.isEmpty())
        Console::write(log.afterAddress, secrets);
    Console::write(log.fieldsLabel + describe(form), secrets);

    // The multipart type with its boundary is what the back end must see, so no other
    // Content-Type is set on the request.
    const QByteArray boundary = newBoundary();
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=\"" + boundary + '"'));
    auto* body = new OneShotBody(multipartBody(form, boundary), nullptr);
    QNetworkReply* reply = m_network.post(request, body);
    body->setParent(reply);
    ++m_callsInFlight;

    // A body over the limit, announced or as it arrives, ends the call before it is read whole.
    static constexpr char kOversize[] = "zentrovaOversize";
    auto refuseOversize = [reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (reply->isRunning() &&
            (announced > kMaxReplyBytes || reply->bytesAvailable() > kMaxReplyBytes)) {
            reply->setProperty(kOversize, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, refuseOversize);
    connect(reply, &QNetworkReply::readyRead, reply, refuseOversize);

    QPointer<const QObject> guard(context);
    const bool guarded = context != nullptr;
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, guard, guarded, done = std::move(done), replyLabel = log.replyLabel,
         replyText = log.replyText, secrets]() {
            reply->deleteLater();
            HttpResult result = HttpResult::failure(QString());
            if (reply->property(kOversize).toBool()) {
                result = HttpResult::failure(QStringLiteral("the reply is larger than %1 bytes")
                                                 .arg(HttpTransport::kMaxReplyBytes));
            } else {
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                result =
                    status.isValid()
                        ? HttpResult::answered(status.toInt(), QString::fromUtf8(reply->readAll()))
                        : HttpResult::failure(
                              reply->error() == QNetworkReply::ContentReSendError
                                  ? QStringLiteral("the connection closed before the reply came")
                                  : reply->errorString());
            }
            if (result.isTransportFailure())
                Console::write(QStringLiteral("transport failure: ") + result.errorText());
            else if (replyText)
                Console::write(replyLabel + result.body(), secrets);
            if (!guarded || guard)
                done(result);
            --m_callsInFlight;
            Q_EMIT callFinished();
        });
}
