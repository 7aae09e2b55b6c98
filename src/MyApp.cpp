#include "MyApp.h"

#include "ClientLookPages.h"
#include "ConstentSplashScreen.h"
#include "platform/Platform.h"
#include "Provider/SharedState.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr QSize kDefaultSize(1280, 800);
constexpr int kLargeBlockBytes = 128 * 1024;
// The title bar and borders that the window manager adds around the window.
constexpr QSize kFrameAllowance(16, 48);
} // namespace

int runClient(QApplication& app, const StartUp::Settings& settings,
              const std::function<void(MyApp&)>& shown)
{
#if defined(__GLIBC__)
    // Large blocks (pictures, replies) get pages of their own and give them back when freed. By
    // default the allocator raises that limit to the largest block freed so far, so a picture of
    // a few megabytes decoded once makes every later one come from the heap, which keeps what it
    // had when a page lets its picture go.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
    // Ties the window to the installed desktop entry, and so to its icon, on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("zentrova-student"));
    Theme::apply(app);
    Platform platform;
    Session::maskSecretsInConsole();
    StateRegistry registry;
    std::unique_ptr<MyApp> root;

    // Nothing of the interface exists until every start-up step has finished.
    StartUp startUp(runningSystem(), settings);
    startUp.run([&] {
        registerSharedState(registry);
        installClientLookPages();
        root = std::make_unique<MyApp>();
        root->showFirstPage();
        root->showFirstWindow();
        if (shown)
            shown(*root);
    });
    return app.exec();
}

MyApp::MyApp(QWidget* parent) : QWidget(parent), m_navigator(new Navigator(this))
{
    setWindowTitle(QStringLiteral("Zentrova Student"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/images/zentrova-student.png")));
    m_navigator->setDesktopLookQuery([] { return Session::isDesktopLook(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
    resize(kDefaultSize);
}

MyApp::FirstWindow MyApp::firstWindow(const QRect& available)
{
    const QSize withFrame = kDefaultSize + kFrameAllowance;
    if (available.isEmpty() || withFrame.width() > available.width() ||
        withFrame.height() > available.height())
        return {available, true};
    QRect geometry(QPoint(), kDefaultSize);
    geometry.moveCenter(available.center());
    return {geometry, false};
}

void MyApp::showFirstWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    showFirstWindow(screen ? screen->availableGeometry() : QRect());
}

void MyApp::showFirstWindow(const QRect& available)
{
    const FirstWindow first = firstWindow(available);
    // The whole area as well as the maximised state: without a window manager (a kiosk session,
    // some remote desktops) nobody acts on the request, and the window would keep a size that
    // reaches past the screen.
    if (!first.geometry.isEmpty())
        setGeometry(first.geometry);
    if (first.maximized)
        showMaximized();
    else
        show();
}

void MyApp::showFirstPage(OperatingSystem system)
{
    m_navigator->push(
        new SplashHostPage(new ConstentSplashScreen(2000, system), isDesktopSystem(system)));
}

SplashHostPage::SplashHostPage(ConstentSplashScreen* splash, bool withMargin, QWidget* parent)
    : Page(parent), m_splash(splash), m_layout(new QVBoxLayout(this)), m_withMargin(withMargin)
{
    setAutoFillBackground(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_splash);
}

void SplashHostPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    m_splash->setMargin(m_withMargin ? qRound(width() / kMarginDivisor) : 0);
}
