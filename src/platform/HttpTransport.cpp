#include "platform/HttpTransport.h"

#include "platform/Console.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {
// The body of one form field that can be read once only. When a connection drops after the back
// end may have read the call, the network layer would rewind the body and send the call again by
// itself (a second sign-in, a second saved answer, a second submit); a body that refuses to
// rewind turns that into a transport failure instead, and the student decides whether to try
// again.
class OneShotBody : public QBuffer {
public:
    OneShotBody(const QByteArray& data, QObject* parent) : QBuffer(parent)
    {
        setData(data);
        open(QIODevice::ReadOnly);
    }

    bool reset() override { return pos() == 0; }
};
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
    Console::write(log.fieldsLabel + describe(form), secrets);

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormField& f : form) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(f.name));
        part.setBodyDevice(new OneShotBody(f.value.toUtf8(), multipart));
        multipart->append(part);
    }

    // The multipart type with its boundary is what the back end must see, so no other
    // Content-Type is set on the request.
    QNetworkRequest request{QUrl(address)};
    QNetworkReply* reply = m_network.post(request, multipart);
    multipart->setParent(reply);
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
         secrets]() {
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
            else
                Console::write(replyLabel + result.body(), secrets);
            if (!guarded || guard)
                done(result);
            --m_callsInFlight;
            Q_EMIT callFinished();
        });
}
