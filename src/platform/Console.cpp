#include "platform/Console.h"

#include <QDebug>
#include <QRegularExpression>

namespace Console {

namespace {
std::function<QStringList()> g_secretSource;

const QStringList kSecretKeys = {"api_token", "password", "pass", "otp", "new_password"};

const QRegularExpression& jsonSecretPattern()
{
    // "key": "text" | number | true/false. The quantifiers never give back what they took, so a
    // text of megabytes is matched in one pass instead of running out of the matcher's stack
    // and going unmasked.
    static const QRegularExpression re(
        QStringLiteral(R"re("(%1)"(\s*+:\s*+)("(?:[^"\\]++|\\.)*+"|-?[0-9][0-9.eE+-]*+))re")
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
    // A secret that the text itself carries under its key (a one-time code, a new token) may be
    // repeated elsewhere in it, in a message say, so it is masked by value as well.
    QStringList secrets = secretValues;
    for (auto it = jsonSecretPattern().globalMatch(text); it.hasNext();) {
        const QString value = it.next().captured(3);
        secrets << (value.startsWith(QLatin1Char('"')) ? value.mid(1, value.size() - 2) : value);
    }
    QString out = text;
    for (const QString& secret : std::as_const(secrets)) {
        if (!secret.isEmpty())
            out.replace(secret, QLatin1String(mask));
    }
    out.replace(jsonSecretPattern(), QStringLiteral("\"\\1\"\\2\"%1\"").arg(QLatin1String(mask)));
    out.replace(mapSecretPattern(), QStringLiteral("\\1\\2%1").arg(QLatin1String(mask)));
    return out;
}

void write(const QString& line, const QStringList& secretValues)
{
    if (line.size() > kMaxLineCharacters) {
        qInfo().noquote()
            << QStringLiteral("<a line of %1 characters, too long to show>").arg(line.size());
        return;
    }
    QStringList secrets = secretValues;
    if (g_secretSource)
        secrets << g_secretSource();
    qInfo().noquote() << masked(line, secrets);
}

void setSecretSource(std::function<QStringList()> source)
{
    g_secretSource = std::move(source);
}

} // namespace Console
