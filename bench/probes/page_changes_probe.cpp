// The client of a signed-in student on the desktop, changing pages through the side menu as a
// student clicks through it, run by bench_page_changes. It starts as the client does (the same
// start-up steps, state objects, theme and root window), signs in on the desktop and then taps
// the menu's entries in turn, each change waiting until the page's loads and pictures have
// arrived and the page has been painted. Arguments:
//   API MEDIA ROUND COUNTS
// the back end's address (".../api"), the stored media's address (".../media"), the round of
// entries ("menu": Home, Test, Learn, Notes, Analysis, Blogs, My Courses and Support, the whole
// menu but Log Out; "support-home": Support and Home) and the numbers of page changes after
// which to report, comma-separated ("100,1000"). After the sign-in and after each count it
// reports, for n changes, "heap_kib_<n>" (the heap in use, small and large blocks alike) and
// "rss_kib_<n>" (the resident set), both once the allocator has given back what it can.
#include "../DemoStudent.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "platform/WebFetcher.h"
#include "ProbeReport.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LookPages.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <malloc.h>

#include <cstdio>

#include <memory>

namespace {

const QStringList kMenuRound = {"Home",     "Test",  "Learn",      "Notes",
                                "Analysis", "Blogs", "My Courses", "Support"};
const QStringList kSupportHomeRound = {"Support", "Home"};

// The longest a page's loads may take before the probe gives up.
constexpr int kLoadLimitMs = 20000;

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until no back-end call and no picture is on its way, then lets the page that was left go
// and the new one paint.
bool settle()
{
    Platform& platform = Platform::current();
    QElapsedTimer clock;
    clock.start();
    while (platform.http().callsInFlight() + platform.fetcher().fetchesInFlight() > 0) {
        if (clock.elapsed() > kLoadLimitMs)
            return false;
        wait(2);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

bool reportMemory(int changes)
{
    // The network accesses close a connection once it has been idle for a while: with them all
    // closed first, the figures do not depend on how long the page changes took.
    if (!Platform::current().closeIdleConnections()) {
        ProbeReport::line("a call was still on its way at a count");
        return false;
    }
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    const QByteArray n = QByteArray::number(changes);
    ProbeReport::line("heap_kib_" + n + " " +
                      QByteArray::number(qint64(heap.uordblks + heap.hblkhd) / 1024));
    ProbeReport::line("rss_kib_" + n + " " +
                      QByteArray::number(ProbeReport::kib("/proc/self/status", "VmRSS:")));
    return true;
}

void run(const QString& api, const QString& media, const QStringList& round,
         const QList<int>& counts)
{
    signInDemoStudent(api, media);
    // What an accepted sign-in does on the desktop.
    state<NotificationsListProvider>().loadNotificationsList();
    LookPages::current().pushHomePage();
    state<HomeScreenProvider>().loadHomeScreenDetails();
    auto* frame = qobject_cast<LayoutScreen*>(Navigator::current().top());
    if (!frame) {
        ProbeReport::line("no desktop frame");
        return QCoreApplication::exit(1);
    }
    // The first page's loads, then the frame's slide-in.
    wait(ProbeReport::kSettleMs);
    if (!settle())
        return QCoreApplication::exit(1);
    if (!reportMemory(0))
        return QCoreApplication::exit(1);
    int changes = 0;
    for (const int count : counts) {
        while (changes < count) {
            MenueEntry* entry = frame->menu()->entry(round.at(changes % round.size()));
            if (!entry) {
                ProbeReport::line("no menu entry");
                return QCoreApplication::exit(1);
            }
            entry->click();
            ++changes;
            if (!settle()) {
                ProbeReport::line("a page's loads did not finish");
                return QCoreApplication::exit(1);
            }
        }
        if (!reportMemory(changes))
            return QCoreApplication::exit(1);
    }
    QApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    // The console lines of every request and page change would bury the benchmark's figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    if (argc < 5) {
        ProbeReport::line("usage: API MEDIA ROUND COUNTS");
        return 2;
    }
    const QString api = QString::fromUtf8(argv[1]);
    const QString media = QString::fromUtf8(argv[2]);
    const QStringList round =
        QByteArray(argv[3]) == "support-home" ? kSupportHomeRound : kMenuRound;
    QList<int> counts;
    for (const QByteArray& count : QByteArray(argv[4]).split(','))
        counts << count.toInt();
    StartUp::Settings settings = StartUp::buildSettings();
    // No address lookup: its failure is ignored, and the figures then need no network.
    settings.ipLookupUrl = QUrl(QStringLiteral("http://127.0.0.1:9/"));
    std::unique_ptr<ProbeReport::FirstFrame> frame;
    return runClient(app, settings, [&](MyApp& root) {
        root.resize(1366, 768);
        frame = std::make_unique<ProbeReport::FirstFrame>([=] {
            // The splash screen hands over to the login page; sign in from there.
            auto* poll = new QTimer(qApp);
            QObject::connect(poll, &QTimer::timeout, poll, [=] {
                const Page* top = Navigator::current().top();
                if (!top || !QByteArray(top->metaObject()->className()).contains("Login"))
                    return;
                poll->stop();
                poll->deleteLater();
                QTimer::singleShot(0, qApp, [=] { run(api, media, round, counts); });
            });
            poll->start(20);
        });
    });
}
