#include "platform/VideoPlayer.h"

#include "platform/Console.h"
#include "platform/VideoEngine.h"
#include "platform/VideoRenderer.h"
#include "platform/WebFetcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace {
VideoPlayer::Options& outputOptions()
{
    static VideoPlayer::Options options = VideoPlayer::machineOptions();
    return options;
}

// Set on every player whatever the outputs: the engine reads no configuration file, runs no
// script and calls no external downloader; it keeps no files of its own; a video that ends stays
// on its last picture instead of unloading.
//
// What a lecture needs held in memory: half a minute read ahead, which rides out a slow network,
// and the minute behind, so that a step or two back is served at once without the network; both
// capped in bytes for streams of a high rate. Two decoding threads keep up with a lecture at 5x;
// each further thread holds pictures of its own.
const VideoPlayer::Options kFixedOptions = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"load-unsafe-playlists", "no"},
    {"resume-playback", "no"},
    {"save-position-on-quit", "no"},
    {"sub-auto", "no"},
    {"audio-file-auto", "no"},
    {"cover-art-auto", "no"},
    {"idle", "yes"},
    {"keep-open", "yes"},
    {"cache-secs", "30"},
    {"demuxer-max-bytes", "16MiB"},
    {"demuxer-max-back-bytes", "16MiB"},
    {"vd-lavc-threads", "2"},
};

enum Observed : quint64 { Pause = 1, Idle, TimePos, Duration, Speed, Volume, VideoTrack };

constexpr int kPrepareDrawingAfterMs = 500;

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 3);
}
} // namespace

VideoPlayer::VideoPlayer(QObject* parent) : QObject(parent) {}

VideoPlayer::~VideoPlayer()
{
    if (m_renderer) {
        m_renderer->release();
        m_renderer->m_player = nullptr;
    }
    if (!m_mpv)
        return;
    const VideoEngine::Api* api = VideoEngine::load();
    // No wake-up may reach this object once it is gone.
    api->set_wakeup_callback(m_mpv, nullptr, nullptr);
    api->terminate_destroy(m_mpv);
}

void VideoPlayer::setDefaultOptions(Options options)
{
    outputOptions() = std::move(options);
}

VideoPlayer::Options VideoPlayer::defaultOptions()
{
    return outputOptions();
}

VideoPlayer::Options VideoPlayer::machineOptions()
{
    // Pictures go to the client's own view through the render interface, never to a window of
    // libmpv's own. Hardware decoding where there is hardware: probing for it without a graphics
    // device loads a software OpenGL driver that then stays for the whole run.
    return {{"vo", "libmpv"}, {"hwdec", VideoEngine::hasGraphicsDevice() ? "auto-safe" : "no"}};
}

bool VideoPlayer::isPlayableAddress(const QString& address)
{
    return WebFetcher::isWebAddress(QUrl(address, QUrl::StrictMode));
}

void VideoPlayer::prepareInBackground()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    VideoEngine::initialise();
    QThreadPool::globalInstance()->start([] { VideoEngine::load(); });
    // Choosing the drawing path asks the OpenGL driver, which must be done on this thread; it
    // waits until the list that called it has been painted.
    if (VideoEngine::hasGraphicsDevice())
        QTimer::singleShot(kPrepareDrawingAfterMs, qApp, [] { VideoRenderer::preferredTarget(); });
}

bool VideoPlayer::open(const QString& address)
{
    if (!isPlayableAddress(address)) {
        Console::write(QStringLiteral("video address refused: ") + address);
        return false;
    }
    if (m_status == Status::NotStarted)
        start();
    // A new file brings its video with it.
    m_droppedVideo.clear();
    enqueue({true, {"loadfile", address.toUtf8(), "replace"}, true});
    // The new video plays whatever paused the player before: a pause of the student's, or the
    // engine's own at the end of a video, which it keeps coming back to until that video is let
    // go. So the pause is lifted after the open, never before it.
    enqueue({false, {"pause", "no"}});
    return true;
}

void VideoPlayer::play()
{
    enqueue({false, {"pause", "no"}});
}

void VideoPlayer::pause()
{
    enqueue({false, {"pause", "yes"}});
}

void VideoPlayer::togglePause()
{
    enqueue({true, {"cycle", "pause"}});
}

void VideoPlayer::stop()
{
    enqueue({true, {"stop"}});
}

