#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <deque>

struct mpv_handle;
class VideoRenderer;

// One video player. Making one costs nothing: libmpv is loaded and the player started, on a
// worker thread, when the first video is opened. Every command returns at once; the player
// carries them out in the order they were issued, one after the other, without the caller
// waiting. What the player reports (position, duration, pause, speed) is kept as it arrives and
// read from here.
//
// Only http and https addresses are played: the addresses come from the back end, and a file, a
// device or a filter address must not reach the engine.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    enum class Status {
        NotStarted, // no video opened yet; libmpv is not loaded for this player
        Starting,   // loading libmpv and starting the engine on a worker thread
        Running,
        Unavailable, // libmpv could not be loaded or started; commands do nothing
    };

    explicit VideoPlayer(QObject* parent = nullptr);
    ~VideoPlayer() override;

    // Where new players send pictures and sound. By default (machineOptions()) pictures go to the
    // client's own video view and hardware decoding is used where the machine has it; tests
    // switch both outputs off (vo=null, ao=null).
    static void setDefaultOptions(Options options);
    static Options defaultOptions();
    static Options machineOptions();

    // Replaces whatever the player holds and plays the address at once, at the speed set last.
    // Returns false, and writes one console line, when the address is refused.
    bool open(const QString& address);
    void play();
    void pause();
    void togglePause();
    // Unloads the video.
    void stop();
    // Goes to an absolute position, never before the start.
    void seek(double seconds);
    // Goes `seconds` from the position reported last (or sought last), never before the start.
    void seekBy(double seconds);
    void setSpeed(double rate);
    // 0 to 100.
    void setVolume(int volume);
    // Turns the picture clockwise by `degrees` (0, 90, 180 or 270) where it is drawn.
    void setRotation(int degrees);

    Status status() const { return m_status; }
    // The position and length in seconds as the player reported them last (0 before that).
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    double speed() const { return m_speed; }
    int volume() const { return m_volume; }
    bool hasMedia() const { return m_status == Status::Running && !m_idle; }
    bool isPaused() const { return m_paused; }
    bool isPlaying() const { return hasMedia() && !m_paused; }
    // Commands and settings taken since the player was made: a check that an action left the
    // player alone compares it before and after.
    quint64 requestsTaken() const { return m_requestsTaken; }

    // The current value of one of the engine's options or properties, as text; empty while the
    // engine is not running. Asks the engine and waits for it: for checks, not for pages.
    QString engineValue(const char* name) const;

    // Accepts http and https addresses with a host.
    static bool isPlayableAddress(const QString& address);

    // Gets what the first video needs ready while the student is still choosing one: libmpv is
    // loaded on a worker thread, and, where there is a graphics device, the drawing path is chosen
    // a moment later. Called when a list of recorded lectures is shown, the only way to a video;
    // not for every student, since the engine's libraries alone take some 45 MB. Later calls do
    // nothing.
    static void prepareInBackground();

Q_SIGNALS:
    // Status, pause, loaded video or speed changed.
    void stateChanged();
    void positionChanged(double seconds);
    void durationChanged(double seconds);

private:
    friend class VideoRenderer;

    struct Request {
        bool isCommand = true;
        QList<QByteArray> args; // a command, or the property's name and value
        bool opensVideo = false;
    };

    void enqueue(Request request);
    void start();
    void started(mpv_handle* handle);
    void pump();
    void handleEvents();
    void setStatus(Status status);
    bool holdsForPictures(const Request& request) const;

    // The renderer that draws this player's pictures; set and cleared by VideoRenderer.
    void attachRenderer(VideoRenderer* renderer);
    void detachRenderer(VideoRenderer* renderer);
    void rendererReady();
    void drawingReleased();

    mpv_handle* m_mpv = nullptr;
    Status m_status = Status::NotStarted;
    std::deque<Request> m_queue;
    quint64 m_inFlight = 0; // reply id of the request the engine is carrying out, 0 when none
    quint64 m_nextId = 1;
    quint64 m_requestsTaken = 0;
    bool m_picturesToView = false;
    // The video track the engine shows ("no" for none), and the one it dropped when a renderer
    // let go of its drawing state.
    QByteArray m_videoTrack;
    QByteArray m_droppedVideo;
    VideoRenderer* m_renderer = nullptr;

    double m_position = 0;
    double m_duration = 0;
    double m_speed = 1.0;
    int m_volume = 100;
    bool m_paused = false;
    bool m_idle = true;
    bool m_seeking = false;
    int m_seeksQueued = 0;
    quint64 m_lastSeek = 0;
    bool m_seekAnswered = false;
};
