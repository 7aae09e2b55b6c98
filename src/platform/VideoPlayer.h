#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

struct mpv_handle;

// One libmpv player. Commands are carried out in the order they are issued and nobody waits for
// them. A player that libmpv could not make does nothing.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    explicit VideoPlayer(QObject* parent = nullptr);
    ~VideoPlayer() override;

    // The options every new player starts with. The client renders into its own video view;
    // tests switch both outputs off (vo=null, ao=null).
    static void setDefaultOptions(Options options);

    bool isValid() const { return m_mpv != nullptr; }

    // Replaces whatever the player holds and plays the address at once, at the rate set last.
    void open(const QString& address);
    void play();
    // Pauses playback; with nothing loaded there is nothing to pause.
    void pause();
    // Unloads the video.
    void stop();
    void seek(double seconds);
    void setSpeed(double rate);

    double speed() const;
    double position() const;
    bool hasMedia() const;
    bool isPlaying() const;

    mpv_handle* handle() const { return m_mpv; }

Q_SIGNALS:
    void stateChanged();
    void positionChanged(double seconds);

private:
    void handleEvents();
    void command(const QList<QByteArray>& args);
    void setProperty(const char* name, const QByteArray& value);
    bool flag(const char* name) const;

    mpv_handle* m_mpv = nullptr;
};
