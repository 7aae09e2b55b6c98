#include "platform/Console.h"
#include "platform/ConsoleMasking.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

// Which names say secret: the keys of replies and field maps, and the keys of the pairs that an
// address or a form body carries.
namespace Console {

namespace {
// Names that say secret wherever they stand in a key, inside longer words too ("accesstoken",
// "client_secret", "password_hash").
const QStringList kSecretWords = {"token", "secret", "password"};
// "pass" only as the whole key: as one word of a longer key it is a test's pass mark ("pass_per").
const QLatin1String kPassKey("pass");
// Common names of credentials, each a whole word of the key; names of two words also written as
// one ("apikey").
const QStringList kCredentialWords = {
    "pwd",        "passwd",          "passcode",    "pin",    "otp",
    "auth",       "authorization",   "bearer",      "jwt",    "cookie",
    "cookies",    "credential",      "credentials", "apikey", "sessionid",
    "privatekey", "verificationcode"};
// Names of two words, as they follow each other in the key ("api_key", "sessionId").
const QList<std::pair<QString, QString>> kCredentialPairs = {
    {"api", "key"}, {"session", "id"}, {"private", "key"}, {"verification", "code"}};

// The words of a key, in lower case: split at every character that is no letter or digit, between
// letters and digits, and where the case changes ("apiKey", "APIKey" and "api-key" give api, key).
QStringList keyWords(QStringView key)
{
    QStringList words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            words << word.toLower();
        word.clear();
    };
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (!c.isLetterOrNumber()) {
            flush();
            continue;
        }
        if (!word.isEmpty()) {
            const QChar previous = key[i - 1];
            const bool nextIsLower = i + 1 < key.size() && key[i + 1].isLower();
            if ((c.isUpper() && previous.isLower()) ||
                (c.isUpper() && previous.isUpper() && nextIsLower) ||
                c.isDigit() != previous.isDigit())
                flush();
        }
        word += c;
    }
    flush();
    return words;
}

// A key of an address or a form body, decoded: "api%5Ftoken" and "api+token" are the keys they
// spell.
QString decodedFormText(QStringView text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('+', ' ');
    return QUrl::fromPercentEncoding(bytes);
}

// In an address a bare "code" is the one-time or sign-in code that a link carries (a reset link,
// an authorization code). As a key of a reply it is most often a status, which stays readable.
bool isSecretQueryKey(const QString& key)
{
    return isSecretKey(key) || key.compare(QLatin1String("code"), Qt::CaseInsensitive) == 0;
}

const QRegularExpression& queryPairPattern()
{
    // key=value at the start of a text or after "?", "&", ";" or "#" (a query string, a fragment,
    // a form body, "&amp;" in markup). The value runs up to the next separator, blank, quote or
    // closing bracket. The key is taken whole (possessive), so a long one costs one pass.
    static const QRegularExpression re(
        QStringLiteral(R"re((?:^|(?<=[?&;#]))([^=&;#?\s"'<>]++)=([^&#\s"'<>)\]}]*))re"));
    return re;
}
} // namespace

bool isSecretKey(const QString& key)
{
    if (key.compare(kPassKey, Qt::CaseInsensitive) == 0)
        return true;
    if (std::any_of(kSecretWords.cbegin(), kSecretWords.cend(), [&key](const QString& word) {
            return key.contains(word, Qt::CaseInsensitive);
        }))
        return true;
    const QStringList words = keyWords(key);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (kCredentialWords.contains(words[i]))
            return true;
        if (i + 1 < words.size() && kCredentialPairs.contains({words[i], words[i + 1]}))
            return true;
    }
    return false;
}

namespace Masking {

QString maskedQueryPairs(const QString& text, QStringList* found)
{
    if (!text.contains(QLatin1Char('=')))
        return text;
    QString out;
    qsizetype copied = 0;
    for (auto it = queryPairPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch pair = it.next();
        const QStringView value = pair.capturedView(2);
        if (value.isEmpty() || !isSecretQueryKey(decodedFormText(pair.capturedView(1))))
            continue;
        *found << value.toString() << decodedFormText(value);
        out += QStringView(text).mid(copied, pair.capturedStart(2) - copied);
        out += QLatin1String(mask);
        copied = pair.capturedEnd(2);
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace Masking
} // namespace Console
