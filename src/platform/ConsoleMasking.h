#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// The steps of Console::masked, shared by the files that hold them: secrets found by their key
// (Console.cpp), in the pairs of an address or form body (ConsoleKeys.cpp) and by their value
// (ConsoleValues.cpp).
namespace Console::Masking {

// A JSON value as a line shows it: "[x]" without its brackets.
QString serialized(const QJsonValue& value);

// The text with the value of every secret pair of a query string, a fragment or a form body
// ("?api_token=...", "&code=...", "#access_token=...") masked; `found` gets the values taken out,
// as written and decoded. The text itself when it holds none.
QString maskedQueryPairs(const QString& text, QStringList* found);

// `value` with every text or number that holds one of the secrets (longest first) masked: the
// secret alone inside a longer text, the whole value otherwise; none when nothing was. `keyHolds`
// learns whether a key holds one.
std::optional<QJsonValue> maskedByValue(const QJsonValue& value, const QStringList& secrets,
                                        bool* keyHolds);

// `text` with every secret masked in each of its spellings: as it is, as JSON writes it inside a
// string, and as an address or form body encodes it.
QString withoutSecretValues(QString text, const QStringList& secrets);

} // namespace Console::Masking
