#pragma once

#include <QString>

// The e-mail syntax check of the account forms: a local part, "@", and a domain of dotted labels
// that ends in a name of at least two letters. Letters count in either case; nothing around the
// address is forgiven, blanks included.
bool isValidEmail(const QString& text);
