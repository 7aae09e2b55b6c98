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

// Masks the values of secret keys written as JSON ("api_token": "...") or as a field map
// (api_token: ...), and every occurrence of the given secret values and of the values that the
// text carries under a secret JSON key, wherever they stand.
QString masked(const QString& text, const QStringList& secretValues = {});

// Lines longer than this are told by their length only: a reply of megabytes would hold the
// client while it is masked and written out, and nobody reads it in a console.
inline constexpr qsizetype kMaxLineCharacters = 512 * 1024;

// Writes one masked line; the values of the secret source are always among the secrets.
void write(const QString& line, const QStringList& secretValues = {});

// The secrets masked in every line whatever the caller names: the session's current API token.
// The session installs it; without one only the named secrets and keys are masked.
void setSecretSource(std::function<QStringList()> source);

} // namespace Console
