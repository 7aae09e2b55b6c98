#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Diagnostic output. Every line goes through here so that secrets (the API token, passwords,
// one-time codes) are masked wherever they would appear, raw reply text included.
namespace Console {

inline constexpr auto mask = "****";

// Form and reply keys whose values are secrets: "pass", "otp", and every key whose name says
// token, secret or password ("api_token", "remember_token", "new_password"), in any case.
bool isSecretKey(const QString& key);

// Masks every value under a secret key and every occurrence of the given secret values and of the
// values taken out, wherever they stand. A text that is JSON from its first brace or bracket on
// and holds a key whose decoded name is secret is shown as the JSON reader read it, each value
// under such a key masked whole (a text, a number, an object, a list), at any depth. Any other
// text loses the whole value after every quoted secret key ("pass\u0077ord": ...) and after every
// secret key of a field map (api_token: ...).
QString masked(const QString& text, const QStringList& secretValues = {});

// Lines longer than this are told by their length only: a reply of megabytes would hold the
// client while it is masked and written out, and nobody reads it in a console.
inline constexpr qsizetype kMaxLineCharacters = 512 * 1024;

// A line that carries more secret values than this (named by the caller or found under its secret
// keys) is told by its length only: no real reply holds so many, and each is searched for in the
// whole line.
inline constexpr qsizetype kMaxSecretValues = 64;

// Writes one masked line; the values of the secret source are always among the secrets.
void write(const QString& line, const QStringList& secretValues = {});

// The secrets masked in every line whatever the caller names: the session's current API token.
// The session installs it; without one only the named secrets and keys are masked.
void setSecretSource(std::function<QStringList()> source);

} // namespace Console
