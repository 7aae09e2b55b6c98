// A student keeps the client open all day and changes pages all the time: a page change may cost
// work, never memory that stays. The pages are filled by the demo back end, served inside the
// test; after a warm-up (every page made once, the toolkit's caches filled) a few hundred more
// changes must leave the same widgets, the same objects of every class and the same connections
// to the shared state objects.
#include "support/LiveObjects.h"
#include "support/TestApp.h"

#include "../../../bench/DemoStudent.h"
#include "DemoServer.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Home.h"
#include "Screens/Start/StartWidgets.h"
#include "Session/Session.h"
#include "Widgets/DropDown.h"
#include "Widgets/DropDownItems.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QPointingDevice>
#include <QTcpSocket>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const QStringList kMenuRound = {"Home",     "Test",  "Learn",      "Notes",
                                "Analysis", "Blogs", "My Courses", "Support"};
const QStringList kPhoneTiles = {"Learn", "Test", "Notes", "Analyse"};

// What a page change may not add to: the widgets, the objects of each class, and the
// connections made to the signals of every shared state object.
struct Snapshot {
    int widgets = 0;
    LiveObjects::Census objects;
    QMap<QByteArray, int> listeners;
    qint64 heap = 0;
};

// What the heap may grow by, on average, over the page changes after the warm-up: room for a
// cache that settles late, far below what a page that keeps its pictures or its parts costs.
constexpr qint64 kHeapPerChange = 1024;

Snapshot snapshot(const LiveObjects& live)
{
    Snapshot s;
    s.heap = heapBytesInUse();
    s.widgets = int(QApplication::allWidgets().size());
    s.objects = live.census();
    StateRegistry::current().forEachCreated([&s](QObject& object) {
        s.listeners[QByteArray(object.metaObject()->className())] = receiversOf(object);
    });
    return s;
}

QString listenersDifference(const Snapshot& before, const Snapshot& after)
{
    QStringList lines;
    for (auto it = after.listeners.cbegin(); it != after.listeners.cend(); ++it) {
        if (before.listeners.value(it.key()) != it.value())
            lines << QStringLiteral("%1: %2 -> %3")
                         .arg(QString::fromLatin1(it.key()))
                         .arg(before.listeners.value(it.key()))
                         .arg(it.value());
    }
    return lines.join(QLatin1Char('\n'));
}

// The network accesses keep their connections open for the next calls until they have been idle
// for a while, so how many are open at a count would depend on how long the page changes took.
// Each count is taken with every connection closed: true once the servers' ends of them are gone
// too.
[[nodiscard]] bool closeConnections(const QList<const QObject*>& servers)
{
    if (!Platform::current().closeIdleConnections())
        return false;
    return QTest::qWaitFor(
        [&servers] {
            return std::all_of(servers.cbegin(), servers.cend(), [](const QObject* server) {
                return server->findChildren<QTcpSocket*>().isEmpty();
            });
        },
        kRestMs);
}

// Waits until the back end has answered every call and every picture has arrived, then lets the
// pages that were left go, and the page on show finish sliding in and paint: a tap while it still
// slides, which a busy machine stretches, would not reach it.
void settle(TestApp& app)
{
    QVERIFY(app.settle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(app.waitForRest());
    QCoreApplication::processEvents();
}

void compare(const Snapshot& before, const Snapshot& after, int changes)
{
    const QString objects = LiveObjects::difference(before.objects, after.objects);
    QVERIFY2(objects.isEmpty(), qPrintable(QStringLiteral("objects kept:\n") + objects));
    QCOMPARE(after.widgets, before.widgets);
    const QString listeners = listenersDifference(before, after);
    QVERIFY2(listeners.isEmpty(), qPrintable(QStringLiteral("listeners kept:\n") + listeners));
    const qint64 grown = after.heap - before.heap;
    QVERIFY2(grown < changes * kHeapPerChange,
             qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 page changes")
                            .arg(grown)
                            .arg(changes)));
}

void touchTap(QWidget* widget, QPointingDevice* device)
{
    const QPoint centre = widget->rect().center();
    QTest::touchEvent(widget, device).press(0, centre, widget);
    QTest::touchEvent(widget, device).release(0, centre, widget);
}

} // namespace

class TestPageChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<LiveObjects> m_live;
    std::unique_ptr<DemoServer> m_demo;
    std::unique_ptr<TestApp> m_app;

    // Every server the client of a test may have connections to.
    QList<const QObject*> servers() const { return {m_demo.get(), &m_app->backend()}; }

    void serveDemo()
    {
        m_app = std::make_unique<TestApp>();
        const quint16 port = m_demo->listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        signInDemoStudent(base + QStringLiteral("/api"), base + QStringLiteral("/media"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
        // The client's own theme: its style sheet styles every scroll bar of every page.
        Theme::apply(*qApp);
        m_live = std::make_unique<LiveObjects>();
        QVERIFY(m_live->isTracking());
    }

    void init()
    {
        m_demo = std::make_unique<DemoServer>(QDir(QStringLiteral(DEMO_DATA_DIR)));
        DemoHandlers::addAll(*m_demo);
        serveDemo();
    }

    void cleanup()
    {
        m_app.reset();
        m_demo.reset();
    }

    void cleanupTestCase() { m_live.reset(); }

    // Through the side menu, as a student clicks it: each entry's page change and loads.
    void desktopMenuKeepsNothing_data()
    {
        QTest::addColumn<QStringList>("round");
        QTest::addColumn<int>("changes");
        QTest::newRow("whole menu") << kMenuRound << 240;
        // A page that asks for nothing, and the dashboard.
        QTest::newRow("Support and Home") << QStringList{"Support", "Home"} << 200;
    }

    void desktopMenuKeepsNothing()
    {
        QFETCH(QStringList, round);
        QFETCH(int, changes);
        // The run ends on the page the warm-up ended on.
        QCOMPARE(changes % round.size(), 0);
        TestApp& app = *m_app;
        Session::deviceType = QStringLiteral("Windows");
        app.root().resize(1366, 768);
        state<MenueProveder>().updateScreen(QStringLiteral("Home"));
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        state<HomeScreenProvider>().loadHomeScreenDetails();
        settle(app);
        QVERIFY(!QTest::currentTestFailed());
        const auto change = [&](int n) {
            const QString label = round.at(n % round.size());
            QTest::mouseClick(frame->menu()->entry(label), Qt::LeftButton);
            settle(app);
        };
        // Two rounds make every page twice: what a page makes once and keeps for the next one
        // is made by then.
        for (int n = 0; n < 2 * round.size(); ++n)
            change(n);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(closeConnections(servers()));
        const Snapshot warm = snapshot(*m_live);
        for (int n = 0; n < changes; ++n) {
            change(n);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(closeConnections(servers()));
        compare(warm, snapshot(*m_live), changes);
    }

    // The phone look opens each page over the home page and leaves it with back: the home page's
    // tiles, tapped.
    void phonePagesKeepNothing()
    {
        TestApp& app = *m_app;
        Session::deviceType = QStringLiteral("Android");
        app.root().resize(412, 900);
        auto* home = new Home;
        app.navigator().push(home);
        state<HomeScreenProvider>().loadHomeScreenDetails();
        settle(app);
        QVERIFY(!QTest::currentTestFailed());
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        const auto change = [&](int n) {
            QVERIFY(app.navigator().top() == home);
            touchTap(home->tile(kPhoneTiles.at(n % kPhoneTiles.size())), finger.get());
            QVERIFY(app.navigator().top() != home);
            settle(app);
            QVERIFY(app.navigator().maybePop());
            settle(app);
        };
        for (int n = 0; n < 2 * kPhoneTiles.size(); ++n)
            change(n);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(closeConnections(servers()));
        const Snapshot warm = snapshot(*m_live);
        // Each round trip is two page changes.
        const int trips = 100;
        for (int n = 0; n < trips; ++n) {
            change(n);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(closeConnections(servers()));
        compare(warm, snapshot(*m_live), 2 * trips);
    }

    // Parts that their pages make anew each time they are made: each must leave nothing behind
    // once shown, painted and gone with its page.
    void partsLeaveNothingBehind_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("make");
        // The analysis pages and the review hold drop-downs.
        QTest::newRow("drop-down") << std::function<QWidget*()>([] {
            DropDown::Look look;
            look.text = Theme::brandNavy;
            look.border = Theme::grey400;
            look.arrow = Theme::brandNavy;
            auto* box = new DropDown(look);
            setDropDownItems(box, {"Quant", "Reasoning", "English"}, {1, 2, 3});
            return box;
        });
        // The analyses' strong, moderate and weak topics, headed by a picture each.
        QTest::newRow("topic letters, desktop")
            << std::function<QWidget*()>([] { return new AbcLetters(AbcLetters::Look::Desktop); });
        QTest::newRow("topic letters, phone")
            << std::function<QWidget*()>([] { return new AbcLetters(AbcLetters::Look::Mobile); });
    }

    void partsLeaveNothingBehind()
    {
        QFETCH(std::function<QWidget*()>, make);
        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto pageWith = [&window, &make] {
            auto* page = new QWidget(&window);
            auto* column = new QVBoxLayout(page);
            column->addWidget(make());
            page->resize(window.size());
            page->show();
            page->repaint();
            QCoreApplication::processEvents();
            delete page;
        };
        for (int n = 0; n < 10; ++n)
            pageWith();
        constexpr int kPages = 200;
        // A part that leaves nothing may still see a cache round its size up. The toolkit's own
        // work done once (a cache filled, a font loaded) may land in any run of pages, while a part
        // that keeps something keeps it in every run: the least of three runs is the part's.
        constexpr qint64 kBound = kPages * 64;
        qint64 grown = 0;
        for (int run = 0; run < 3; ++run) {
            const qint64 before = heapBytesInUse();
            for (int n = 0; n < kPages; ++n)
                pageWith();
            grown = heapBytesInUse() - before;
            if (grown < kBound)
                break;
        }
        QVERIFY2(
            grown < kBound,
            qPrintable(
                QStringLiteral("the heap grew by %1 bytes over %2 pages").arg(grown).arg(kPages)));
    }
};

QTEST_MAIN(TestPageChanges)
#include "tst_pagechanges.moc"
