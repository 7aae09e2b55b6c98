#include "platform/ScreenBrightness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#define ZENTROVA_LOGIN_MANAGER_BUS 1
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {
std::optional<ScreenBrightness::Source>& defaultSource()
{
    static std::optional<ScreenBrightness::Source> source;
    return source;
}

// A small number from a file of the backlight class; nothing when it cannot be read.
std::optional<int> readNumber(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const int value = file.read(32).trimmed().toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// Which kind of backlight drives the panel best, as desktops choose: the firmware's own, then
// the platform's, then the graphics driver's raw one.
int preference(const QString& folder)
{
    QFile file(folder + QStringLiteral("/type"));
    const QByteArray type = file.open(QIODevice::ReadOnly) ? file.read(32).trimmed() : QByteArray();
    if (type == "firmware")
        return 0;
    if (type == "platform")
        return 1;
    if (type == "raw")
        return 2;
    return 3;
}

#ifdef ZENTROVA_LOGIN_MANAGER_BUS
// How long the brightness given back as the application ends may take to reach the login
// manager; the application ends either way.
constexpr int kLastCallWaitMs = 500;
#endif
} // namespace

ScreenBrightness::Source ScreenBrightness::systemSource()
{
    return {QStringLiteral("/sys/class/backlight"), QString()};
}

void ScreenBrightness::setDefaultSource(std::optional<Source> source)
{
    defaultSource() = std::move(source);
}

ScreenBrightness::ScreenBrightness(QObject* parent)
    : ScreenBrightness(defaultSource().value_or(systemSource()), parent)
{
}

ScreenBrightness::ScreenBrightness(Source source, QObject* parent)
    : QObject(parent), m_source(std::move(source))
{
    // Pages are let go after the event loop has ended, too late for a call on its way to leave
    // the process: the brightness goes back while the application is still whole.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_before)
            send(*std::exchange(m_before, std::nullopt), true);
    });
}

ScreenBrightness::~ScreenBrightness()
{
    restore();
}

std::optional<ScreenBrightness::Device> ScreenBrightness::device() const
{
    if (m_device)
        return *m_device;
#ifndef ZENTROVA_LOGIN_MANAGER_BUS
    // No way to set a backlight here yet: none is looked for.
    m_device = std::optional<Device>();
    return std::nullopt;
#endif
    std::optional<Device> found;
    int best = 0;
    const QDir folder(m_source.backlightClass);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder.filePath(name);
        const std::optional<int> maximum = readNumber(path + QStringLiteral("/max_brightness"));
        if (!maximum || *maximum <= 0)
            continue;
        const int rank = preference(path);
        if (!found || rank < best) {
            found = Device{name, *maximum};
            best = rank;
        }
    }
    m_device = found;
    return found;
}

std::optional<double> ScreenBrightness::level() const
{
    const std::optional<Device> backlight = device();
    if (!backlight)
        return std::nullopt;
    const std::optional<int> now =
        readNumber(QDir(m_source.backlightClass).filePath(backlight->name + "/brightness"));
    if (!now)
        return std::nullopt;
    return std::clamp(double(*now) / backlight->maximum, 0.0, 1.0);
}

void ScreenBrightness::setLevel(double level)
{
    const std::optional<Device> backlight = device();
    if (!backlight)
        return;
    const int lowest = std::min(1, backlight->maximum);
    const int brightness =
        std::clamp(int(std::lround(level * backlight->maximum)), lowest, backlight->maximum);
    if (!m_before) {
        const std::optional<int> now =
            readNumber(QDir(m_source.backlightClass).filePath(backlight->name + "/brightness"));
        if (!now)
            return;
        m_before = now;
        m_asked = *now;
    }
    if (brightness == m_asked)
        return;
    send(brightness, false);
}

void ScreenBrightness::restore()
{
    if (m_before)
        send(*std::exchange(m_before, std::nullopt), false);
}

void ScreenBrightness::send(int brightness, bool waitBriefly)
{
    m_asked = brightness;
    const std::optional<Device> backlight = device();
#ifdef ZENTROVA_LOGIN_MANAGER_BUS
    const QDBusConnection bus =
        m_source.busAddress.isEmpty()
            ? QDBusConnection::systemBus()
            : QDBusConnection::connectToBus(m_source.busAddress,
                                            QStringLiteral("zentrova-brightness ") +
                                                m_source.busAddress);
    if (!backlight || !bus.isConnected())
        return;
    // The caller's own session: the login manager lets its user change the backlight while the
    // session is the active one.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << backlight->name << quint32(brightness);
    if (waitBriefly)
        bus.call(call, QDBus::Block, kLastCallWaitMs);
    else
        bus.send(call);
#else
    Q_UNUSED(backlight);
    Q_UNUSED(waitBriefly);
#endif
}
