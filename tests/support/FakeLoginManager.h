#pragma once

#include "platform/ScreenBrightness.h"

#include <QDBusContext>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A system's backlight and login manager for one test: a folder laid out as the backlight class
// is, and a login manager on a bus of the test's own (a private dbus-daemon) that sets a
// backlight's brightness the way the real one does, by writing it to the device. It records what
// it is asked ("backlight panel 120"). Without `withLoginManager` the bus runs and nobody holds
// the login manager's name.
class FakeLoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    explicit FakeLoginManager(bool withLoginManager = true);
    ~FakeLoginManager() override;

    // Whether the bus runs and, where asked for, the login manager holds its name on it.
    bool isRunning() const { return m_running; }
    // Where adapters find this backlight class and this bus.
    ScreenBrightness::Source source() const;

    // Adds a backlight device of `type` ("firmware", "platform", "raw").
    void addBacklight(const QString& name, const QString& type, int maximum, int brightness);
    // What the device reads now; -1 when it cannot be read.
    int brightness(const QString& name) const;

    QStringList calls() const { return m_calls; }
    // Waits until `count` calls have come in.
    [[nodiscard]] bool waitForCalls(int count, int timeoutMs = 10000) const;
    // Asks the bus a question and waits for its answer on the connection of `source`, as the
    // adapter sends: everything the adapter sent before has reached the login manager and has been
    // handled by the time this returns true.
    [[nodiscard]] bool roundTrip(int timeoutMs = 10000) const;

public Q_SLOTS:
    void SetBrightness(const QString& subsystem, const QString& name, uint brightness);

private:
    QTemporaryDir m_backlights;
    QProcess m_bus;
    QString m_address;
    bool m_running = false;
    QStringList m_calls;
};