void VideoPlayer::seek(double seconds)
{
    if (m_status != Status::Running && m_status != Status::Starting)
        return;
    const double target = std::max(0.0, seconds);
    // Steps taken before the player reports its new position go on from where the last one led;
    // positions reported before the seek has landed are out of date.
    m_position = target;
    m_seeking = true;
    ++m_seeksQueued;
    Q_EMIT positionChanged(m_position);
    enqueue({true, {"seek", number(target), "absolute"}});
}

void VideoPlayer::seekBy(double seconds)
{
    seek(m_position + seconds);
}

void VideoPlayer::setSpeed(double rate)
{
    // A speed set before the first video waits in the queue and applies to it.
    enqueue({false, {"speed", number(rate)}});
}

void VideoPlayer::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    enqueue({false, {"volume", QByteArray::number(m_volume)}});
}

void VideoPlayer::setRotation(int degrees)
{
    enqueue({false, {"video-rotate", QByteArray::number(degrees)}});
    // The engine turns the pictures it decodes from now on: the one in sight is decoded again,
    // so that a paused video turns too.
    if (hasMedia())
        enqueue({true, {"no-osd", "seek", "0", "relative+exact"}});
}

QString VideoPlayer::engineValue(const char* name) const
{
    if (!m_mpv)
        return {};
    const VideoEngine::Api* api = VideoEngine::load();
    char* value = api->get_property_string(m_mpv, name);
    const QString text = value ? QString::fromUtf8(value) : QString();
    if (value)
        api->free(value);
    return text;
}

void VideoPlayer::enqueue(Request request)
{
    switch (m_status) {
    case Status::Unavailable:
        return;
    case Status::NotStarted:
        // Nothing plays yet: only settings are kept for the first video.
        if (request.isCommand || request.args.constFirst() == "pause")
            return;
        break;
    case Status::Starting:
    case Status::Running:
        break;
    }
    ++m_requestsTaken;
    m_queue.push_back(std::move(request));
    pump();
}

void VideoPlayer::start()
{
    setStatus(Status::Starting);
    VideoEngine::initialise();
    const Options options = kFixedOptions + outputOptions();
    m_picturesToView = false;
    for (const auto& [name, value] : options) {
        if (name == "vo")
            m_picturesToView = value == "libmpv";
    }
    QPointer<VideoPlayer> self(this);
    // Loading libmpv and starting the engine take long enough to be felt; the interface goes on
    // meanwhile and the commands wait in the queue.
    QThreadPool::globalInstance()->start([self, options] {
        mpv_handle* handle = nullptr;
        if (const VideoEngine::Api* api = VideoEngine::load()) {
            handle = api->create();
            if (handle) {
                for (const auto& [name, value] : options) {
                    if (api->set_option_string(handle, name.constData(), value.constData()) < 0)
                        Console::write(QStringLiteral("video option not taken: ") +
                                       QString::fromLatin1(name));
                }
                if (api->initialize(handle) < 0) {
                    api->terminate_destroy(handle);
                    handle = nullptr;
                }
            }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, handle] {
                if (self)
                    self->started(handle);
                else if (handle)
                    VideoEngine::load()->terminate_destroy(handle);
            },
            Qt::QueuedConnection);
    });
}

void VideoPlayer::started(mpv_handle* handle)
{
    if (!handle) {
        if (VideoEngine::isLoaded())
            Console::write(QStringLiteral("video player could not be started"));
        m_queue.clear();
        setStatus(Status::Unavailable);
        return;
    }
    m_mpv = handle;
    const VideoEngine::Api* api = VideoEngine::load();
    api->observe_property(m_mpv, Pause, "pause", MPV_FORMAT_FLAG);
    api->observe_property(m_mpv, Idle, "idle-active", MPV_FORMAT_FLAG);
    api->observe_property(m_mpv, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    api->observe_property(m_mpv, Duration, "duration", MPV_FORMAT_DOUBLE);
    api->observe_property(m_mpv, Speed, "speed", MPV_FORMAT_DOUBLE);
    api->observe_property(m_mpv, Volume, "volume", MPV_FORMAT_DOUBLE);
    api->observe_property(m_mpv, VideoTrack, "vid", MPV_FORMAT_STRING);
    // libmpv wakes us from its own threads; the events are handled on ours.
    api->set_wakeup_callback(
        m_mpv,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<VideoPlayer*>(self), &VideoPlayer::handleEvents,
                                      Qt::QueuedConnection);
        },
        this);
    setStatus(Status::Running);
    pump();
}

bool VideoPlayer::holdsForPictures(const Request& request) const
{
    return request.opensVideo && m_picturesToView && m_renderer && !m_renderer->isSettled();
}

