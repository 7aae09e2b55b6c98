#include "platform/Console.h"
#include "platform/ConsoleMasking.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

// Secrets known by their value: those the client holds (the API token, the typed and the new
// password, the one-time code) and those a line carries under its own secret keys.
namespace Console {

namespace {

// Whether text[from, to) stands as a whole value: quoted on both sides ("5"), or after a colon or
// the start of a line and before a separator or the end of one (code: 5, "otp": 5, a line "5").
bool standsWhole(QStringView text, qsizetype from, qsizetype to)
{
    if (from > 0 && to < text.size() && text[from - 1] == QLatin1Char('"') &&
        text[to] == QLatin1Char('"'))
        return true;
    const auto blank = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n'); };
    qsizetype before = from;
    while (before > 0 && blank(text[before - 1]))
        --before;
    qsizetype after = to;
    while (after < text.size() && blank(text[after]))
        ++after;
    const bool opens = before == 0 || text[before - 1] == QLatin1Char(':') ||
                       text[before - 1] == QLatin1Char('\n');
    const bool closes = after == text.size() || text[after] == QLatin1Char(',') ||
                        text[after] == QLatin1Char('}') || text[after] == QLatin1Char(']') ||
                        text[after] == QLatin1Char('\n');
    return opens && closes;
}

QString maskedWhereWhole(const QString& text, const QString& secret)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(secret); at >= 0;) {
        const qsizetype end = at + secret.size();
        if (!standsWhole(text, at, end)) {
            at = text.indexOf(secret, at + 1);
            continue;
        }
        out += QStringView(text).mid(copied, at - copied);
        out += QLatin1String(mask);
        copied = end;
        at = text.indexOf(secret, end);
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

// The value of the escape "%XX" at `at`; none when no escape stands there.
std::optional<unsigned char> escapeAt(QStringView text, qsizetype at)
{
    if (at + 2 >= text.size() || text[at] != QLatin1Char('%'))
        return std::nullopt;
    const auto digit = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    };
    const int high = digit(text[at + 1]);
    const int low = digit(text[at + 2]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<unsigned char>(high * 16 + low);
}

// The bytes a UTF-8 sequence that opens with `lead` takes; 0 when no sequence opens so.
int utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// A text as an address or a form body means it: each run of escapes that spells UTF-8 decoded,
// and with `plusIsBlank` each "+" a blank. Each character knows the stretch of the text it came
// from, so that a secret found here is masked there.
struct DecodedText {
    QString text;
    QList<qsizetype> from; // where each character's spelling starts in the text
    QList<qsizetype> to;   // and one past where it ends

    void append(QChar c, qsizetype start, qsizetype end)
    {
        text += c;
        from.append(start);
        to.append(end);
    }
};

DecodedText decodedAsAddress(QStringView text, bool plusIsBlank)
{
    DecodedText out;
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto lead = escapeAt(text, i);
        if (lead && *lead < 0x80) {
            out.append(QChar(*lead), i, i + 3);
            i += 3;
            continue;
        }
        const int length = lead ? utf8Length(*lead) : 0;
        QByteArray bytes;
        qsizetype end = i;
        for (int k = 0; k < length; ++k) {
            const auto next = escapeAt(text, end);
            if (!next || (k > 0 && (*next & 0xC0) != 0x80))
                break;
            bytes += char(*next);
            end += 3;
        }
        const QString decoded =
            bytes.size() == length && length > 0 ? QString::fromUtf8(bytes) : QString();
        if (decoded.isEmpty() || decoded.contains(QChar::ReplacementCharacter)) {
            // Not an escape, or escapes that spell no character: the text as written.
            const bool blank = plusIsBlank && text[i] == QLatin1Char('+');
            out.append(blank ? QChar(QLatin1Char(' ')) : text[i], i, i + 1);
            ++i;
            continue;
        }
        for (const QChar c : decoded)
            out.append(c, i, end);
        i = end;
    }
    return out;
}

// `text` with each secret of kMinSubstringSecret characters or more masked where an address or a
// form body spells it ("p%40ss", "my+pass"). Encoders differ in what they escape, so any character
// may come either way. A shorter secret is a code of digits, which no address escapes.
QString withoutEncodedSecrets(const QString& text, const QStringList& secrets)
{
    if (std::none_of(secrets.cbegin(), secrets.cend(),
                     [](const QString& s) { return s.size() >= kMinSubstringSecret; }))
        return text;
    QList<std::pair<qsizetype, qsizetype>> found;
    for (const bool plusIsBlank : {false, true}) {
        const bool needed = plusIsBlank
                                ? text.contains(QLatin1Char('+')) &&
                                      std::any_of(secrets.cbegin(), secrets.cend(),
                                                  [](const QString& s) { return s.contains(' '); })
                                : text.contains(QLatin1Char('%'));
        if (!needed)
            continue;
        const DecodedText decoded = decodedAsAddress(text, plusIsBlank);
        for (const QString& secret : secrets) {
            if (secret.size() < kMinSubstringSecret)
                continue;
            for (qsizetype at = decoded.text.indexOf(secret); at >= 0;
                 at = decoded.text.indexOf(secret, at + secret.size()))
                found.append({decoded.from[at], decoded.to[at + secret.size() - 1]});
        }
    }
    if (found.isEmpty())
        return text;
    std::sort(found.begin(), found.end());
    QString out;
    qsizetype copied = 0;
    for (const auto& [start, end] : std::as_const(found)) {
        if (end <= copied)
            continue;
        out += QStringView(text).mid(copied, std::max(start, copied) - copied);
        if (start >= copied)
            out += QLatin1String(mask);
        copied = end;
    }
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace

bool isPlaceholder(QStringView value)
{
    return value.trimmed().isEmpty() || value == QLatin1String("null");
}

bool holdsSecret(QStringView text, const QStringList& secrets)
{
    return std::any_of(secrets.cbegin(), secrets.cend(), [text](const QString& secret) {
        return !isPlaceholder(secret) &&
               (text == secret || (secret.size() >= kMinSubstringSecret && text.contains(secret)));
    });
}

namespace Masking {

QString serialized(const QJsonValue& value)
{
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.mid(1, list.size() - 2));
}

// The texts are the reader's, so a secret written with escapes is found as well.
std::optional<QJsonValue> maskedByValue(const QJsonValue& value, const QStringList& secrets,
                                        bool* keyHolds)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (holdsSecret(text, secrets) && secrets.contains(text))
            return QJsonValue(QLatin1String(mask));
        QString shown = text;
        for (const QString& secret : secrets) {
            if (secret.size() >= kMinSubstringSecret)
                shown.replace(secret, QLatin1String(mask));
        }
        // A secret that the reply writes percent-encoded and with JSON escapes as well is only
        // whole here, where the reader has undone the escapes.
        shown = withoutEncodedSecrets(shown, secrets);
        return shown == text ? std::nullopt : std::optional<QJsonValue>(shown);
    }
    if (value.isDouble()) {
        return holdsSecret(serialized(value), secrets)
                   ? std::optional<QJsonValue>(QLatin1String(mask))
                   : std::nullopt;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        QList<std::pair<QString, QJsonValue>> changed;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (holdsSecret(it.key(), secrets))
                *keyHolds = true;
            if (auto inner = maskedByValue(it.value(), secrets, keyHolds))
                changed.append({it.key(), *inner});
        }
        for (const auto& [key, shown] : std::as_const(changed))
            object.insert(key, shown);
        return changed.isEmpty() ? std::nullopt : std::optional<QJsonValue>(object);
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        bool changed = false;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (auto inner = maskedByValue(array.at(i), secrets, keyHolds)) {
                array.replace(i, *inner);
                changed = true;
            }
        }
        return changed ? std::optional<QJsonValue>(array) : std::nullopt;
    }
    return std::nullopt;
}

// A secret of kMinSubstringSecret characters or more is masked wherever it stands, a shorter one
// where it stands whole. The longest go first, so that no secret that holds a shorter one is left
// in part.
QString withoutSecretValues(QString text, const QStringList& secrets)
{
    struct Form {
        QString text;
        bool anywhere;
    };
    QList<Form> forms;
    for (const QString& secret : secrets) {
        const bool anywhere = secret.size() >= kMinSubstringSecret;
        forms.append({secret, anywhere});
        const QString escaped = serialized(secret);
        if (escaped.size() > 2 && escaped.mid(1, escaped.size() - 2) != secret)
            forms.append({escaped.mid(1, escaped.size() - 2), anywhere});
    }
    std::stable_sort(forms.begin(), forms.end(),
                     [](const Form& a, const Form& b) { return a.text.size() > b.text.size(); });
    for (const Form& form : std::as_const(forms)) {
        if (form.anywhere)
            text.replace(form.text, QLatin1String(mask));
        else
            text = maskedWhereWhole(text, form.text);
    }
    return withoutEncodedSecrets(text, secrets);
}

} // namespace Masking
} // namespace Console
