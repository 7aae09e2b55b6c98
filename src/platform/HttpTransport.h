#pragma once

#include "platform/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// One text field of a multipart form.
struct FormField {
    QString name;
    QString value;
};
using Form = QList<FormField>;

// What came back from one back-end call: an HTTP answer (status and body text) or a transport
// failure (no answer at all).
class HttpResult {
public:
    static HttpResult answered(int status, QString body);
    static HttpResult failure(QString errorText);

    bool isTransportFailure() const { return m_failed; }
    int status() const { return m_status; }
    const QString& body() const { return m_body; }
    const QString& errorText() const { return m_error; }

    // The decoded body; empty for a transport failure or a body that is not JSON.
    std::optional<QJsonDocument> json() const;
    std::optional<QJsonObject> object() const;
    std::optional<QJsonArray> array() const;
    // The body as an array of records, each read with T::fromJson; empty when the body is no JSON
    // array or any row does not read.
    template <class T> std::optional<QList<T>> list() const
    {
        const auto rows = array();
        return rows ? JsonReader::readList<T>(*rows) : std::nullopt;
    }

private:
    bool m_failed = false;
    int m_status = 0;
    QString m_body;
    QString m_error;
};

// The console labels of one call's field map and reply text.
struct RequestLog {
    QString fieldsLabel = QStringLiteral("requestBody: ");
    QString replyLabel = QStringLiteral("requestBodyData: ");
    // A line of the caller's between the address and the fields; none when empty.
    QString afterAddress = {};
    // Off for a caller that writes the reply itself, once it is decoded.
    bool replyText = true;
};

// The one way to call the back end: a POST of a multipart form of text fields to the REST base
// address + endpoint. No time-outs, no retries. Writes the address, the fields and the reply
// text to the console with secrets masked. Files from other web addresses come through
// WebFetcher, on connections of its own.
class HttpTransport : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const HttpResult&)>;

    // No real reply comes near this size. A larger body is a transport failure: reading stops
    // as soon as it is known to be over, and nothing of it is kept.
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;

    // `network` serves the back-end calls alone; WebFetcher has its own.
    HttpTransport(QNetworkAccessManager& network, QString apiBaseUrl, QObject* parent = nullptr);
    ~HttpTransport() override;

    // `endpoint` starts with "/" ("/login", "/blogs/"). `done` runs on the event loop once the
    // reply is complete, unless `context` has been destroyed by then.
    void post(const QString& endpoint, const Form& form, const QObject* context, Done done,
              const RequestLog& log = {});

    // The REST base address, whose path ends in "/api"; a build setting, moved only by tests.
    const QString& apiBaseUrl() const { return m_apiBaseUrl; }
    void setApiBaseUrl(const QString& address) { m_apiBaseUrl = address; }

    // The field map as the console shows it, secrets masked.
    static QString describe(const Form& form);

    // Calls posted whose `done` has not run (or been skipped) yet. Zero after the last
    // callFinished means that no request is on its way: what shows that a reply caused none.
    int callsInFlight() const { return m_callsInFlight; }

Q_SIGNALS:
    // A call has ended, answered or not, and its `done` has run (or was skipped because its
    // context had gone).
    void callFinished();

private:
    QString m_apiBaseUrl;
    QNetworkAccessManager& m_network;
    int m_callsInFlight = 0;
};
