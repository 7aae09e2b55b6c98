#pragma once

#include "Model/LiveLecturesModel.h"
#include "Model/SubjectListModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

#include <memory>

class VideoPlayer;

// The lecture offer (subjects and upcoming live lectures) and the one video player of the
// desktop look.
class LectureProveder : public ChangeNotifier {
    Q_OBJECT
public:
    LectureProveder();
    ~LectureProveder() override;

    bool isLoading = false;
    QList<LiveLecturesModelData::Data> liveLectures;
    QList<SubjectListModel> subjects;

    // Made the first time anybody reads it, which may be a page change pausing it long before a
    // video is opened.
    VideoPlayer& player();
    bool hasPlayer() const { return m_player != nullptr; }

    // Both are always started together; the subject load empties both lists first.
    void loadSubjectData();
    void loadLiveLecturesData();
    void clearData();

    void forgetStudentData() override;

private:
    std::unique_ptr<VideoPlayer> m_player;
    LatestRequest m_latestSubjects;
    LatestRequest m_latestLive;
};
