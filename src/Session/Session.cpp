#include "Session/Session.h"

#include "platform/Console.h"

void Session::maskTokenInConsole()
{
    Console::setSecretSource([] { return QStringList{apiToken}; });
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
