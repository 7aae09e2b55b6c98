#include "Provider/LectureProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "platform/VideoPlayer.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

namespace {
// Each lecture call writes its address before the transport writes it again with the fields.
void post(const QString& endpoint, const Form& form, const QObject* context,
          HttpTransport::Done done)
{
    HttpTransport& http = Platform::current().http();
    Console::write(http.apiBaseUrl() + endpoint);
    http.post(endpoint, form, context, std::move(done));
}

QString decimal(const std::optional<int>& id)
{
    return id ? QString::number(*id) : QStringLiteral("null");
}

void showUnreachable()
{
    Navigator::current().showUnreachable();
}
} // namespace

LectureProveder::LectureProveder() = default;
LectureProveder::~LectureProveder() = default;

VideoPlayer& LectureProveder::player()
{
    if (!m_player)
        m_player = std::make_unique<VideoPlayer>();
    return *m_player;
}

void LectureProveder::pausePlayer()
{
    if (m_player)
        m_player->pause();
}

void LectureProveder::loadSubjectData()
{
    const int ticket = m_latestSubjects.start();
    clearData();
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::customerId)},
                    {"api_token", Session::apiToken}};
    post("/get-subjects", form, this, [this, ticket](const HttpResult& reply) {
        if (!m_latestSubjects.isCurrent(ticket))
            return;
        if (reply.isTransportFailure())
            return showUnreachable();
        const auto rows = reply.array();
        if (!rows)
            return;
        Console::write("SubjectData: " + jsonText(*rows));
        // The subjects read before one that does not read stay listed.
        subjects.clear();
        const bool whole = JsonReader::appendRows(subjects, *rows);
        if (!whole)
            return notifyListeners();
        isLoading = false;
        notifyListeners();
    });
}

void LectureProveder::loadLiveLecturesData()
{
    const int ticket = m_latestLive.start();
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::customerId)},
                    {"api_token", Session::apiToken},
                    {"device_id", Session::deviceId}};
    post("/live_lectures", form, this, [this, ticket](const HttpResult& reply) {
        if (!m_latestLive.isCurrent(ticket))
            return;
        if (reply.isTransportFailure())
            return showUnreachable();
        const auto json = reply.json();
        if (!json)
            return;
        Console::write("responsData: " +
                       (json->isObject() ? jsonText(json->object()) : jsonText(json->array())));
        const QJsonValue data = json->object().value("data");
        if (!json->isObject() || !data.isArray())
            return;
        const QJsonArray rows = data.toArray();
        Console::write("NewUpdateDataList: " + jsonText(rows));
        // The subject load started alongside has emptied the list; the rows of this one reply
        // are all it holds, those read before one that does not read included.
        liveLectures.clear();
        if (!JsonReader::appendRows(liveLectures, rows))
            return notifyListeners();
        isLoading = false;
        notifyListeners();
    });
}

void LectureProveder::loadRecordedVideo(std::optional<int> subjectId)
{
    const int ticket = m_latestRecorded.start();
    recordedLectures.clear();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::customerId)},
                    {"subject_id", decimal(subjectId)},
                    {"device_token", Session::deviceToken},
                    {"api_token", Session::apiToken},
                    {"device_id", Session::deviceId}};
    post("/video_lectures", form, this, [this, ticket](const HttpResult& reply) {
        if (!m_latestRecorded.isCurrent(ticket))
            return;
        // A load that fails ends as an empty list rather than a progress circle that never
        // stops; the student who tapped the subject is told when the back end was not reached.
        auto fail = [this] {
            isLoading = false;
            notifyListeners();
        };
        if (reply.isTransportFailure()) {
            fail();
            return showUnreachable();
        }
        const auto object = reply.object();
        const QJsonValue data = object ? object->value("data") : QJsonValue();
        if (!data.isArray())
            return fail();
        const QJsonArray rows = data.toArray();
        Console::write("NewUpdateDataList: " + jsonText(rows));
        recordedLectures.clear();
        if (!JsonReader::appendRows(recordedLectures, rows))
            return fail();
        isLoading = false;
        notifyListeners();
    });
}

void LectureProveder::joinLectures(std::optional<int> lectureId, const QString& address)
{
    const int joining = lectureId.value_or(-1);
    if (m_joining.contains(joining))
        return;
    m_joining.insert(joining);
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::customerId)},
                    {"lecture_id", decimal(lectureId)},
                    {"api_token", Session::apiToken},
                    {"device_id", Session::deviceId}};
    // A reply that comes after Log Out opens nothing for the student who signs in next.
    const int forgotten = forgottenStudents();
    post("/join_lecture", form, this, [this, address, forgotten, joining](const HttpResult& reply) {
        m_joining.remove(joining);
        if (forgotten != forgottenStudents())
            return;
        if (reply.isTransportFailure())
            return showUnreachable();
        const auto object = reply.object();
        if (!object)
            return;
        if (object->value("success") == QJsonValue(true))
            Platform::current().links().launch(address, LinkOpener::Source::BackEnd);
        else
            Navigator::current().showSnackBar(jsonText(object->value("data")));
        notifyListeners();
    });
}

void LectureProveder::sendData(const QString& address)
{
    videoUrl = address;
    Console::write(QStringLiteral("sendVideo: ") + address);
    notifyListeners();
}

void LectureProveder::setVideoSpeed(double speed)
{
    player().setSpeed(speed);
}

void LectureProveder::clearData()
{
    liveLectures.clear();
    subjects.clear();
    notifyListeners();
}

void LectureProveder::forgetStudentData()
{
    m_latestSubjects.start();
    m_latestLive.start();
    m_latestRecorded.start();
    liveLectures.clear();
    subjects.clear();
    recordedLectures.clear();
    // What the last student watched goes with them, and so does the view of the subject they
    // opened: its rows are gone and nothing but a subject tap brings them back, so the next
    // student starts from the subjects. Any other view, and the speed, stay.
    showRecorded = false;
    subjectName.reset();
    videoUrl.reset();
    videoTitle.reset();
    isLoading = false;
    if (m_player)
        m_player->stop();
    notifyListeners();
}
