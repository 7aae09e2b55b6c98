#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Diagnostic output. Every line goes through here so that secrets (the API token, passwords,
// one-time codes) are masked wherever they would appear, raw reply text included.
namespace Console {

inline constexpr auto mask = "****";

// Form and reply keys whose values are secrets, in any case: "pass" as the whole key; every key
// whose name says token, secret or password, inside a longer word too ("api_token",
// "remember_token", "new_password"); and every key with a common name of a credential as one of
// its words (pwd, passwd, passcode, pin, otp, auth, authorization, bearer, jwt, cookie,
// credential, api key, session id, private key, verification code). Words are split at any
// character that is no letter or digit and where the case changes ("X-Api-Key", "sessionID"), so
// that "author", "pincode" or a test's "pass_per" stay readable. No list knows every name, so this
// one only masks lines that are printed whole; what is kept on disk is chosen by what is read.
bool isSecretKey(const QString& key);

// Secrets of at least this many characters are masked wherever they stand, inside longer texts
// too. Four is the length of the shortest credential in common use, a one-time code or PIN; a
// shorter value matches inside the numbers and words of almost every line (a one-character code
// would star every such digit), so it counts only where it stands as a whole value.
inline constexpr qsizetype kMinSubstringSecret = 4;

// A value that stands for no secret: the empty or blank text, and "null", which a request sends
// where it has no value (the device token on a system without push messages). Masked by value,
// it would star every null and blank of every line; it is never masked by value.
bool isPlaceholder(QStringView value);

// Whether a text is one of the secrets, or holds one of at least kMinSubstringSecret characters;
// placeholders are no secrets. The one value test of both the console and the saved sign-in
// record.
bool holdsSecret(QStringView text, const QStringList& secrets);

// Masks every value under a secret key and every given secret value and value taken out, each
// wherever it stands when it has kMinSubstringSecret characters or more, otherwise where it stands
// as a whole value (a quoted text, the value after a colon, the whole line). A text that is JSON
// from its first brace or bracket on is masked as the JSON reader read it, and stays JSON: each
// value under a secret key masked whole (a text, a number, an object, a list) at any depth, and
// each secret inside the other keys and values masked, so that one written with escapes is found
// too; the line shows the document as the reader read it once anything in it is masked. A text
// value that is itself a JSON document (a record the back end sends inside a text) is masked as
// one and written back as that text, kMaxNestedDocuments deep. Any other text, inside a text
// value or a line that is no JSON, loses the whole value after every quoted secret key
// ("pass\u0077ord": ...), the value of every secret pair ("api_token: ...", "X-Api-Key: ...",
// "?api_token=...", "&code=...", also as percent escapes spell them) and the credential after an
// authorisation scheme word ("Bearer ..."). The secrets are also found as an address or a form
// body spells them (percent escapes, "+" for a blank) and as markup does ("&amp;", "&#38;").
QString masked(const QString& text, const QStringList& secretValues = {});

// Lines longer than this are told by their length only: a reply of megabytes would hold the
// client while it is masked and written out, and nobody reads it in a console.
inline constexpr qsizetype kMaxLineCharacters = 512 * 1024;

// A line that carries more secret values than this (named by the caller or found under its secret
// keys) is told by its length only: no real reply holds so many, and each is searched for in the
// whole line.
inline constexpr qsizetype kMaxSecretValues = 64;

// A text value that is itself JSON is read as JSON this many documents deep; one deeper still is
// masked whole. No reply nests records so deep, and each level read is one more pass over the
// line, so the bound keeps the work of any line to a few passes.
inline constexpr int kMaxNestedDocuments = 8;

// Writes one masked line; the values of the secret source are always among the secrets.
void write(const QString& line, const QStringList& secretValues = {});

// The secrets masked in every line whatever the caller names: those the client knows (the API
// token, the typed and the new password, the one-time code). The session installs it; without
// one only the named secrets and keys are masked.
void setSecretSource(std::function<QStringList()> source);

} // namespace Console
