#pragma once

#include "Widgets/Page.h"

#include <QList>

#include <memory>
#include <optional>

class AppBar;
class LazyColumn;
class RecordedLectureList;
class VideoPlayer;
class VideoView;

// The phone lecture playlist page: the video in a player of the page's own, and under it the
// recorded lectures of the same subject, each of which plays here. Each visit starts at normal
// speed; leaving stops the player so no sound goes on after the page.
class LearnPlaylist : public Page {
    Q_OBJECT
public:
    LearnPlaylist(std::optional<QString> url, const QString& title);
    ~LearnPlaylist() override;

    // Plays another recorded lecture in the page's player, at normal speed.
    void nexVideoPlay(const QString& address);
    // Sets the player's speed; the speed sheet keeps `rate` itself.
    void setVideoSpeed(double speed);

    bool canPop() override;

    VideoPlayer& player() const { return *m_player; }
    AppBar* appBar() const { return m_appBar; }
    VideoView* videoView() const { return m_video; }
    LazyColumn* list() const;
    QString videoTitle() const { return m_videoTitle; }
    double rate() const { return m_rate; }
    const QList<double>& speeds() const { return m_speeds; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void openSpeedSheets();

    std::unique_ptr<VideoPlayer> m_player;
    QString m_videoTitle;
    QList<double> m_speeds;
    double m_rate = 1.0;
    AppBar* m_appBar;
    VideoView* m_video;
    RecordedLectureList* m_list;
};
