#include "Session/Session.h"

#include "platform/Console.h"

void Session::maskTokenInConsole()
{
    Console::setSecretSource([] { return QStringList{apiToken}; });
}
