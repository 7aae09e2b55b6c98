#pragma once

#include "Widgets/Page.h"

class ElidedLabel;
class LazyColumn;
class QScrollArea;
class QToolButton;
class RecordedLectureList;
class VideoView;

// The desktop lecture video page: the chosen lecture's title beside a back arrow, the video, and
// under it the recorded lectures of the same subject, each of which plays in the same player. It
// plays in the one player that LectureProveder keeps for the whole run.
class LectureVideoScreen : public Page {
    Q_OBJECT
public:
    static constexpr double kVideoHeightDivisor = 1.4;

    LectureVideoScreen();

    QToolButton* backButton() const { return m_back; }
    ElidedLabel* titleLabel() const { return m_title; }
    VideoView* videoView() const { return m_video; }
    LazyColumn* list() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void openSpeedSheets();
    // On "Windows" the application window goes to full screen when the page opens.
    void _enableFullScreen();

    QToolButton* m_back;
    ElidedLabel* m_title;
    VideoView* m_video;
    RecordedLectureList* m_list;
    QScrollArea* m_scroll;
};
