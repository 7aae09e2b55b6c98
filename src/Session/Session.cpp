/*
 * Sets a signed-in student's session values and collects the non-empty secrets that console lines
 * mask.
 */
#include "Session/Session.h"

#include "platform/Console.h"

QStringList Session::knownSecrets()
{
    QStringList secrets{apiToken, typedPassword, newPassword, oneTimeCode};
    secrets.removeAll(QString());
    return secrets;
}

void Session::maskSecretsInConsole()
{
    // Hands over the function rather than a list, so each line can mask secrets set after this
    // call.
    Console::setSecretSource(knownSecrets);
}

void Session::setSignedIn(const SignedInValues& values)
{
    studentId = values.studentId;
    customerId = values.studentId;
    apiToken = values.apiToken;
    userEmail = values.email;
    userName = values.name;
    if (values.mobile)
        userMobile = *values.mobile;
    examCategoryId = 1;
}
