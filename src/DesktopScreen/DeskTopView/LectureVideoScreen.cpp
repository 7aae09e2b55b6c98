#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"

#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/RecordedLectureList.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Session/Session.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kRowGap = 12;
} // namespace

LectureVideoScreen::LectureVideoScreen()
    : m_back(new QToolButton), m_title(new ElidedLabel),
      m_video(new VideoView(state<LectureProveder>().player(), VideoView::Style::Pointer)),
      m_list(new RecordedLectureList([this](const RecordedLectureList::Lecture& lecture) {
          auto& lectures = state<LectureProveder>();
          lectures.videoTitle = lecture.title.value_or(QString());
          if (lecture.videos) {
              VideoPlayer& player = lectures.player();
              player.open(*lecture.videos);
              player.setSpeed(lectures.rate);
              lectures.notifyListeners();
          }
          refresh();
          // The keyboard goes back to the video, as when the page opened: left on this Play,
          // the video's space key would start the lecture over.
          m_video->setFocus();
      })),
      m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("LectureVideoScreen"));
    Theme::fillBackground(this, Qt::white);

    auto& lectures = state<LectureProveder>();
    // The frame makes the page while Play is still choosing the video: the page starts once that
    // action has finished and the page stands in the window.
    QTimer::singleShot(0, this, [this, &lectures] {
        if (Session::deviceType == QLatin1String("Windows"))
            _enableFullScreen();
        // The chosen video at the speed chosen last; the player carries the two out in this
        // order and nobody waits for them.
        if (lectures.videoUrl) {
            VideoPlayer& player = lectures.player();
            player.open(*lectures.videoUrl);
            player.setSpeed(lectures.rate);
        }
    });

    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setAccessibleName(QStringLiteral("Back to the lectures"));
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, Qt::black, 28));
    m_back->setIconSize(QSize(28, 28));
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QToolButton::clicked, this, [&lectures] {
        lectures.player().stop();
        lectures.showUpcoming = false;
        lectures.showRecorded = true;
        lectures.notifyListeners();
        state<MenueProveder>().updateScreen(PageName::Learn);
    });
    m_title->setObjectName(QStringLiteral("videoTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::font(20, QFont::Bold));
    m_video->setSpeedAction([this] { openSpeedSheets(); });
    // The page takes the keyboard where its video is: Play brought the student here to watch,
    // and the video's keys (space, the arrows) act at once.
    setFocusProxy(m_video);

    auto* heading = new QHBoxLayout;
    heading->addWidget(m_back);
    heading->addWidget(m_title, 1);
    m_list->setSpacing(kRowGap);
    m_scroll->setWidget(videoOverLectures(heading, m_video, m_list, {20, 10, 20, 20}, 16));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    connect(&lectures, &ChangeNotifier::changed, this, &LectureVideoScreen::refresh);
    refresh();
}

LazyColumn* LectureVideoScreen::list() const
{
    return m_list;
}

void LectureVideoScreen::_enableFullScreen()
{
    QWidget* top = window();
    top->setWindowState(top->windowState() | Qt::WindowFullScreen);
}

void LectureVideoScreen::openSpeedSheets()
{
    auto& lectures = state<LectureProveder>();
    SpeedSheets::open(
        lectures.speeds, lectures.rate,
        [this, &lectures](double speed) {
            lectures.rate = speed;
            lectures.setVideoSpeed(speed);
            refresh();
        },
        false);
}

void LectureVideoScreen::refresh()
{
    auto& lectures = state<LectureProveder>();
    m_title->setText(lectures.videoTitle.value_or(QString()));
    m_title->setToolTip(m_title->text());
    m_video->setFixedHeight(qRound(window()->height() / kVideoHeightDivisor));
    m_list->refresh();
}

void LectureVideoScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    m_video->setFixedHeight(qRound(window()->height() / kVideoHeightDivisor));
}
