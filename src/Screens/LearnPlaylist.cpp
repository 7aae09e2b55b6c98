#include "Screens/LearnPlaylist.h"

#include "platform/Console.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/RecordedLectureList.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/AppBar.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

LearnPlaylist::LearnPlaylist(std::optional<QString> url, const QString& title)
    : m_player(std::make_unique<VideoPlayer>()), m_videoTitle(title), m_speeds(kPlaybackSpeeds),
      m_appBar(new AppBar(title)), m_video(new VideoView(*m_player, VideoView::Style::Touch)),
      m_list(new RecordedLectureList([this](const RecordedLectureList::Lecture& lecture) {
          if (!lecture.videos)
              return;
          m_videoTitle = lecture.title.value_or(QString());
          nexVideoPlay(*lecture.videos);
          // The keyboard goes to the video that now plays: left on this Play, a key would
          // press it again and start the lecture over.
          m_video->setFocus();
      }))
{
    setObjectName(QStringLiteral("LearnPlaylist"));
    Theme::fillBackground(this, Theme::mobileBackground);

    Console::write(QStringLiteral("video url ") + url.value_or(QStringLiteral("null")));
    if (url) {
        m_player->open(*url);
        m_player->setSpeed(m_rate);
    }
    m_video->setSpeedAction([this] { openSpeedSheets(); });

    QWidget* content = videoOverLectures(nullptr, m_video, m_list, {0, 0, 0, 12}, 12);
    m_list->setContentsMargins(10, 0, 10, 0);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(scrollBody(content, Theme::mobileBackground), 1);

    connect(&state<LectureProveder>(), &ChangeNotifier::changed, this, &LearnPlaylist::refresh);
    refresh();
}

LazyColumn* LearnPlaylist::list() const
{
    return m_list;
}

LearnPlaylist::~LearnPlaylist()
{
    // The view lets go of the player's pictures before the player goes.
    delete m_video;
}

bool LearnPlaylist::canPop()
{
    // Both ways back, the arrow and the system's back, stop the sound before the page goes, and
    // the screen's brightness goes back to the student's own.
    m_player->pause();
    m_player->stop();
    m_video->giveBackBrightness();
    return true;
}

void LearnPlaylist::nexVideoPlay(const QString& address)
{
    m_rate = 1.0;
    m_player->pause();
    m_player->open(address);
    m_player->setSpeed(1.0);
    refresh();
}

void LearnPlaylist::setVideoSpeed(double speed)
{
    m_player->setSpeed(speed);
}

void LearnPlaylist::openSpeedSheets()
{
    SpeedSheets::open(
        m_speeds, m_rate,
        [this](double speed) {
            m_rate = speed;
            setVideoSpeed(speed);
            refresh();
        },
        true);
}

void LearnPlaylist::refresh()
{
    m_appBar->setTitle(m_videoTitle);
    m_video->setFixedHeight(window()->height() / 2);
    m_list->refresh();
}

void LearnPlaylist::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    m_video->setFixedHeight(window()->height() / 2);
}
