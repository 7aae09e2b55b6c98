#include "support/FakeLoginManager.h"
#include "support/FakeScreenSaver.h"
#include "support/Finger.h"
#include "support/LectureEnd.h"
#include "support/ManualClock.h"
#include "support/TestApp.h"

#include "MyApp.h"
#include "platform/ScreenBrightness.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/LearnPlaylist.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/Navigator.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
// A page holding a video view, as both lecture video pages do.
class ViewPage : public Page {
public:
    explicit ViewPage(VideoPlayer& player, VideoView::Style style = VideoView::Style::Pointer)
        : view(new VideoView(player, style, this))
    {
        view->setGeometry(0, 0, 640, 360);
    }
    VideoView* view;
};

// A finger's drag on `view`: down at `from` (in the view), moved by `by` in four steps, up there.
void dragOn(QWidget* view, QPoint from, QPoint by)
{
    Finger(view).drag(view->mapTo(view->window(), from), by, 0, 4);
}

// A reply of `count` recorded lectures.
QByteArray lectures(int count)
{
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject{{"id", 100 + i},
                                {"title", QStringLiteral("Lecture %1").arg(i + 1)},
                                {"lacture_date", "2024-01-05"},
                                {"start_time", "15:30:00"}});
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// A backlight from 0 to 1000 at 400 and its login manager, where video views made from now on
// find them.
struct Backlight {
    FakeLoginManager system;
    Backlight()
    {
        system.addBacklight(QStringLiteral("panel"), QStringLiteral("raw"), 1000, 400);
        ScreenBrightness::setDefaultSource(system.source());
    }
    ~Backlight() { ScreenBrightness::setDefaultSource(std::nullopt); }
};

struct Fixture {
    TestApp app;
    VideoPlayer player;
    QPointer<ViewPage> page = new ViewPage(player);

    Fixture()
    {
        app.navigator().push(page);
        view()->setSpeedAction([this] {
            SpeedSheets::open(
                kPlaybackSpeeds, player.speed(), [this](double speed) { player.setSpeed(speed); },
                false);
        });
    }
    ~Fixture()
    {
        // The view lets go of the player before the player goes.
        delete page;
    }
    VideoView* view() const { return page->view; }
    QWidget* stage() const { return view()->findChild<QWidget*>("videoStage"); }
    [[nodiscard]] bool play()
    {
        player.open(app.serveSampleVideo());
        return QTest::qWaitFor([this] { return player.isPlaying() && player.position() > 0.2; },
                               kEngineWaitMs);
    }
    // Whether the video is paused, and not only because it has played to its end.
    [[nodiscard]] bool pausedBeforeTheEnd()
    {
        return QTest::qWaitFor([this] { return player.isPaused(); }, kEngineWaitMs) &&
               player.position() < player.duration() - 1;
    }
    // Whether the video goes on: its position moves on by a second.
    [[nodiscard]] bool playsOn()
    {
        const double from = player.position();
        return QTest::qWaitFor([&] { return player.isPlaying() && player.position() > from + 1; },
                               kEngineWaitMs);
    }
};

// What a phone's system reports as the application leaves the screen and comes back. The X
// server of the tests only ever makes an application inactive (see the focus test), so the other
// states are reported here as the system would.
void report(Qt::ApplicationState state)
{
    Q_EMIT qApp->applicationStateChanged(state);
}

// Another client of the X server, with a window of its own that takes the keyboard focus: what a
// student switching to another application does.
class OtherApplication {
public:
    OtherApplication() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~OtherApplication() { xcb_disconnect(m_connection); }

    [[nodiscard]] bool takeTheFocus()
    {
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 200,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
        // Only a window on the screen can take the focus.
        bool mapped = false;
        const bool shown = QTest::qWaitFor([&] {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                mapped = mapped || (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                free(event);
            }
            return mapped;
        });
        if (!shown)
            return false;
        return focus(window);
    }
    // What the window manager does when the student clicks the client's window again.
    [[nodiscard]] bool giveTheFocusTo(QWidget* top) { return focus(xcb_window_t(top->winId())); }

private:
    bool focus(xcb_window_t window)
    {
        xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_set_input_focus_checked(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT,
                                                      window, XCB_CURRENT_TIME));
        free(error);
        return error == nullptr;
    }

    xcb_connection_t* m_connection;
};
} // namespace

