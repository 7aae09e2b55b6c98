// The client as it starts for a student, run by the start-up and video benchmarks: the same
// start-up steps, state objects and root window, with the IP lookup answered by a local service so
// that the figures do not depend on the network. Modes:
//   frame   quits after the first frame (the splash screen);
//   login   reports the memory once the login page shows;
//   test200 then opens the runner of a running test of 200 questions and reports the memory;
//   video URL API   signs in on the desktop, plays the lecture at URL (a long 720p stream) on the
//           video page and reports the memory while it plays, then how long a step back within
//           the last minute takes ("seek_ms") and whether that minute was still held
//           ("back_minute_held"); API is the back end's address;
//   firstvideo URL API   signs in on the desktop, opens a subject's recorded lectures, waits as a
//           student reading them would, then presses Play on the first lecture of the run and
//           reports when its page is on screen ("page_ms") and when its first picture is
//           ("picture_ms").
#include "../ExamFixture.h"
#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "platform/VideoPlayer.h"
#include "ProbeReport.h"
#include "Provider/LectureProveder.h"
#include "Provider/LookPages.h"
#include "Provider/MenueProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// Answers every request with the address the IP-lookup service would give.
class LookupService : public QTcpServer {
public:
    LookupService()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* client = nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client] {
                client->readAll();
                const QByteArray body = R"({"ip":"203.0.113.7"})";
                client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                              body);
                client->disconnectFromHost();
            });
        });
    }
};

bool loginPageShows()
{
    const Page* top = Navigator::current().top();
    return top && QByteArray(top->metaObject()->className()).contains("Login");
}

// Runs `then` once the login page is on top and has settled.
void afterLoginPage(std::function<void()> then)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, then] {
        if (!loginPageShows())
            return;
        poll->deleteLater();
        QTimer::singleShot(ProbeReport::kSettleMs, then);
    });
    poll->start(20);
}
// Polls `done` every 10 ms and runs `then` once it holds, or reports a failure after `limitMs`.
void when(std::function<bool()> done, std::function<void()> then, int limitMs = 60000)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, done, then, clock, limitMs] {
        if (done()) {
            poll->deleteLater();
            then();
        } else if (clock->elapsed() > limitMs) {
            poll->deleteLater();
            ProbeReport::line("failed waiting");
            QCoreApplication::exit(1);
        }
    });
    poll->start(10);
}

// The signed-in desktop frame, with the back end at `api`.
LayoutScreen* signIn(const QString& api)
{
    Platform::current().http().setApiBaseUrl(api);
    LookPages::current().pushHomePage();
    return qobject_cast<LayoutScreen*>(Navigator::current().top());
}

// What Play on the desktop lecture page does.
void play(const QString& url)
{
    auto& lectures = state<LectureProveder>();
    lectures.videoTitle = QStringLiteral("Percentages, part 1");
    auto& menu = state<MenueProveder>();
    menu.updateScreen(QStringLiteral("Learn"));
    menu.videoTypeData(QStringLiteral("play_video"));
    lectures.sendData(url);
}

LectureVideoScreen* videoPage(LayoutScreen* frame)
{
    return frame ? qobject_cast<LectureVideoScreen*>(frame->content()) : nullptr;
}

// The largest resident and proportional sets seen while sampling.
struct MemoryPeak {
    long long rss = 0;
    long long pss = 0;
    void sample()
    {
        rss = std::max(rss, ProbeReport::kib("/proc/self/status", "VmRSS:"));
        pss = std::max(pss, ProbeReport::kib("/proc/self/smaps_rollup", "Pss:"));
    }
};

// Whether the player holds the stream from `from` to `to` seconds, so that a seek there needs
// nothing from the network.
bool held(const VideoPlayer& player, double from, double to)
{
    const QJsonObject cache =
        QJsonDocument::fromJson(player.engineValue("demuxer-cache-state").toUtf8()).object();
    for (const QJsonValue& range : cache.value(QStringLiteral("seekable-ranges")).toArray()) {
        const QJsonObject r = range.toObject();
        if (r.value(QStringLiteral("start")).toDouble() <= from &&
            r.value(QStringLiteral("end")).toDouble() >= to)
            return true;
    }
    return false;
}

