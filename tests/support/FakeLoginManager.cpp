/*
 * Provides a private system of a login manager and backlights for tests. The constructor starts a
 * dbus-daemon subprocess, reads its address, connects under a fixed connection name and exports
 * this object as the login manager's session. SetBrightness calls then write the brightness file
 * under a temporary folder tree built by addBacklight. isRunning() must be true before source() is
 * of use. roundTrip() waits until what an adapter sent on its named connection has been handled.
 * The destructor drops the connection before it stops the daemon.
 */
#include "support/FakeLoginManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
const QString kLoginService = QStringLiteral("org.freedesktop.login1");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
const QString kLoginConnection = QStringLiteral("fake-login-manager");

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // Truncates the file first. Returns true only when the file opened and the whole text was
    // written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}
} // namespace

FakeLoginManager::FakeLoginManager(bool withLoginManager)
{
    // A bus of the test's own stands for the system bus: the session bus's configuration lets
    // anybody own any name, which is all a fake needs.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // On any failure here m_running stays false.
    if (!m_bus.waitForStarted())
        return;
    // --print-address=1 writes the bus address as one line to the daemon's standard output. It
    // gets up to ten seconds to appear.
    if (!QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000))
        return;
    m_address = QString::fromUtf8(m_bus.readLine().trimmed());
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, kLoginConnection);
    if (!bus.isConnected())
        return;
    // Without the login manager, running only means the bus is up and connected.
    m_running = !withLoginManager ||
                (bus.registerObject(kSessionPath, this, QDBusConnection::ExportAllSlots) &&
                 bus.registerService(kLoginService));
}

FakeLoginManager::~FakeLoginManager()
{
    // The named connection is dropped before the daemon is stopped, and the stop is waited for.
    QDBusConnection::disconnectFromBus(kLoginConnection);
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished();
    }
}

ScreenBrightness::Source FakeLoginManager::source() const
{
    return {m_backlights.path(), m_address};
}

void FakeLoginManager::addBacklight(const QString& name, const QString& type, int maximum,
                                    int brightness)
{
    // Each device is a folder holding type, max_brightness and brightness, one value per file with
    // a trailing newline. Write failures are ignored.
    const QString folder = m_backlights.filePath(name);
    QDir().mkpath(folder);
    writeFile(folder + "/type", type.toUtf8() + "\n");
    writeFile(folder + "/max_brightness", QByteArray::number(maximum) + "\n");
    writeFile(folder + "/brightness", QByteArray::number(brightness) + "\n");
}

int FakeLoginManager::brightness(const QString& name) const
{
    QFile file(m_backlights.filePath(name + "/brightness"));
    bool ok = false;
    // A missing file or a value that is not a number gives -1.
    const int value = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : -1;
    return ok ? value : -1;
}

bool FakeLoginManager::waitForCalls(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return m_calls.size() >= count; }, timeoutMs);
}

bool FakeLoginManager::roundTrip(int timeoutMs) const
{
    // The adapter's connection is shared by name: asking on it puts the question behind whatever
    // the adapter has sent, and the bus delivers one sender's messages in order.
    QDBusConnection bus = QDBusConnection::connectToBus(
        m_address, QStringLiteral("zentrova-brightness ") + m_address);
    if (!bus.isConnected())
        return false;
    QDBusPendingCallWatcher watcher(bus.asyncCall(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"))));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                     [&answered] { answered = true; });
    // Returns false when the daemon does not answer in time.
    if (!QTest::qWaitFor([&] { return answered; }, timeoutMs))
        return false;
    // The daemon answered; the login manager's own connection may still hold what reached it
    // before: one more trip through it.
    QDBusPendingCallWatcher own(
        QDBusConnection(kLoginConnection)
            .asyncCall(QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"))));
    bool back = false;
    QObject::connect(&own, &QDBusPendingCallWatcher::finished, [&back] { back = true; });
    return QTest::qWaitFor([&] { return back; }, timeoutMs);
}

void FakeLoginManager::SetBrightness(const QString& subsystem, const QString& name, uint brightness)
{
    // Every call is recorded as "subsystem name value", rejected ones included.
    m_calls << QStringLiteral("%1 %2 %3").arg(subsystem, name).arg(brightness);
    // Only the "backlight" subsystem and devices added with addBacklight are accepted. A name with
    // '/' is refused, so it cannot reach outside the folder.
    if (subsystem != QLatin1String("backlight") || name.contains(QLatin1Char('/')) ||
        !QFileInfo::exists(m_backlights.filePath(name))) {
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                       QStringLiteral("no such device"));
        return;
    }
    // The value is written as given, with no check against max_brightness.
    writeFile(m_backlights.filePath(name + "/brightness"), QByteArray::number(brightness) + "\n");
}
