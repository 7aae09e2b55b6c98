/*
 * Plays a one-time slide of the logo and, at the same time, decides which page follows the splash.
 * The constructor first stores the device type in Session, then configures the animation, then
 * starts the session check. Each animation step sets m_offset and asks for a repaint. paintEvent
 * draws the logo at the rectangle that logoRect works out from that offset. The check ends in
 * timed pushes of the login or home page; these timers use the splash as their context. The logo
 * pixmap exists only while the widget is shown: showEvent loads it and hideEvent drops it.
 */
#include "ConstentSplashScreen.h"

#include "platform/Console.h"
#include "platform/Platform.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LookPages.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/SavedSession.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>

namespace {
// The logo starts 15 of its heights above its resting place and ends 0.6 below it.
constexpr double kSlideFrom = -15.0;
constexpr double kSlideTo = 0.6;
// Space kept clear on each side of the logo inside the content box. logoRect shrinks a wider logo
// so it fits between the two paddings.
constexpr int kSidePadding = 30;
} // namespace

// m_offset starts at the slide's start value. A paint that comes before the animation has run
// therefore already draws the logo in its starting place.
ConstentSplashScreen::ConstentSplashScreen(int durationMs, OperatingSystem system, QWidget* parent)
    : QWidget(parent), _controller(new QVariantAnimation(this)), m_offset(kSlideFrom)
{
    setObjectName(QStringLiteral("splash"));
    getPlatform(system);
    _controller->setDuration(durationMs);
    _controller->setStartValue(kSlideFrom);
    _controller->setEndValue(kSlideTo);
    _controller->setEasingCurve(QEasingCurve::Linear);
    // Each animation value is stored and a repaint is scheduled. The logo moves only through this
    // path, because paintEvent reads m_offset through logoRect.
    connect(_controller, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_offset = v.toDouble();
        update();
    });
    getUserName();
}

QString ConstentSplashScreen::getDeviceType(OperatingSystem system, const QSize& screen)
{
    switch (system) {
    case OperatingSystem::Android:
        return QStringLiteral("Android");
    case OperatingSystem::iOS:
        return QStringLiteral("iOS");
    case OperatingSystem::MacOS:
        return QStringLiteral("MacOS");
    case OperatingSystem::Linux:
        // Example: a 400×800 Linux screen is portrait and 400 < 600, so it gets "Android". A
        // 1920×1080 screen falls through to "Windows".
        if (screen.height() > screen.width() && screen.width() < kPhoneScreenBelow)
            return QStringLiteral("Android");
        break;
    case OperatingSystem::Windows:
    case OperatingSystem::Other:
        break;
    }
    // The fallback for Windows, Other and any Linux screen that is not a narrow portrait one. With
    // no primary screen, QSize() is -1×-1, so its height is not greater than its width and Linux
    // also ends here.
    return QStringLiteral("Windows");
}

void ConstentSplashScreen::getPlatform(OperatingSystem system)
{
    // Set before any timed step of the restore can fire, which all wait for the store first.
    const QScreen* screen = QGuiApplication::primaryScreen();
    Session::deviceType = getDeviceType(system, screen ? screen->size() : QSize());
    Console::write(QStringLiteral("Device type: ") + Session::deviceType);
}

void ConstentSplashScreen::getUserName()
{
    const PreferenceStore& store = Platform::current().preferences();
    if (!store.isReadable()) {
        // Without a readable store no session can be restored: the student signs in again.
        Console::write(QStringLiteral("preference store cannot be read"));
        // Each singleShot is given this as its context. If the splash is destroyed before the wait
        // ends, Qt drops the call and no page is pushed.
        QTimer::singleShot(kWaitMs, this, [] { LookPages::current().pushLoginPage(); });
        return;
    }
    if (!store.contains(QStringLiteral("LoginUser"))) {
        QTimer::singleShot(kWaitMs, this, [] { LookPages::current().pushLoginPage(); });
        return;
    }
    Console::write(QStringLiteral("SSSSSSS1"));
    // Only reached when the store holds "LoginUser". The lambda runs whenever restoreSession
    // reports back, and the unreadable case takes priority over the loggedIn flag.
    restoreSession(this, [this](const RestoredSession& restored) {
        if (restored.unreadable) {
            // As without a saved session, and the student learns why the sign-in is asked again.
            QTimer::singleShot(kWaitMs, this, [] {
                LookPages::current().pushLoginPage();
                Navigator::current().showSnackBar(QString::fromLatin1(kSessionNotReadText));
            });
            return;
        }
        // Kept in a member so that the delayed lambda below reads it, and so that isLoggedIn
        // reports the restore's outcome.
        m_isLoggedIn = restored.loggedIn;
        QTimer::singleShot(kAfterRestoreMs, this, [this] {
            if (!m_isLoggedIn) {
                LookPages::current().pushLoginPage();
                return;
            }
            // The two loads start kWaitMs before the home page is pushed. The page therefore opens
            // while its data is already on the way.
            state<HomeScreenProvider>().loadHomeScreenDetails();
            state<NotificationsListProvider>().loadNotificationsList();
            QTimer::singleShot(kWaitMs, this, [] { LookPages::current().pushHomePage(); });
        });
    });
}

void ConstentSplashScreen::setMargin(int margin)
{
    m_margin = margin;
    update();
}

QRect ConstentSplashScreen::contentRect() const
{
    return rect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
}

QRect ConstentSplashScreen::logoRect() const
{
    if (m_logo.isNull())
        return {};
    const QRect box = contentRect();
    // Never below 1, so a narrow box cannot produce a zero or negative width to scale to. Example:
    // a 400-wide box leaves 400 − 2×30 = 340.
    const int available = qMax(1, box.width() - 2 * kSidePadding);
    QSize size = m_logo.deviceIndependentSize().toSize();
    if (size.width() > available)
        size = size.scaled(available, size.height(), Qt::KeepAspectRatio);
    const QPoint topLeft(box.center().x() - size.width() / 2,
                         box.center().y() - size.height() / 2 + qRound(m_offset * size.height()));
    return {topLeft, size};
}

void ConstentSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(logoRect(), m_logo);
}

void ConstentSplashScreen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Freeing the pixmap on hide means a hidden splash holds no image. showEvent reads it again if
    // the widget comes back.
    m_logo = QPixmap();
}

void ConstentSplashScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Read afresh, and kept by no cache: once the next page covers the splash, the logo goes.
    if (m_logo.isNull())
        m_logo = QPixmap::fromImage(QImage(QStringLiteral(":/assets/images/logo2.png")));
    // The slide runs once, when the splash is first in sight.
    if (!m_slideStarted) {
        // Set before start so that showing the widget again after a hide does not replay the
        // slide. The logo then stays at the end offset.
        m_slideStarted = true;
        _controller->start();
    }
}
