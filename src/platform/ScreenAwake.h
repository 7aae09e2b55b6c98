#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Keeps the screen from dimming, blanking or locking while it is held, as a video player does
// while its video plays. A second hold while held is the same hold; release lets the screen sleep
// again; going away releases.
//
// On Linux it asks the desktop's screen saver over the session bus. Nothing waits for its answer,
// and a desktop without such a service, or without a session bus, leaves the screen to its usual
// timeouts without a word: a screen that may sleep is no reason to keep a lecture from playing.
// Elsewhere holding changes nothing yet.
class ScreenAwake : public QObject {
    Q_OBJECT
public:
    // `application` and `reason` are what the desktop may show of who keeps the screen on.
    ScreenAwake(QString application, QString reason, QObject* parent = nullptr);
    ~ScreenAwake() override;

    void hold();
    void release();
    void setHeld(bool held) { held ? hold() : release(); }
    bool isHeld() const { return m_held; }

private:
    void answered(std::optional<quint32> cookie);

    QString m_application;
    QString m_reason;
    bool m_held = false;
    // A request to keep the screen on is on its way; its answer is not in yet.
    bool m_asking = false;
    // What the screen saver answered, needed to let the screen sleep again.
    std::optional<quint32> m_cookie;
};