// Plays for 15 s at normal speed, then at 5x until a further minute has played, sampling the
// memory; then steps back 55 s and times the step.
void measureVideo(LayoutScreen* frame, const QString& url)
{
    play(url);
    auto peak = std::make_shared<MemoryPeak>();
    VideoPlayer& player = state<LectureProveder>().player();
    when([&player] { return player.isPlaying() && player.position() > 0.5; },
         [=, &player] {
             auto* sampler = new QTimer(qApp);
             QObject::connect(sampler, &QTimer::timeout, sampler, [peak] { peak->sample(); });
             sampler->start(250);
             const double fastFrom = player.position() + 15;
             when([&player, fastFrom] { return player.position() >= fastFrom; },
                  [=, &player] {
                      player.setSpeed(5.0);
                      const double backFrom = player.position() + 65;
                      when(
                          [&player, backFrom] { return player.position() >= backFrom; },
                          [=, &player] {
                              sampler->stop();
                              player.setSpeed(1.0);
                              const double now = player.position();
                              const double target = now - 55;
                              ProbeReport::line(
                                  "back_minute_held " +
                                  QByteArray::number(held(player, now - 60, now) ? 1 : 0));
                              VideoSurface* surface = videoPage(frame)->videoView()->surface();
                              auto clock = std::make_shared<QElapsedTimer>();
                              clock->start();
                              player.seek(target);
                              const int drawn = surface->framesDrawn();
                              // The step has landed when the player plays on from the new place and
                              // a picture from there is on screen.
                              when(
                                  [&player, surface, drawn, target] {
                                      return player.engineValue("seeking") == QLatin1String("no") &&
                                             qAbs(player.engineValue("time-pos").toDouble() -
                                                  target) < 2 &&
                                             surface->framesDrawn() > drawn;
                                  },
                                  [=] {
                                      ProbeReport::line(
                                          "seek_ms " +
                                          QByteArray::number(clock->nsecsElapsed() / 1e6));
                                      peak->sample();
                                      ProbeReport::line("rss_kib " + QByteArray::number(peak->rss));
                                      ProbeReport::line("pss_kib " + QByteArray::number(peak->pss));
                                      QApplication::quit();
                                  },
                                  10000);
                          });
                  });
         });
}

// Opens a subject's recorded lectures as a student would, waits while the student reads the list,
// then presses Play on the first lecture: the first lecture of the run.
void measureFirstVideo(LayoutScreen* frame, const QString& url)
{
    auto& lectures = state<LectureProveder>();
    lectures.recordedLectures = {*RecordedListModelData::RecordedListData::fromJson(
        QJsonObject{{"id", 1},
                    {"title", "Percentages, part 1"},
                    {"videos", url},
                    {"lacture_date", "2024-01-05"},
                    {"start_time", "15:30:00"}})};
    lectures.subjectName = QStringLiteral("Quantitative Aptitude");
    lectures.showRecorded = true;
    state<MenueProveder>().updateScreen(QStringLiteral("Learn"));
    QTimer::singleShot(1500, [frame] {
        auto* list = qobject_cast<AllLectureScreen*>(frame->content());
        auto* row = list ? static_cast<LectureRow*>(list->list()->scrollToRow(0)) : nullptr;
        if (!row) {
            ProbeReport::line("no lecture row");
            return QCoreApplication::exit(1);
        }
        QElapsedTimer clock;
        clock.start();
        row->button()->click();
        LectureVideoScreen* page = videoPage(frame);
        // The page is on screen once the paint its showing asked for is done.
        page->repaint();
        ProbeReport::line("page_ms " + QByteArray::number(clock.nsecsElapsed() / 1e6));
        VideoSurface* surface = page->videoView()->surface();
        when([surface] { return surface->framesDrawn() > 0; },
             [clock] {
                 ProbeReport::line("picture_ms " + QByteArray::number(clock.nsecsElapsed() / 1e6));
                 QApplication::quit();
             },
             20000);
    });
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("frame");
    const QString url = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    const QString api = argc > 3 ? QString::fromUtf8(argv[3]) : QString();
    LookupService lookup;
    StartUp::Settings settings = StartUp::buildSettings();
    settings.ipLookupUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(lookup.serverPort()));
    std::unique_ptr<ProbeReport::FirstFrame> frame;

    return runClient(app, settings, [&](MyApp&) {
        frame = std::make_unique<ProbeReport::FirstFrame>([mode, url, api] {
            if (mode == "frame") {
                QApplication::quit();
                return;
            }
            afterLoginPage([mode, url, api] {
                if (mode == "video")
                    return measureVideo(signIn(api), url);
                if (mode == "firstvideo")
                    return measureFirstVideo(signIn(api), url);
                if (mode == "login") {
                    ProbeReport::memory();
                    QApplication::quit();
                    return;
                }
                ExamFixture::fillRunningTest(state<StartTestProveder>(), 200);
                LookPages::current().pushExamRunner();
                QTimer::singleShot(ProbeReport::kSettleMs, [] {
                    ProbeReport::memory();
                    QApplication::quit();
                });
            });
        });
    });
}
