#include "platform/Console.h"
#include "platform/ConsoleMasking.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

// Which names say secret: the keys of replies and field maps, and the keys of the pairs that an
// address or a form body carries.
namespace Console {

using namespace Masking;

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
    if (!text.contains(QLatin1Char('%')) && !text.contains(QLatin1Char('+')))
        return text.toString();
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
    // key= at the start of a text or after "?", "&", ";" or "#" (a query string, a fragment, a
    // form body, "&amp;" in markup), a blank, a quote or an opening bracket; the value runs up to
    // the next separator, blank, quote or closing bracket. Only the key is matched, so that the
    // pairs of an address inside a value ("?next=/home?api_token=...") are found too. A key holds
    // none of the characters that may stand before one, so no two tries read the same key: a
    // drawing's path of thousands of commas costs one pass, not one per comma.
    static const QRegularExpression re(
        QStringLiteral(R"re((?:^|(?<=[?&;#\s"'(\[{,]))([^=&;#?\s"'<>(\[{,]++)=)re"));
    return re;
}

const QRegularExpression& namedPairPattern()
{
    // name: value, as a field map, a header or a sentence writes it. The name is a word, hyphens
    // and dots inside it ("X-Api-Key", "user.jwt"), taken whole and never starting inside a word.
    static const QRegularExpression re(
        QStringLiteral(R"re((?<![\w.-])(\w[\w.-]*+)[ \t]*+:[ \t]*+)re"));
    return re;
}

const QRegularExpression& schemePattern()
{
    // An authorisation scheme word and the credential after it: a list of name=value parameters
    // ("Digest username=..., response=...") or one token ("Bearer eyJ...", "Basic dXNl...").
    static const QString parameter =
        QStringLiteral(R"re([\w-]++[ \t]*+=[ \t]*+(?:"(?:[^"\\\n]|\\.)*+"|[^\s,"]*+))re");
    static const QRegularExpression re(
        QStringLiteral(R"re((?<![\w.-])(Bearer|Basic|Digest|Token|Negotiate|NTLM|HOBA|Mutual|)re"
                       R"re(DPoP|GNAP|OAuth|JWT|ApiKey|PrivateToken|Concealed|SCRAM-SHA-1|)re"
                       R"re(SCRAM-SHA-256|AWS4-HMAC-SHA256|vapid)[ \t]++)re") +
            QStringLiteral("(%1(?:[ \\t]*+,[ \\t]*+%1)*+|[\\w.~+/-]++=*+)").arg(parameter),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Whether a scheme word and what follows it are prose rather than a credential: the scheme names
// that are also words ("Basic Maths", "your token is ...") followed by a plain word. A credential
// is random, so it has a digit, a symbol, or a capital inside it.
bool isProse(QStringView scheme, QStringView credential)
{
    static const QStringList words = {"basic", "token", "mutual", "concealed"};
    if (!words.contains(scheme.toString().toLower()))
        return false;
    for (qsizetype i = 0; i < credential.size(); ++i) {
        if (!credential[i].isLetter() || (i > 0 && credential[i].isUpper()))
            return false;
    }
    return true;
}

// The end of the value of a named pair whose value starts at `from`: the quote that opened the
// pair when one did, otherwise a comma or a closing brace; the end of a line ends it in any case.
qsizetype namedValueEnd(QStringView text, qsizetype from, QChar opener)
{
    const bool quoted = opener == QLatin1Char('"') || opener == QLatin1Char('\'');
    qsizetype i = from;
    while (
        i < text.size() && text[i] != QLatin1Char('\n') &&
        (quoted ? text[i] != opener : text[i] != QLatin1Char(',') && text[i] != QLatin1Char('}')))
        ++i;
    return i;
}

// The stretches of `text` that hold the value of a secret pair; `found` gets each value.
Stretches secretPairValues(QStringView text, QStringList* found)
{
    Stretches stretches;
    // A pair inside a value already taken is masked with it; it is not read again, so that a text
    // of pairs inside pairs costs one pass.
    qsizetype taken = 0;
    const auto take = [&](qsizetype start, qsizetype end) {
        taken = std::max(taken, end);
        while (end > start && text[end - 1].isSpace())
            --end;
        if (end <= start)
            return;
        stretches.append({start, end});
        *found << text.mid(start, end - start).trimmed().toString();
    };
    if (text.contains(QLatin1Char(':'))) {
        for (auto it = namedPairPattern().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch pair = it.next();
            const qsizetype start = pair.capturedStart(1);
            if (start < taken || !isSecretKey(pair.captured(1)))
                continue;
            const qsizetype value = pair.capturedEnd(0);
            take(value, namedValueEnd(text, value, start > 0 ? text[start - 1] : QChar()));
        }
    }
    for (auto it = schemePattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch credential = it.next();
        if (!isProse(credential.capturedView(1), credential.capturedView(2)))
            take(credential.capturedStart(2), credential.capturedEnd(2));
    }
    if (text.contains(QLatin1Char('='))) {
        // Where the value that starts at each place would end, found in one pass from the back.
        QList<qsizetype> valueEnd(text.size() + 1, text.size());
        static const QString stops = QStringLiteral("&#\"'<>)]}");
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            valueEnd[i] = text[i].isSpace() || stops.contains(text[i]) ? i : valueEnd[i + 1];
        taken = 0;
        for (auto it = queryPairPattern().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch pair = it.next();
            const qsizetype start = pair.capturedEnd(0);
            const qsizetype end = valueEnd[start];
            if (pair.capturedStart(1) < taken || end == start ||
                !isSecretQueryKey(decodedFormText(pair.capturedView(1))))
                continue;
            take(start, end);
            *found << decodedFormText(text.mid(start, end - start));
        }
    }
    return stretches;
}

// A text may carry an address inside an address, each level escaped once more; past this many
// levels nothing real is found.
constexpr int kMaxAddressLevels = 4;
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

QString maskedPairs(const QString& text, QStringList* found)
{
    Stretches stretches = secretPairValues(text, found);
    // Each level of escapes decoded in turn, what is found there traced back to the text.
    std::optional<Spelling> level;
    for (int depth = 0; depth < kMaxAddressLevels; ++depth) {
        const QString& current = level ? level->text : text;
        if (!current.contains(QLatin1Char('%')))
            break;
        Spelling decoded = decodedAsAddress(current, false);
        if (decoded.text.size() == current.size())
            break;
        if (level) {
            for (qsizetype i = 0; i < decoded.text.size(); ++i) {
                decoded.from[i] = level->from[decoded.from[i]];
                decoded.to[i] = level->to[decoded.to[i] - 1];
            }
        }
        level = std::move(decoded);
        for (const auto& [start, end] : secretPairValues(level->text, found)) {
            const auto [first, last] = level->spelled(start, end);
            stretches.append({first, last});
            *found << text.mid(first, last - first);
        }
    }
    if (stretches.isEmpty())
        return text;
    return maskedStretches(text, stretches);
}

} // namespace Masking
} // namespace Console