void VideoPlayer::pump()
{
    // libmpv may reorder asynchronous requests, so each waits for the one before it to finish.
    while (m_status == Status::Running && m_inFlight == 0 && !m_queue.empty()) {
        if (holdsForPictures(m_queue.front()))
            return;
        const Request request = std::move(m_queue.front());
        m_queue.pop_front();
        const VideoEngine::Api* api = VideoEngine::load();
        const quint64 id = m_nextId++;
        int error = 0;
        if (request.isCommand) {
            std::vector<const char*> argv;
            for (const QByteArray& a : request.args)
                argv.push_back(a.constData());
            argv.push_back(nullptr);
            error = api->command_async(m_mpv, id, argv.data());
        } else {
            const char* value = request.args.at(1).constData();
            error = api->set_property_async(m_mpv, id, request.args.at(0).constData(),
                                            MPV_FORMAT_STRING, &value);
        }
        if (error >= 0)
            m_inFlight = id;
        if (request.args.constFirst() == "seek") {
            --m_seeksQueued;
            m_lastSeek = id;
            m_seekAnswered = false;
        }
    }
}

void VideoPlayer::handleEvents()
{
    if (!m_mpv)
        return;
    const VideoEngine::Api* api = VideoEngine::load();
    bool changed = false;
    while (m_mpv) {
        mpv_event* event = api->wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        switch (event->event_id) {
        case MPV_EVENT_COMMAND_REPLY:
        case MPV_EVENT_SET_PROPERTY_REPLY:
            if (event->reply_userdata == m_inFlight)
                m_inFlight = 0;
            if (event->reply_userdata == m_lastSeek)
                m_seekAnswered = true;
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            // The last seek asked for has landed once the player restarts after answering it.
            if (m_seeksQueued == 0 && m_seekAnswered)
                m_seeking = false;
            break;
        case MPV_EVENT_START_FILE:
            m_seeking = false;
            break;
        case MPV_EVENT_END_FILE: {
            m_seeking = false;
            const auto* end = static_cast<mpv_event_end_file*>(event->data);
            if (end->reason == MPV_END_FILE_REASON_ERROR)
                Console::write(QStringLiteral("video could not be played: ") +
                               QString::fromUtf8(api->error_string(end->error)));
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* property = static_cast<mpv_event_property*>(event->data);
            const bool present = property->format != MPV_FORMAT_NONE;
            const auto flag = [&] { return present && *static_cast<int*>(property->data) != 0; };
            const auto value = [&] { return present ? *static_cast<double*>(property->data) : 0; };
            switch (event->reply_userdata) {
            case Pause:
                m_paused = flag();
                changed = true;
                break;
            case Idle:
                m_idle = flag();
                changed = true;
                break;
            case TimePos:
                if (m_seeking)
                    break;
                m_position = value();
                Q_EMIT positionChanged(m_position);
                break;
            case Duration:
                m_duration = value();
                Q_EMIT durationChanged(m_duration);
                break;
            case Speed:
                m_speed = present ? value() : 1.0;
                changed = true;
                break;
            case Volume:
                m_volume = qRound(value());
                changed = true;
                break;
            case VideoTrack:
                m_videoTrack =
                    present ? QByteArray(*static_cast<char**>(property->data)) : QByteArray();
                break;
            }
            break;
        }
        default:
            break;
        }
    }
    pump();
    if (changed)
        Q_EMIT stateChanged();
}

void VideoPlayer::setStatus(Status status)
{
    m_status = status;
    Q_EMIT stateChanged();
}

void VideoPlayer::attachRenderer(VideoRenderer* renderer)
{
    // One view at a time shows a player's pictures; a newer one takes over.
    if (m_renderer && m_renderer != renderer) {
        m_renderer->release();
        m_renderer->m_player = nullptr;
    }
    m_renderer = renderer;
}

void VideoPlayer::detachRenderer(VideoRenderer* renderer)
{
    if (m_renderer != renderer)
        return;
    m_renderer = nullptr;
    pump();
}

void VideoPlayer::rendererReady()
{
    // The engine drops the video of the file it plays when the drawing state it drew with goes
    // (a view moved to a page of its own lets go of its OpenGL context, a newer view took over):
    // the new drawing state shows it again.
    const QByteArray track = std::exchange(m_droppedVideo, QByteArray());
    if (!track.isEmpty() && hasMedia() && m_renderer && m_renderer->isDrawing())
        enqueue({false, {"vid", track}});
    pump();
}

void VideoPlayer::drawingReleased()
{
    if (hasMedia() && !m_videoTrack.isEmpty() && m_videoTrack != "no")
        m_droppedVideo = m_videoTrack;
}