class TestVideoView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        // Without a sound track to play out, a lecture pauses the moment its end is reached.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}, {"aid", "no"}});
    }

    void aVideoPausedWhileAwayPlaysOnOnReturn_data()
    {
        QTest::addColumn<QList<Qt::ApplicationState>>("away");
        QTest::addColumn<bool>("pausedByTheStudent");
        using S = QList<Qt::ApplicationState>;
        QTest::newRow("inactive, playing") << S{Qt::ApplicationInactive} << false;
        QTest::newRow("hidden, playing") << S{Qt::ApplicationHidden} << false;
        QTest::newRow("suspended, playing") << S{Qt::ApplicationSuspended} << false;
        QTest::newRow("inactive then hidden, playing")
            << S{Qt::ApplicationInactive, Qt::ApplicationHidden} << false;
        QTest::newRow("inactive, paused") << S{Qt::ApplicationInactive} << true;
        QTest::newRow("hidden, paused") << S{Qt::ApplicationHidden} << true;
        QTest::newRow("inactive then suspended, paused")
            << S{Qt::ApplicationInactive, Qt::ApplicationSuspended} << true;
    }

    void aVideoPausedWhileAwayPlaysOnOnReturn()
    {
        QFETCH(QList<Qt::ApplicationState>, away);
        QFETCH(bool, pausedByTheStudent);
        Fixture f;
        QVERIFY(f.play());
        if (pausedByTheStudent) {
            QTest::keyClick(f.stage(), Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(f.player.isPaused(), kEngineWaitMs);
        }
        const quint64 before = f.player.requestsTaken();
        for (Qt::ApplicationState state : away)
            report(state);
        QVERIFY(f.pausedBeforeTheEnd());

        report(Qt::ApplicationActive);
        if (pausedByTheStudent) {
            // The view asked nothing of the player: the video stays as the student left it.
            QCOMPARE(f.player.requestsTaken(), before);
            QVERIFY(f.player.isPaused());
        } else {
            QVERIFY(f.playsOn());
        }
    }

    // Our own sheets and full screen stay inside the window: the application stays active and
    // the video plays on. Another application taking the focus pauses it until the window has
    // the focus again.
    void anotherApplicationTakingTheFocusPausesTheVideo()
    {
        Fixture f;
        QVERIFY(f.play());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        const quint64 before = f.player.requestsTaken();

        QTest::mouseClick(f.view()->gearButton(), Qt::LeftButton);
        QTest::mouseClick(f.app.navigator().top()->findChild<QPushButton*>("playbackSpeedLine"),
                          Qt::LeftButton);
        QVERIFY(f.app.navigator().topAs<BottomSheet>());
        QVERIFY(f.app.waitForRest());
        f.app.navigator().maybePop();
        f.app.navigator().maybePop();
        QTest::keyClick(f.stage(), Qt::Key_F);
        QVERIFY(f.view()->isFullScreen());
        QVERIFY(f.app.waitForRest());
        QCOMPARE(QGuiApplication::focusWindow(), f.app.root().windowHandle());
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QCOMPARE(f.player.requestsTaken(), before);
        QVERIFY(f.playsOn());

        OtherApplication other;
        QVERIFY(other.takeTheFocus());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        QVERIFY(f.pausedBeforeTheEnd());

        QVERIFY(other.giveTheFocusTo(&f.app.root()));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QVERIFY(f.playsOn());
        QVERIFY(f.view()->isFullScreen());
        QTest::keyClick(f.stage(), Qt::Key_Escape);
        QVERIFY(!f.view()->isFullScreen());
    }

    void theScreenStaysAwakeOnceWhileTheVideoPlays()
    {
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        Fixture f;
        QVERIFY(f.play());
        QVERIFY(saver.waitForCalls(1));
        QCOMPARE(saver.application(), QString("Zentrova Student"));

        // What changes while it plays keeps the one request.
        f.player.setSpeed(1.5);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.speed(), 1.5, kEngineWaitMs);
        QTest::keyClick(f.stage(), Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("volume").toDouble(), 95.0, kEngineWaitMs);
        f.view()->stepBack();
        QTest::keyClick(f.stage(), Qt::Key_F);
        QTest::keyClick(f.stage(), Qt::Key_Escape);
        QVERIFY(f.playsOn());
        QVERIFY(screenSaverRoundTrip() && screenSaverRoundTrip());
        QCOMPARE(saver.calls(), QStringList{"Inhibit 1"});

        QTest::keyClick(f.stage(), Qt::Key_Space);
        QVERIFY(saver.waitForCalls(2));
        QTest::keyClick(f.stage(), Qt::Key_Space);
        QVERIFY(saver.waitForCalls(3));
        QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1", "Inhibit 2"}));
    }

    void theScreenMaySleepOnceTheVideoStops_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how :
             {"paused by the student", "stopped", "played to its end", "view closed", "away"})
            QTest::newRow(how) << QString(how);
    }

    void theScreenMaySleepOnceTheVideoStops()
    {
        QFETCH(QString, how);
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        Fixture f;
        QVERIFY(f.play());
        QVERIFY(saver.waitForCalls(1));
        if (how == "paused by the student")
            QTest::keyClick(f.stage(), Qt::Key_Space);
        else if (how == "stopped")
            f.player.stop();
        else if (how == "played to its end")
            QVERIFY(playToTheEnd(f.player));
        else if (how == "view closed")
            delete f.page;
        else
            report(Qt::ApplicationHidden);
        QVERIFY(saver.waitForCalls(2));
        QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1"}));
        QVERIFY(saver.heldCookies().isEmpty());
        if (how == "away")
            report(Qt::ApplicationActive);
    }

    // The touch style: a drag up or down on the left half of the video brightens or dims the
    // screen, the whole height of the video spanning the backlight's range; the right half and
    // a drag sideways leave it as it is.
    void aDragOnTheLeftHalfChangesTheBrightness_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<int>("brightness");
        const QPoint left(160, 180);
        QTest::newRow("left, up a quarter") << left << QPoint(0, -90) << 650;
        QTest::newRow("left, down a quarter") << left << QPoint(5, 90) << 150;
        QTest::newRow("left, up the whole height") << left << QPoint(0, -360) << 1000;
        QTest::newRow("left, down the whole height") << left << QPoint(0, 360) << 1;
        QTest::newRow("right, up") << QPoint(480, 180) << QPoint(0, -90) << 400;
        QTest::newRow("left, sideways") << left << QPoint(120, 10) << 400;
    }
    void aDragOnTheLeftHalfChangesTheBrightness()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        QFETCH(int, brightness);
        Backlight backlight;
        QVERIFY(backlight.system.isRunning());
        TestApp app;
        VideoPlayer player;
        QPointer<ViewPage> page = new ViewPage(player, VideoView::Style::Touch);
        const auto close = qScopeGuard([&page] { delete page; });
        app.navigator().push(page);
        QVERIFY(app.waitForRest());

        dragOn(page->view, from, by);
        if (brightness == 400) {
            QVERIFY(backlight.system.roundTrip());
            QCOMPARE(backlight.system.calls(), QStringList());
        } else {
            QTRY_COMPARE(backlight.system.brightness("panel"), brightness);
            QCOMPARE(backlight.system.calls().constLast(),
                     QStringLiteral("backlight panel %1").arg(brightness));
        }
    }

    // The video on the playlist page keeps its drags: one on the video changes the brightness and
    // leaves the page where it is, while one on the lectures below scrolls the page.
    void aDragOnThePlaylistVideoIsTheVideos()
    {
        Backlight backlight;
        QVERIFY(backlight.system.isRunning());
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(412, 800);
        app.backend().onJson("/video_lectures", lectures(20));
        state<LectureProveder>().loadRecordedVideo(1);
        QTRY_COMPARE(state<LectureProveder>().recordedLectures.size(), 20);
        auto* page = new LearnPlaylist(std::nullopt, QStringLiteral("Lecture 1"));
        app.navigator().push(page);
        QVERIFY(app.waitForRest());
        QAbstractScrollArea* body = nullptr;
        for (QWidget* w = page->videoView(); w && !body; w = w->parentWidget())
            body = qobject_cast<QAbstractScrollArea*>(w);
        QVERIFY(body && body->verticalScrollBar()->maximum() > 200);

        dragOn(page->videoView(), QPoint(40, 300), QPoint(0, -200));
        QTRY_VERIFY(backlight.system.brightness("panel") > 400);
        QVERIFY(app.settle());
        QCOMPARE(body->verticalScrollBar()->value(), 0);

        const QPoint onLectures = body->mapTo(&app.root(), QPoint(200, body->height() - 40));
        Finger(&app.root()).drag(onLectures, QPoint(0, -100), 40);
        QTRY_COMPARE(body->verticalScrollBar()->value(), 100);
    }

    // A second tap that becomes a drag is no double tap: the first stands as a tap and shows the
    // controls.
    void aTapThenADragIsStillATap()
    {
        TestApp app;
        Session::deviceType = "Android";
        VideoPlayer player;
        QPointer<ViewPage> page = new ViewPage(player, VideoView::Style::Touch);
        const auto close = qScopeGuard([&page] { delete page; });
        app.navigator().push(page);
        QVERIFY(app.waitForRest());
        QVERIFY(!page->view->controlsShown());
        Finger finger(&app.root());
        const QPoint at = page->view->mapTo(&app.root(), QPoint(480, 180));
        finger.tap(at);
        finger.drag(at, QPoint(0, -90));
        QTRY_VERIFY(page->view->controlsShown());
    }

    // Each touch of the finger has the same point id, as on many phones, so Qt reports every
    // second press as a double click however long after the first it comes. Taps 600 ms apart
    // are each a tap, which shows or hides the controls, and seek nothing; two taps 150 ms apart
    // with the controls hidden seek back on the left half and forward on the right. Each number is
    // the time that passes after a tap; each letter whether the controls show then (S) or not (H).
    void tapsAreCountedByTheViewsClock_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        const QList<int> apart{600, 600, 600, 600};
        QTest::newRow("600 ms apart, right half") << false << apart << "SHSH" << 1.0 << 1.0;
        QTest::newRow("600 ms apart, left half") << true << apart << "SHSH" << 11.0 << 11.0;
        const QList<int> thenTwice{600, 600, 150, 600};
        QTest::newRow("150 ms apart, hidden, right half")
            << false << thenTwice << "SHHH" << 1.0 << 11.0;
        QTest::newRow("150 ms apart, hidden, left half")
            << true << thenTwice << "SHHH" << 11.0 << 1.0;
        QTest::newRow("150 ms apart, shown")
            << false << QList<int>{600, 600, 600, 150, 600} << "SHSSS" << 1.0 << 1.0;
    }
    void tapsAreCountedByTheViewsClock()
    {
        QFETCH(bool, left);
        QFETCH(QList<int>, after);
        QFETCH(QString, shown);
        QFETCH(double, from);
        QFETCH(double, to);
        TestApp app;
        Session::deviceType = "Android";
        VideoPlayer player;
        QPointer<ViewPage> page = new ViewPage(player, VideoView::Style::Touch);
        const auto close = qScopeGuard([&page] { delete page; });
        ManualClock clock;
        page->view->setClock(clock);
        app.navigator().push(page);
        player.open(app.serveSampleVideo());
        QVERIFY(QTest::qWaitFor([&] { return player.isPlaying(); }, kEngineWaitMs));
        player.pause();
        player.seek(from);
        QVERIFY(QTest::qWaitFor([&] { return player.isPaused(); }, kEngineWaitMs));
        QVERIFY(app.waitForRest());

        Finger finger(&app.root());
        const QPoint at = page->view->mapTo(&app.root(), QPoint(left ? 160 : 480, 180));
        for (int i = 0; i < after.size(); ++i) {
            finger.tap(at);
            clock.advance(after.at(i));
            QVERIFY2(page->view->controlsShown() == (shown.at(i) == 'S'),
                     qPrintable(QStringLiteral("after tap %1").arg(i + 1)));
        }
        // A seek goes from the position sought last, the one the player reports once it lands.
        QVERIFY2(qAbs(player.position() - to) < 0.25,
                 qPrintable(QString::number(player.position())));
    }

    void leavingThePlaylistGivesTheBrightnessBack()
    {
        Backlight backlight;
        QVERIFY(backlight.system.isRunning());
        TestApp app;
        app.navigator().push(new Page);
        auto* page = new LearnPlaylist(std::nullopt, QStringLiteral("Lecture 1"));
        app.navigator().push(page);
        QVERIFY(app.waitForRest());
        dragOn(page->videoView(), QPoint(40, 100), QPoint(0, -100));
        QVERIFY(backlight.system.roundTrip());
        QVERIFY(backlight.system.brightness("panel") > 400);
        const int calls = int(backlight.system.calls().size());

        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        QVERIFY(backlight.system.waitForCalls(calls + 1));
        QCOMPARE(backlight.system.calls().constLast(), QStringLiteral("backlight panel 400"));
        QCOMPARE(backlight.system.brightness("panel"), 400);
        QVERIFY(app.waitForRest());
        QVERIFY(backlight.system.roundTrip());
        QCOMPARE(backlight.system.calls().size(), calls + 1);
    }

    void leavingThePlaylistLetsTheScreenSleep()
    {
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        TestApp app;
        // The page of a subject's lectures, which the playlist goes back to.
        auto* lectures = new Page;
        app.navigator().push(lectures);
        auto* page = new LearnPlaylist(app.serveSampleVideo(), QStringLiteral("Lecture 1"));
        app.navigator().push(page);
        QVERIFY(saver.waitForCalls(1));
        QVERIFY(page->player().isPlaying());
        QVERIFY(app.waitForRest());
        QPointer<LearnPlaylist> gone(page);
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        QVERIFY2(saver.waitForCalls(2), qPrintable(saver.calls().join(", ")));
        QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1"}));
        QCOMPARE(app.navigator().top(), lectures);
        QTRY_VERIFY(!gone);
    }
};

QTEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
