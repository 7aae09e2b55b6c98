#include "platform/ScreenAwake.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#define ZENTROVA_SCREEN_SAVER_BUS 1
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#endif

#ifdef ZENTROVA_SCREEN_SAVER_BUS
namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

void letTheScreenSleep(quint32 cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    // Sent without waiting for an answer: there is nothing left to do with one.
    QDBusConnection::sessionBus().send(call);
}
} // namespace
#endif

ScreenAwake::ScreenAwake(QString application, QString reason, QObject* parent)
    : QObject(parent), m_application(std::move(application)), m_reason(std::move(reason))
{
}

ScreenAwake::~ScreenAwake()
{
    release();
}

void ScreenAwake::hold()
{
    if (m_held)
        return;
    m_held = true;
    if (m_cookie || m_asking)
        return;
#ifdef ZENTROVA_SCREEN_SAVER_BUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << m_application << m_reason;
    m_asking = true;
    // The answer may come after this object is gone: the watcher belongs to the application, so
    // that a screen kept on for a view that has closed meanwhile is let go at once.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    QPointer<ScreenAwake> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
            [self](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<quint32> reply = *finished;
                std::optional<quint32> cookie;
                if (!reply.isError())
                    cookie = reply.value();
                if (self)
                    self->answered(cookie);
                else if (cookie)
                    letTheScreenSleep(*cookie);
            });
#endif
}

void ScreenAwake::release()
{
    if (!m_held)
        return;
    m_held = false;
    // A request still on its way is let go when its answer comes.
    if (!m_cookie)
        return;
#ifdef ZENTROVA_SCREEN_SAVER_BUS
    letTheScreenSleep(*m_cookie);
#endif
    m_cookie.reset();
}

void ScreenAwake::answered(std::optional<quint32> cookie)
{
    m_asking = false;
    if (!cookie)
        return;
    if (m_held) {
        m_cookie = cookie;
        return;
    }
#ifdef ZENTROVA_SCREEN_SAVER_BUS
    letTheScreenSleep(*cookie);
#endif
}
