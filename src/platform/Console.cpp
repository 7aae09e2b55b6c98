#include "platform/Console.h"
#include "platform/ConsoleMasking.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

// Secrets found by their key, in a JSON document and in text that is none, and the one masking
// that puts every way of finding them together.
namespace Console {

using namespace Masking;

namespace {
std::function<QStringList()> g_secretSource;

QString maskedValue()
{
    return QLatin1Char('"') + QLatin1String(mask) + QLatin1Char('"');
}

// The texts and numbers inside a secret value, which the line must not show anywhere else either.
void collectLeaves(const QJsonValue& value, QStringList* found)
{
    if (value.isString()) {
        *found << value.toString();
    } else if (value.isDouble()) {
        *found << serialized(value);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectLeaves(it.value(), found);
    } else if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            collectLeaves(element, found);
    }
}

QString maskedAsText(const QString& text, QStringList* found);

// `value` with every value under a secret key, whole and whatever its kind, replaced by the mask,
// however deep it stands, and in every text each secret pair masked; none when it holds neither.
// A text that is a JSON document is masked as one, `depth` documents deep. `found` gets what was
// taken out. The keys and texts are the reader's, with their escapes decoded.
std::optional<QJsonValue> maskedJson(const QJsonValue& value, QStringList* found, int depth)
{
    // The reader's document is read, and copied only where a secret is masked.
    if (value.isString()) {
        const QString text = value.toString();
        if (const auto document = documentIn(text)) {
            // Past the bound the record is masked whole rather than read.
            if (depth >= kMaxNestedDocuments)
                return QJsonValue(QLatin1String(mask));
            const auto inner = maskedJson(*document, found, depth + 1);
            return inner ? std::optional<QJsonValue>(compactText(*inner)) : std::nullopt;
        }
        const QString shown = maskedAsText(text, found);
        return shown == text ? std::nullopt : std::optional<QJsonValue>(shown);
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        QList<std::pair<QString, QJsonValue>> masked;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (isSecretKey(it.key())) {
                collectLeaves(it.value(), found);
                masked.append({it.key(), QLatin1String(mask)});
            } else if (auto inner = maskedJson(it.value(), found, depth)) {
                masked.append({it.key(), *inner});
            }
        }
        for (const auto& [key, shown] : std::as_const(masked))
            object.insert(key, shown);
        return masked.isEmpty() ? std::nullopt : std::optional<QJsonValue>(object);
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        bool changed = false;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (auto inner = maskedJson(array.at(i), found, depth)) {
                array.replace(i, *inner);
                changed = true;
            }
        }
        return changed ? std::optional<QJsonValue>(array) : std::nullopt;
    }
    return std::nullopt;
}

// --- Text that the JSON reader does not read whole ----------------------------------------
// Nothing here decides what is safe to show: it only finds more to mask, taking every quoted
// name followed by a colon for a key and masking the whole value after a secret one.

// One past the closing quote of the string that opens at `from`; the end of the text when the
// string never closes.
qsizetype stringEnd(QStringView text, qsizetype from)
{
    for (qsizetype i = from + 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == QLatin1Char('"'))
            return i + 1;
    }
    return text.size();
}

// One past the bracket that closes the object or list opening at `from`, strings skipped; the
// end of the text when it never closes.
qsizetype bracketEnd(QStringView text, qsizetype from)
{
    qsizetype depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"'))
            i = stringEnd(text, i) - 1;
        else if (c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
            return i + 1;
    }
    return text.size();
}

// One past a bare value (a number, true, a word): up to a separator or a blank.
qsizetype bareEnd(QStringView text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && !text[i].isSpace() && text[i] != QLatin1Char(',') &&
           text[i] != QLatin1Char('}') && text[i] != QLatin1Char(']'))
        ++i;
    return i;
}

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

// The text of a quoted string (quotes included, the closing one perhaps missing), decoded by the
// JSON reader when it can; otherwise its \u escapes decoded by hand and any other backslash
// dropped, so that an escaped secret name is still told as one.
QString decodedString(QStringView token)
{
    if (!token.contains(QLatin1Char('\\'))) {
        const bool closed = token.size() > 1 && token.endsWith(QLatin1Char('"'));
        return token.mid(1, token.size() - (closed ? 2 : 1)).toString();
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(
        '[' + token.toUtf8() + (token.size() > 1 && token.endsWith(QLatin1Char('"')) ? "]" : "\"]"),
        &error);
    if (error.error == QJsonParseError::NoError)
        return doc.array().at(0).toString();
    QString out;
    for (qsizetype i = 1; i < token.size(); ++i) {
        if (token[i] != QLatin1Char('\\')) {
            if (token[i] != QLatin1Char('"') || i + 1 < token.size())
                out += token[i];
            continue;
        }
        bool ok = false;
        const ushort unit = i + 5 < token.size() && token[i + 1] == QLatin1Char('u')
                                ? token.mid(i + 2, 4).toUShort(&ok, 16)
                                : 0;
        if (ok) {
            out += QChar(unit);
            i += 5;
        } else if (i + 1 < token.size()) {
            out += token[++i];
        }
    }
    return out;
}

// The quoted strings and numbers inside a masked object or list, keys left out.
void collectTokens(QStringView text, QStringList* found)
{
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == QLatin1Char('"')) {
            const qsizetype end = stringEnd(text, i);
            const qsizetype after = skipBlanks(text, end);
            if (after >= text.size() || text[after] != QLatin1Char(':'))
                *found << decodedString(text.mid(i, end - i));
            i = end;
        } else if (text[i].isDigit() || text[i] == QLatin1Char('-')) {
            const qsizetype end = std::max(bareEnd(text, i), i + 1);
            *found << text.mid(i, end - i).toString();
            i = end;
        } else {
            ++i;
        }
    }
}

