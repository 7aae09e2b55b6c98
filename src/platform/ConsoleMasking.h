#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The steps of Console::masked, shared by the files that hold them: secrets found by their key
// (Console.cpp), in the pairs of a text (ConsoleKeys.cpp), by their value (ConsoleValues.cpp), and
// the spellings of a text that both of the last two look through (ConsoleSpellings.cpp).
namespace Console::Masking {

// A JSON value as a line shows it: "[x]" without its brackets.
QString serialized(const QJsonValue& value);

// An object or a list as one line of compact JSON.
QString compactText(const QJsonValue& value);

// The JSON document that a text value is, blanks around it allowed ("{\"api_token\": ...}" as the
// back end sends some records inside a text); none when the text is no object or list.
std::optional<QJsonValue> documentIn(const QString& text);

// Stretches of a text, [first, second), to be masked.
using Stretches = QList<std::pair<qsizetype, qsizetype>>;

// `text` with each stretch replaced by the mask, stretches that overlap or touch as one.
QString maskedStretches(QStringView text, Stretches stretches);

// A text as an encoding means it. Each character knows the stretch of the text that spells it, so
// that what is found in the meaning is masked in the spelling.
struct Spelling {
    QString text;
    QList<qsizetype> from; // where each character's spelling starts in the text
    QList<qsizetype> to;   // and one past where it ends

    void reserve(qsizetype size)
    {
        text.reserve(size);
        from.reserve(size);
        to.reserve(size);
    }
    void append(QChar c, qsizetype start, qsizetype end)
    {
        text += c;
        from.append(start);
        to.append(end);
    }
    // The stretch of the text that spells text[start, end).
    std::pair<qsizetype, qsizetype> spelled(qsizetype start, qsizetype end) const
    {
        return {from[start], to[end - 1]};
    }
};

// As an address or a form body means it: each run of percent escapes that spells UTF-8 decoded,
// and with `plusIsBlank` each "+" a blank.
Spelling decodedAsAddress(QStringView text, bool plusIsBlank);

// As markup means it: the references that escapers write ("&amp;", "&lt;", "&gt;", "&quot;",
// "&apos;", in any case) and every numbered one ("&#38;", "&#x26;").
Spelling decodedAsMarkup(QStringView text);

// The text with the value of every secret pair in it masked, `found` getting the values as
// written and decoded; the text itself when it holds none. A pair is a name and a value as a text
// writes them: "api_token: ...", "X-Api-Key: ..." (up to a comma, a brace or the end of the line,
// or the quote that opens the pair), "Bearer ..." (the credential after an authorisation scheme
// word), and the pairs of an address or a form body ("?api_token=...", "&code=...",
// "api_token=..." at the start or after a blank). The pairs are also found in the text as percent
// escapes spell it, however many times it was encoded ("api_token%3D...").
QString maskedPairs(const QString& text, QStringList* found);

// `value` with every text, key or number that holds one of the secrets (longest first) masked: the
// secret alone inside a longer text or key, the whole value otherwise; none when nothing was. A
// text that is a JSON document is searched as one, `depth` documents deep.
std::optional<QJsonValue> maskedByValue(const QJsonValue& value, const QStringList& secrets,
                                        int depth);

// `text` with every secret masked in each of its spellings: as it is, as JSON writes it inside a
// string, as an address or form body encodes it, and as markup does.
QString withoutSecretValues(QString text, const QStringList& secrets);

} // namespace Console::Masking
