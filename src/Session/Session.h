#pragma once

#include "BuildSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

// The process-wide session values. Plain values, as every request reads them at the moment it is
// built; nobody is notified when they change. Texts start empty so that every request can send
// them before their first write.
namespace Session {

inline QString mediaBaseUrl = QString::fromUtf8(BuildSettings::mediaBaseUrl);

inline int studentId = 0;
inline int customerId = 0;
inline QString apiToken;
inline QString userEmail;
inline QString userName;
inline QString userMobile;
inline int examCategoryId = 0;

inline QString deviceType;
inline QString deviceId;
inline QString deviceName;
inline QString deviceIp;
inline QString deviceToken;
inline QString appVersion;
inline QString appBuildNumber;

// The secrets the client itself knows besides the API token, each the last of its kind in this
// run: the password typed to sign in or sign up, the new password sent to reset one, and the
// one-time code the back end sent. They are masked by value in every console line and never kept
// in the saved sign-in record.
inline QString typedPassword;
inline QString newPassword;
inline QString oneTimeCode;

inline int currentTestType = 0;
inline QString selectedTestTitle;
inline int learnInitialTab = 0;

// "Windows" and "MacOS" show the desktop look; everything else the phone look.
inline bool isDesktopLook()
{
    return deviceType == QLatin1String("Windows") || deviceType == QLatin1String("MacOS");
}

// A stored media file's address.
inline QString mediaUrl(const QString& storedPath)
{
    return mediaBaseUrl + QLatin1Char('/') + storedPath;
}

// What a sign-in, a sign-up or a restored session makes known of the student.
struct SignedInValues {
    int studentId = 0;
    QString apiToken;
    QString email;
    QString name;
    // Left as it was when the sign-in does not carry a number.
    std::optional<QString> mobile;
};

// Sets the session values of a signed-in student in one step; the exam category starts at 1.
void setSignedIn(const SignedInValues& values);

// Every secret the client knows now: the API token, the typed and the new password and the
// one-time code; empty ones left out.
QStringList knownSecrets();

// Masks the known secrets, as they are at each line, in every console line. Called once, before
// the first request.
void maskSecretsInConsole();

} // namespace Session
