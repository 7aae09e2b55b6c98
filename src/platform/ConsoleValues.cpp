#include "platform/Console.h"
#include "platform/ConsoleMasking.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

// Secrets known by their value: those the client holds (the API token, the typed and the new
// password, the one-time code) and those a line carries under its own secret keys.
namespace Console {

using namespace Masking;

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

// `text` with each secret of kMinSubstringSecret characters or more masked where an address, a
// form body or markup spells it ("p%40ss", "my+pass", "p&amp;ss"). Encoders differ in what they
// escape, so any character may come either way. A shorter secret is a code of digits, which
// encoders leave as it is.
QString withoutEncodedSecrets(const QString& text, const QStringList& secrets)
{
    if (std::none_of(secrets.cbegin(), secrets.cend(),
                     [](const QString& s) { return s.size() >= kMinSubstringSecret; }))
        return text;
    QList<Spelling> spellings;
    if (text.contains(QLatin1Char('%')))
        spellings.append(decodedAsAddress(text, false));
    if (text.contains(QLatin1Char('+')) &&
        std::any_of(secrets.cbegin(), secrets.cend(),
                    [](const QString& s) { return s.contains(QLatin1Char(' ')); }))
        spellings.append(decodedAsAddress(text, true));
    if (text.contains(QLatin1Char('&')))
        spellings.append(decodedAsMarkup(text));
    Stretches found;
    for (const Spelling& spelling : std::as_const(spellings)) {
        for (const QString& secret : secrets) {
            if (secret.size() < kMinSubstringSecret)
                continue;
            for (qsizetype at = spelling.text.indexOf(secret); at >= 0;
                 at = spelling.text.indexOf(secret, at + secret.size()))
                found.append(spelling.spelled(at, at + secret.size()));
        }
    }
    return found.isEmpty() ? text : maskedStretches(text, found);
}

// `text` with each secret masked: one of kMinSubstringSecret characters or more wherever it
// stands, in any spelling, a shorter one only where it is the whole text.
QString maskedSecretText(const QString& text, const QStringList& secrets)
{
    if (holdsSecret(text, secrets) && secrets.contains(text))
        return QLatin1String(mask);
    QString shown = text;
    for (const QString& secret : secrets) {
        if (secret.size() >= kMinSubstringSecret)
            shown.replace(secret, QLatin1String(mask));
    }
    return withoutEncodedSecrets(shown, secrets);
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
                                        int depth)
{
    if (value.isString()) {
        const QString text = value.toString();
        // Deeper documents were masked whole by their keys.
        if (depth < kMaxNestedDocuments) {
            if (const auto document = documentIn(text)) {
                const auto inner = maskedByValue(*document, secrets, depth + 1);
                return inner ? std::optional<QJsonValue>(compactText(*inner)) : std::nullopt;
            }
        }
        const QString shown = maskedSecretText(text, secrets);
        return shown == text ? std::nullopt : std::optional<QJsonValue>(shown);
    }
    if (value.isDouble()) {
        return holdsSecret(serialized(value), secrets)
                   ? std::optional<QJsonValue>(QLatin1String(mask))
                   : std::nullopt;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        struct Change {
            QString key;
            QString shownKey;
            QJsonValue shown;
        };
        QList<Change> changes;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString key = maskedSecretText(it.key(), secrets);
            const auto inner = maskedByValue(it.value(), secrets, depth);
            if (key != it.key() || inner)
                changes.append({it.key(), key, inner.value_or(it.value())});
        }
        for (const Change& change : std::as_const(changes)) {
            if (change.shownKey != change.key)
                object.remove(change.key);
            object.insert(change.shownKey, change.shown);
        }
        return changes.isEmpty() ? std::nullopt : std::optional<QJsonValue>(object);
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        bool changed = false;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (auto inner = maskedByValue(array.at(i), secrets, depth)) {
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
