#include "platform/Console.h"

#include "Session.h"

#include <QDebug>
#include <QRegularExpression>

namespace Console {

namespace {
const QStringList kSecretKeys = {"api_token", "password", "pass", "otp", "new_password"};

const QRegularExpression& jsonSecretPattern()
{
    // "key": "text" | number | true/false
    static const QRegularExpression re(
        QStringLiteral(R"re("(%1)"(\s*:\s*)("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*))re")
            .arg(kSecretKeys.join('|')));
    return re;
}

const QRegularExpression& mapSecretPattern()
{
    // key: value, as a field map prints it; the value runs up to the next comma or brace.
    static const QRegularExpression re(
        QStringLiteral(R"re((?<![\w"])(%1)(\s*:\s*)([^,}\n]*))re").arg(kSecretKeys.join('|')));
    return re;
}
} // namespace

bool isSecretKey(const QString& key)
{
    return kSecretKeys.contains(key);
}

QString masked(const QString& text, const QStringList& secretValues)
{
    QString out = text;
    for (const QString& secret : secretValues) {
        if (!secret.isEmpty())
            out.replace(secret, QLatin1String(mask));
    }
    out.replace(jsonSecretPattern(), QStringLiteral("\"\\1\"\\2\"%1\"").arg(QLatin1String(mask)));
    out.replace(mapSecretPattern(), QStringLiteral("\\1\\2%1").arg(QLatin1String(mask)));
    return out;
}

void write(const QString& line, const QStringList& secretValues)
{
    QStringList secrets = secretValues;
    secrets << Session::apiToken;
    qInfo().noquote() << masked(line, secrets);
}

} // namespace Console
