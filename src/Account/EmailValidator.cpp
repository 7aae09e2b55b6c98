#include "Account/EmailValidator.h"

#include <QRegularExpression>

// Matches the whole text against one pattern compiled once; the \A and \z anchors make a trailing
// blank or newline fail.
bool isValidEmail(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                       R"(@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,}\z)"));
    return pattern.match(text).hasMatch();
}
