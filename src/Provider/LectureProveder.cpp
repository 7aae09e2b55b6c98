#include "Provider/LectureProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "platform/VideoPlayer.h"
#include "Session/Session.h"

LectureProveder::LectureProveder() = default;
LectureProveder::~LectureProveder() = default;

VideoPlayer& LectureProveder::player()
{
    if (!m_player)
        m_player = std::make_unique<VideoPlayer>();
    return *m_player;
}

void LectureProveder::loadSubjectData()
{
    const int ticket = m_latestSubjects.start();
    clearData();
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::customerId)},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post("/get-subjects", form, this,
                                    [this, ticket](const HttpResult& reply) {
                                        if (!m_latestSubjects.isCurrent(ticket))
                                            return;
                                        const auto rows = reply.array();
                                        if (!rows)
                                            return;
                                        Console::write("SubjectData: " + jsonText(*rows));
                                        auto read = JsonReader::readList<SubjectListModel>(*rows);
                                        if (!read)
                                            return;
                                        subjects = std::move(*read);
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
    Platform::current().http().post(
        "/live_lectures", form, this, [this, ticket](const HttpResult& reply) {
            if (!m_latestLive.isCurrent(ticket))
                return;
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
            auto read = JsonReader::readList<LiveLecturesModelData::Data>(rows);
            if (!read)
                return;
            // The subject load started alongside has emptied the list; the rows of this one reply
            // are all it holds.
            liveLectures = std::move(*read);
            isLoading = false;
            notifyListeners();
        });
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
    liveLectures.clear();
    subjects.clear();
    isLoading = false;
    if (m_player)
        m_player->stop();
    notifyListeners();
}
