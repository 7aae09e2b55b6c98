#include "platform/Console.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

namespace Console {

namespace {
std::function<QStringList()> g_secretSource;

// Secret keys: these, and every key whose name says token, secret or password
// ("remember_token", "client_secret", "password_hash").
const QStringList kSecretKeys = {"pass", "otp"};
const QStringList kSecretWords = {"token", "secret", "password"};

const QRegularExpression& jsonPairPattern()
{
    // "key": "text" | number | true/false. The quantifiers never give back what they took, so a
    // text of megabytes is matched in one pass instead of running out of the matcher's stack
    // and going unmasked; no key is longer than a few words.
    static const QRegularExpression re(QStringLiteral(
        R"re("([^"\\]{1,64}+)"(\s*+:\s*+)("(?:[^"\\]++|\\.)*+"|-?[0-9][0-9.eE+-]*+))re"));
    return re;
}

const QRegularExpression& mapPairPattern()
{
    // key: value, as a field map prints it; the value runs up to the next comma or brace.
    static const QRegularExpression re(
        QStringLiteral(R"re((?<![\w"])(\w{1,64}+)(\s*:\s*)([^,}\n]*))re"));
    return re;
}

// The text with the value of every pair under a secret key replaced by `replacement`; `found`
// gets the values taken out.
QString maskPairs(const QString& text, const QRegularExpression& pattern,
                  const QString& replacement, QStringList* found = nullptr)
{
    QString out;
    qsizetype copied = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch pair = it.next();
        if (!isSecretKey(pair.captured(1)))
            continue;
        if (found) {
            const QString value = pair.captured(3);
            *found << (value.startsWith(QLatin1Char('"')) ? value.mid(1, value.size() - 2) : value);
        }
        out += QStringView(text).mid(copied, pair.capturedStart(3) - copied);
        out += replacement;
        copied = pair.capturedEnd(3);
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}
} // namespace

bool isSecretKey(const QString& key)
{
    if (kSecretKeys.contains(key, Qt::CaseInsensitive))
        return true;
    return std::any_of(kSecretWords.cbegin(), kSecretWords.cend(), [&key](const QString& word) {
        return key.contains(word, Qt::CaseInsensitive);
    });
}

QString masked(const QString& text, const QStringList& secretValues)
{
    // A secret that the text itself carries under its key (a one-time code, a new token) may be
    // repeated elsewhere in it, in a message say, so it is masked by value as well.
    QStringList secrets = secretValues;
    QString out = maskPairs(text, jsonPairPattern(),
                            QLatin1Char('"') + QLatin1String(mask) + QLatin1Char('"'), &secrets);
    for (const QString& secret : std::as_const(secrets)) {
        if (!secret.isEmpty())
            out.replace(secret, QLatin1String(mask));
    }
    return maskPairs(out, mapPairPattern(), QLatin1String(mask));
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
