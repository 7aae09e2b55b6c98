#pragma once

#include "Model/LiveLecturesModel.h"
#include "Model/RecordedListModel.h"
#include "Model/SubjectListModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QSet>

#include <memory>
#include <optional>

class VideoPlayer;

// The playback speeds both lecture players offer, in this order; 1.0 is "Normal".
inline const QList<double> kPlaybackSpeeds = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0};

// The lecture offer (subjects, upcoming live lectures, one subject's recorded lectures), the view
// of the desktop lecture page, the chosen recorded video, and the one video player of the desktop
// look with its speed.
class LectureProveder : public ChangeNotifier {
    Q_OBJECT
public:
    LectureProveder();
    ~LectureProveder() override;

    QList<RecordedListModelData::RecordedListData> recordedLectures;
    // The address of the recorded video chosen last on the desktop lecture page.
    std::optional<QString> videoUrl;
    // Set only while a subject's recorded lectures are loading.
    bool isLoading = false;
    QList<LiveLecturesModelData::Data> liveLectures;
    QList<SubjectListModel> subjects;
    const QList<double> speeds = kPlaybackSpeeds;
    // The speed chosen last; every video the desktop video page opens plays at it.
    double rate = 1.0;
    // The desktop lecture page's view: the subjects (both false), one subject's recorded lectures
    // (showRecorded) or the upcoming live lectures (showUpcoming). It outlives the page.
    bool showUpcoming = false;
    bool showRecorded = false;
    std::optional<QString> subjectName;
    std::optional<QString> videoTitle;

    // Made the first time a page needs it. Making it loads nothing: libmpv is loaded when the
    // first video is opened.
    VideoPlayer& player();
    bool hasPlayer() const { return m_player != nullptr; }
    // Pauses the player if one was made; a page change before any lecture makes none.
    void pausePlayer();

    // Both are always started together; the subject load empties both lists first, and each list
    // ends up holding the rows of one reply whichever answers first.
    void loadSubjectData();
    void loadLiveLecturesData();
    // Replaces the recorded lectures by those of the subject; the busy flag is set meanwhile.
    void loadRecordedVideo(std::optional<int> subjectId);
    // Asks the back end to let the student join; opens `address` (a web address only) when it
    // does, shows the refusal's text when it does not. A second Join of the same lecture while
    // the first is on its way does nothing: one press asks once and opens the browser once.
    void joinLectures(std::optional<int> lectureId, const QString& address);
    void sendData(const QString& address);
    // Plays the desktop player at `speed`; the caller keeps `rate` itself.
    void setVideoSpeed(double speed);
    void clearData();

    void forgetStudentData() override;

private:
    std::unique_ptr<VideoPlayer> m_player;
    LatestRequest m_latestSubjects;
    LatestRequest m_latestLive;
    LatestRequest m_latestRecorded;
    // The lectures whose join is on its way; a lecture without id counts as -1.
    QSet<int> m_joining;
};
