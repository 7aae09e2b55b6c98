#include "platform/VideoPlayer.h"

#include "platform/Console.h"

#include <mpv/client.h>

#include <vector>

namespace {
VideoPlayer::Options& defaultOptions()
{
    // Video goes to the client's own view through the render interface, never to a window of
    // libmpv's own.
    static VideoPlayer::Options options = {{"vo", "libmpv"}};
    return options;
}
} // namespace

void VideoPlayer::setDefaultOptions(Options options)
{
    defaultOptions() = std::move(options);
}

VideoPlayer::VideoPlayer(QObject* parent) : QObject(parent)
{
    mpv_handle* mpv = mpv_create();
    if (!mpv) {
        Console::write("video player unavailable");
        return;
    }
    mpv_set_option_string(mpv, "idle", "yes");
    for (const auto& [name, value] : defaultOptions())
        mpv_set_option_string(mpv, name.constData(), value.constData());
    if (mpv_initialize(mpv) < 0) {
        Console::write("video player unavailable");
        mpv_terminate_destroy(mpv);
        return;
    }
    m_mpv = mpv;
    mpv_observe_property(m_mpv, 0, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, "idle-active", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    // libmpv wakes us from its own threads; the events are handled on ours.
    mpv_set_wakeup_callback(
        m_mpv,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<VideoPlayer*>(self), &VideoPlayer::handleEvents,
                                      Qt::QueuedConnection);
        },
        this);
}

VideoPlayer::~VideoPlayer()
{
    if (!m_mpv)
        return;
    // No wake-up may reach this object once it is gone.
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    mpv_terminate_destroy(m_mpv);
}

void VideoPlayer::open(const QString& address)
{
    // A pause issued while nothing played must not hold back the new video.
    setProperty("pause", "no");
    command({"loadfile", address.toUtf8(), "replace"});
}

void VideoPlayer::play()
{
    setProperty("pause", "no");
}

void VideoPlayer::pause()
{
    setProperty("pause", "yes");
}

void VideoPlayer::stop()
{
    command({"stop"});
}

void VideoPlayer::seek(double seconds)
{
    command({"seek", QByteArray::number(seconds, 'f', 3), "absolute"});
}

void VideoPlayer::setSpeed(double rate)
{
    setProperty("speed", QByteArray::number(rate));
}

double VideoPlayer::speed() const
{
    double value = 1.0;
    if (m_mpv)
        mpv_get_property(m_mpv, "speed", MPV_FORMAT_DOUBLE, &value);
    return value;
}

double VideoPlayer::position() const
{
    double value = 0;
    if (m_mpv)
        mpv_get_property(m_mpv, "time-pos", MPV_FORMAT_DOUBLE, &value);
    return value;
}

bool VideoPlayer::hasMedia() const
{
    return m_mpv && !flag("idle-active");
}

bool VideoPlayer::isPlaying() const
{
    return hasMedia() && !flag("pause");
}

void VideoPlayer::handleEvents()
{
    while (m_mpv) {
        mpv_event* event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        if (event->event_id != MPV_EVENT_PROPERTY_CHANGE)
            continue;
        const auto* property = static_cast<mpv_event_property*>(event->data);
        if (qstrcmp(property->name, "time-pos") == 0) {
            if (property->format == MPV_FORMAT_DOUBLE)
                Q_EMIT positionChanged(*static_cast<double*>(property->data));
        } else {
            Q_EMIT stateChanged();
        }
    }
}

void VideoPlayer::command(const QList<QByteArray>& args)
{
    if (!m_mpv)
        return;
    std::vector<const char*> argv;
    for (const QByteArray& a : args)
        argv.push_back(a.constData());
    argv.push_back(nullptr);
    mpv_command(m_mpv, argv.data());
}

void VideoPlayer::setProperty(const char* name, const QByteArray& value)
{
    if (m_mpv)
        mpv_set_property_string(m_mpv, name, value.constData());
}

bool VideoPlayer::flag(const char* name) const
{
    int value = 0;
    mpv_get_property(m_mpv, name, MPV_FORMAT_FLAG, &value);
    return value != 0;
}