// A bare value worth masking wherever else it stands: not a word that every reply holds.
bool isBareSecret(QStringView word)
{
    return word != QLatin1String("true") && word != QLatin1String("false") &&
           word != QLatin1String("null");
}

// The text with the whole value after every quoted secret key masked; `found` gets the values
// taken out.
QString maskQuotedPairs(const QString& text, QStringList* found)
{
    const QStringView view(text);
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < view.size();) {
        if (view[i] != QLatin1Char('"')) {
            ++i;
            continue;
        }
        const qsizetype keyEnd = stringEnd(view, i);
        const qsizetype colon = skipBlanks(view, keyEnd);
        if (colon >= view.size() || view[colon] != QLatin1Char(':') ||
            !isSecretKey(decodedString(view.mid(i, keyEnd - i)))) {
            i = keyEnd;
            continue;
        }
        const qsizetype value = skipBlanks(view, colon + 1);
        if (value >= view.size())
            break;
        qsizetype valueEnd = 0;
        const QChar first = view[value];
        if (first == QLatin1Char('"')) {
            valueEnd = stringEnd(view, value);
            QStringView raw = view.mid(value + 1, valueEnd - value - 1);
            if (raw.endsWith(QLatin1Char('"')))
                raw.chop(1);
            *found << decodedString(view.mid(value, valueEnd - value)) << raw.toString();
        } else if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
            valueEnd = bracketEnd(view, value);
            collectTokens(view.mid(value, valueEnd - value), found);
        } else {
            valueEnd = std::max(bareEnd(view, value), value + 1);
            const QStringView word = view.mid(value, valueEnd - value);
            if (isBareSecret(word))
                *found << word.toString();
        }
        out += view.mid(copied, value - copied);
        out += maskedValue();
        copied = valueEnd;
        i = valueEnd;
    }
    if (copied == 0)
        return text;
    out += view.mid(copied);
    return out;
}

// Text that is no JSON document, with the values of its quoted secret keys and of its secret
// pairs masked.
QString maskedAsText(const QString& text, QStringList* found)
{
    return maskedPairs(maskQuotedPairs(text, found), found);
}

// A line that is one JSON document from its first brace or bracket on.
struct JsonLine {
    QString label;           // the text before the document, masked as text
    QString document;        // the document as the line has it
    QJsonValue value;        // the document as the JSON reader read it, secret keys masked
    bool keysMasked = false; // whether it had a secret key
};

// The line read as one JSON document, each value under a secret key masked; `found` gets what
// was taken out. None when the line is no such document.
std::optional<JsonLine> readJsonLine(const QString& text, QStringList* found)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] != QLatin1Char('{') &&
           text[start] != QLatin1Char('['))
        ++start;
    if (start == text.size())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QStringView(text).mid(start).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    const QJsonValue read = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    const auto masked = maskedJson(read, found, 0);
    return JsonLine{maskedAsText(text.left(start), found), text.mid(start), masked.value_or(read),
                    masked.has_value()};
}

} // namespace

namespace Masking {

QString compactText(const QJsonValue& value)
{
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

std::optional<QJsonValue> documentIn(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.size() < 2 ||
        !((trimmed.front() == QLatin1Char('{') && trimmed.back() == QLatin1Char('}')) ||
          (trimmed.front() == QLatin1Char('[') && trimmed.back() == QLatin1Char(']'))))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

} // namespace Masking

QString masked(const QString& text, const QStringList& secretValues)
{
    // A secret that the text itself carries under its key (a one-time code, a new token) may be
    // repeated elsewhere in it, in a message say, so it is masked by value as well.
    QStringList secrets = secretValues;
    const std::optional<JsonLine> json = readJsonLine(text, &secrets);
    const QString asText = json ? QString() : maskedAsText(text, &secrets);

    // A placeholder tells nothing, and would only star every blank or null of every line.
    secrets.removeIf([](const QString& secret) { return isPlaceholder(secret); });
    secrets.removeDuplicates();
    // Each value is searched for in the whole line: a line that carries more of them than any
    // real reply (a list of thousands of records, each with its token) is told by its length only,
    // rather than hold the client while each is searched for.
    if (secrets.size() > kMaxSecretValues)
        return QStringLiteral("<a line of %1 characters with %2 secret values, too many to show>")
            .arg(text.size())
            .arg(secrets.size());
    std::sort(secrets.begin(), secrets.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });

    if (!json)
        return withoutSecretValues(asText, secrets);
    // The document is masked where the reader read it, never in its text, so that the line stays
    // JSON and a secret that the reply wrote with escapes is found; once anything in it is
    // masked, the line shows it as the reader read it.
    const auto byValue = maskedByValue(json->value, secrets, 0);
    const QString document =
        json->keysMasked || byValue ? compactText(byValue.value_or(json->value)) : json->document;
    return withoutSecretValues(json->label, secrets) + document;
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
