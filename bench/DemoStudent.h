#pragma once

#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "Session/Session.h"

#include <QString>

// What an accepted sign-in of the demo back end's student leaves in the session, with the back
// end's calls at `api` and its files at `media`.
inline void signInDemoStudent(const QString& api, const QString& media)
{
    Platform::current().http().setApiBaseUrl(api);
    Session::mediaBaseUrl = media;
    Session::studentId = 1;
    Session::customerId = 1;
    Session::apiToken = QStringLiteral("demo-token-1");
    Session::userEmail = QStringLiteral("demo@zentrova.example");
    Session::userName = QStringLiteral("Demo");
    Session::examCategoryId = 1;
}
