#include "support/FakeScreenSaver.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QTest>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kConnection = QStringLiteral("fake-screen-saver");

// The service has a connection of its own, as a desktop's screen saver is another program: calls
// to a name that the client's own connection holds would be answered inside the client, past the
// bus.
QDBusConnection serviceBus()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection);
}
} // namespace

FakeScreenSaver::FakeScreenSaver()
{
    QDBusConnection bus = serviceBus();
    m_registered = bus.isConnected() &&
                   bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
                   bus.registerService(kService);
}

FakeScreenSaver::~FakeScreenSaver()
{
    // What the client sent before comes here, not to a screen saver that takes the name later.
    if (m_registered)
        (void)screenSaverRoundTrip();
    QDBusConnection bus = serviceBus();
    bus.unregisterService(kService);
    bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(kConnection);
}

void FakeScreenSaver::releaseAnswers()
{
    m_holding = false;
    for (const QDBusMessage& answer : std::exchange(m_heldAnswers, {}))
        serviceBus().send(answer);
}

bool FakeScreenSaver::waitForCalls(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return m_calls.size() >= count; }, timeoutMs);
}

uint FakeScreenSaver::Inhibit(const QString& application, const QString& reason)
{
    const uint cookie = m_nextCookie++;
    m_calls << QStringLiteral("Inhibit %1").arg(cookie);
    m_application = application;
    m_reason = reason;
    m_held << cookie;
    if (m_holding) {
        setDelayedReply(true);
        m_heldAnswers << message().createReply(cookie);
    }
    return cookie;
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    m_calls << QStringLiteral("UnInhibit %1").arg(cookie);
    m_held.removeOne(cookie);
}

bool FakeScreenSaver::GetActive()
{
    return false;
}

bool screenSaverRoundTrip(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusPendingCallWatcher watcher(bus.asyncCall(
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("GetActive"))));
    // The signal, not the call's own state: it reaches this thread after the answers that came in
    // before it.
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                     [&answered] { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, timeoutMs);
}
