#include "Provider/HomeScreenProvider.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Provider/LookPages.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// The update check and the account deletion write their reply once it is decoded, not as the
// text that came.
const RequestLog kDecodedReplyLog{QStringLiteral("requestBody: "), {}, {}, false};

void writeDecoded(const QJsonDocument& reply)
{
    Console::write(reply.isArray() ? jsonText(reply.array()) : jsonText(reply.object()));
}
} // namespace

void HomeScreenProvider::loadHomeScreenDetails()
{
    // Loads may overlap (a sign-in starts two in a row). The one that completes last fills the
    // page, except that an older reply never replaces what a newer load already put there; so a
    // newest load that fails leaves the page to an older one that succeeds.
    const int ticket = m_latest.start();
    isLoading = true;
    notifyListeners();
    const Form form{
        {"exam_category_id", QString::number(Session::examCategoryId)},
        {"student_id", QString::number(Session::studentId)},
        {"device_type", Session::deviceType},
        {"device_ip", Session::deviceIp},
        {"device_token", Session::deviceToken},
        {"api_token", Session::apiToken},
        {"device_id", Session::deviceId},
        {"device_name", Session::deviceName},
    };
    Platform::current().http().post("/index", form, this, [this, ticket](const HttpResult& reply) {
        if (ticket <= m_filledBy)
            return;
        const auto object = reply.object();
        if (!object)
            return;
        auto model = HomeModel::fromJson(*object);
        if (!model)
            return;
        homeModel = std::move(*model);
        m_filledBy = ticket;
        isLoading = false;
        notifyListeners();
    });
}

void HomeScreenProvider::updateDetails()
{
    isLoading = true;
    const Form form{
        {"device_type", Session::deviceType},
        {"version", Session::appVersion},
        {"build_number", Session::appBuildNumber},
        {"student_id", QString::number(Session::studentId)},
    };
    Platform::current().http().post(
        "/app-update", form, this,
        [this](const HttpResult& reply) {
            // A check that could not be answered must not hold the page behind its progress
            // circle: the page's content does not depend on it.
            const auto json = reply.json();
            if (json)
                writeDecoded(*json);
            if (json && reply.status() == 200 && json->isObject())
                offerUpdate(json->object());
            isLoading = false;
            notifyListeners();
        },
        kDecodedReplyLog);
}

void HomeScreenProvider::offerUpdate(const QJsonObject& reply)
{
    // "error" is how the back end says that a newer version exists.
    if (reply.value("status") != QJsonValue(QStringLiteral("error")))
        return;
    // Without its first entry the dialog would have neither a message nor an address to open.
    const QJsonArray update = reply.value("update").toArray();
    if (update.isEmpty() || !update.first().isObject()) {
        Console::write(QStringLiteral("app-update: an update without its details"));
        return;
    }
    const QJsonObject details = update.first().toObject();
    const bool urgent = details.value("priority") == QJsonValue(QStringLiteral("Urgent"));
    LookPages::current().pushNewUpdateDialog(jsonText(details.value("text_msg")), urgent,
                                             jsonText(details.value("app_url")));
}

void HomeScreenProvider::deleteAccountDetails()
{
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)}};
    // A deletion answered after its student has gone touches no one, so the next student to sign
    // in stays signed in; after an accepted deletion a second reply is late in the same way.
    const int forgotten = forgottenStudents();
    Platform::current().http().post(
        "/delete-account", form, this,
        [this, forgotten](const HttpResult& reply) {
            if (forgotten != forgottenStudents())
                return;
            // The body is decoded before the status is looked at: a body that is no JSON ends the
            // call with the busy flag set, whatever the status.
            const auto json = reply.json();
            if (!json)
                return;
            writeDecoded(*json);
            if (reply.status() == 200) {
                if (!json->isObject())
                    return;
                const QJsonObject object = json->object();
                const QString message = jsonText(object.value("message"));
                if (object.value("success") == QJsonValue(true)) {
                    forgetSignedInStudent();
                    Navigator::current().showSnackBar(message);
                    LookPages::current().pushLoginPage();
                } else {
                    Navigator::current().showSnackBar(message);
                }
            }
            isLoading = false;
            notifyListeners();
        },
        kDecodedReplyLog);
}

bool HomeScreenProvider::_launchURL(const QString& url, LinkOpener::Source source)
{
    return Platform::current().links().launch(url, source);
}

void HomeScreenProvider::forgetStudentData()
{
    // Every load on its way belongs to the student who left: none of them may fill the page.
    m_filledBy = m_latest.start();
    homeModel = HomeModel();
    isLoading = false;
    notifyListeners();
}
