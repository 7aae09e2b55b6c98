#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A desktop's screen saver on the test's session bus, under the name and path desktops use. It
// records what it is asked ("Inhibit 1", "UnInhibit 1", each cookie a new number from 1) and
// answers each request to keep the screen on at once, or holds those answers until the test
// releases them. The service is gone again when the object is.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    FakeScreenSaver();
    ~FakeScreenSaver() override;

    // Whether the name and the object could be registered on the session bus.
    bool isRegistered() const { return m_registered; }

    QStringList calls() const { return m_calls; }
    // The application name and the reason of the request to keep the screen on seen last.
    QString application() const { return m_application; }
    QString reason() const { return m_reason; }
    // Cookies handed out and not given back.
    QList<uint> heldCookies() const { return m_held; }

    // From now on, answers to Inhibit wait for releaseAnswers().
    void holdAnswers() { m_holding = true; }
    void releaseAnswers();

    // Waits until `count` calls have come in.
    [[nodiscard]] bool waitForCalls(int count, int timeoutMs = 10000) const;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);
    bool GetActive();

private:
    bool m_registered = false;
    bool m_holding = false;
    uint m_nextCookie = 1;
    QStringList m_calls;
    QString m_application;
    QString m_reason;
    QList<uint> m_held;
    QList<QDBusMessage> m_heldAnswers;
};

// Asks the screen saver's name on the session bus a question and waits for the answer (or the
// bus's error when nobody holds the name). The bus delivers one sender's messages in order: every
// request the client sent there before has been handled, and its answer delivered, by the time
// this returns true.
[[nodiscard]] bool screenSaverRoundTrip(int timeoutMs = 10000);
