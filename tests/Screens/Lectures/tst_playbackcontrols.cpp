#include "support/TestApp.h"

#include "MyApp.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "platform/VideoRenderer.h"
#include "Screens/Lectures/QuarterTurn.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoSurface.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/Navigator.h"

#include <QDebug>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {
// A page holding a video view, as both lecture video pages do.
class ViewPage : public Page {
public:
    ViewPage(VideoPlayer& player, VideoView::Style style) : view(new VideoView(player, style, this))
    {
        view->setGeometry(0, 0, 640, 360);
    }
    VideoView* view;
};

// One step of what the student does with the mouse over the video: a button pressed, moved or
// released, or a wheel turned, at a point of the video, `afterMs` after the step before.
struct MouseStep {
    enum Kind { Press, Move, Release, Wheel };
    Kind kind;
    QPoint at;     // from a point of the video where no control is
    QPoint angle;  // the wheel's turn, in eighths of a degree
    QPoint pixels; // what a touchpad reports
    int afterMs = 20;
};
using MouseSteps = QList<MouseStep>;

MouseSteps click(int afterMs = 20)
{
    return {{MouseStep::Press, {}, {}, {}, afterMs}, {MouseStep::Release, {}, {}, {}, 60}};
}
// Pressed, moved by `by` in four steps, released there.
MouseSteps drag(QPoint by, int afterMs = 20)
{
    MouseSteps steps{{MouseStep::Press, {}, {}, {}, afterMs}};
    for (int i = 1; i <= 4; ++i)
        steps << MouseStep{MouseStep::Move, by * i / 4, {}, {}, 20};
    steps << MouseStep{MouseStep::Release, by, {}, {}, 20};
    return steps;
}
MouseSteps wheel(int turns, QPoint angle, QPoint pixels = {})
{
    MouseSteps steps;
    for (int i = 0; i < turns; ++i)
        steps << MouseStep{MouseStep::Wheel, {}, angle, pixels, 20};
    return steps;
}

// The colour bars of the sample lecture's test picture, left to right as it stands upright.
enum Bar { Red, Green, Yellow, Blue, Magenta, Cyan, Other };
const QList<Bar> kBars{Red, Green, Yellow, Blue, Magenta, Cyan};

Bar barOf(QColor c)
{
    const int bits = (c.red() > 128 ? 4 : 0) | (c.green() > 128 ? 2 : 0) | (c.blue() > 128 ? 1 : 0);
    switch (bits) {
    case 4:
        return Red;
    case 2:
        return Green;
    case 6:
        return Yellow;
    case 1:
        return Blue;
    case 5:
        return Magenta;
    case 3:
        return Cyan;
    default:
        return Other;
    }
}

// The bars that `shot` shows of a picture `picture` large scaled to fit inside it, read across
// the picture's width as the picture is drawn: upright, left to right; turned a quarter clockwise,
// top to bottom. Each bar is read where most of its samples agree (the moving parts of the test
// picture cross some of them).
QList<Bar> barsShown(const QImage& shot, QSize picture, bool turned)
{
    const QSize drawn = turned ? picture.transposed() : picture;
    const QRect inside =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                            drawn.scaled(shot.size(), Qt::KeepAspectRatio), shot.rect());
    QList<Bar> bars;
    for (int i = 0; i < kBars.size(); ++i) {
        QMap<Bar, int> votes;
        for (int j = 1; j <= 9; ++j) {
            const double along = (i + 0.5) / kBars.size();
            const double across = j / 10.0;
            const QPoint at = turned ? QPoint(inside.left() + int(across * inside.width()),
                                              inside.top() + int(along * inside.height()))
                                     : QPoint(inside.left() + int(along * inside.width()),
                                              inside.top() + int(across * inside.height()));
            ++votes[barOf(shot.pixelColor(at))];
        }
        Bar most = Other;
        for (auto it = votes.cbegin(); it != votes.cend(); ++it) {
            if (it.value() > votes.value(most))
                most = it.key();
        }
        bars << most;
    }
    return bars;
}

// The box around the dark pixels of `area` in `shot`: where a text on a white sheet has its ink.
QRect inkIn(const QImage& shot, QRect area)
{
    QRect box;
    area &= shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(shot.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Whether most of `area` in `shot` is white: a sheet, not the dimmed video around it.
bool mostlyWhite(const QImage& shot, QRect area)
{
    area &= shot.rect();
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            white += qGray(shot.pixel(x, y)) > 240 ? 1 : 0;
    }
    return !area.isEmpty() && white * 4 > area.width() * area.height() * 3;
}

struct Fixture {
    TestApp app;
    VideoPlayer player;
    ViewPage* page;
    double rate = 1.0;
    QList<double> chosen;

    explicit Fixture(VideoView::Style style = VideoView::Style::Pointer)
    {
        page = new ViewPage(player, style);
        app.navigator().push(page);
        page->view->setSpeedAction([this, style] {
            SpeedSheets::open(
                {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0}, rate,
                [this](double speed) {
                    rate = speed;
                    chosen << speed;
                    player.setSpeed(speed);
                },
                style == VideoView::Style::Touch);
        });
    }
    VideoView* view() const { return page->view; }
    // Where `point` of `widget` shows on the window: through the quarter turn when the widget is
    // drawn turned.
    QPoint shownAt(const QWidget* widget, QPoint point)
    {
        QuarterTurn* turn = view()->quarterTurn();
        if (turn && widget->window() != &app.root())
            return turn->mapTo(&app.root(), turn->mapFromTurned(widget, point));
        return widget->mapTo(&app.root(), point);
    }
    // The part of the window that `widget` covers.
    QRect shownRect(const QWidget* widget)
    {
        const QPoint a = shownAt(widget, QPoint(0, 0));
        const QPoint b = shownAt(widget, QPoint(widget->width(), widget->height()));
        return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                     QPoint(qMax(a.x(), b.x()) - 1, qMax(a.y(), b.y()) - 1));
    }
    void tap(QPoint at) { QTest::mouseClick(app.root().windowHandle(), Qt::LeftButton, {}, at); }
    // Presses at `from`, moves to `to` in a few steps and lets go there, as the window system
    // reports a drag to the window.
    void drag(QPoint from, QPoint to)
    {
        QWindow* window = app.root().windowHandle();
        int time = QTest::lastMouseTimestamp + 1000;
        const auto send = [&](QPointF at, Qt::MouseButtons held, Qt::MouseButton button,
                              QEvent::Type type) {
            time += 16;
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, {}, time);
            QCoreApplication::processEvents();
        };
        send(from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        for (int i = 1; i <= 8; ++i)
            send(QPointF(from) + QPointF(to - from) * i / 8.0, Qt::LeftButton, Qt::NoButton,
                 QEvent::MouseMove);
        send(to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp = time + 1000;
    }
    QImage shot() { return app.root().screen()->grabWindow(app.root().winId()).toImage(); }
    void play()
    {
        player.open(app.serveSampleVideo());
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), kEngineWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 11, kEngineWaitMs);
    }
    // Goes to `seconds` and waits until the player reports it.
    void at(double seconds)
    {
        player.seek(seconds);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.engineValue("time-pos").toDouble() - seconds) < 0.5,
                                 kEngineWaitMs);
    }
    QList<SpeedRow*> openSpeedList()
    {
        QTest::mouseClick(view()->gearButton(), Qt::LeftButton);
        QTest::mouseClick(app.navigator().top()->findChild<QPushButton*>("playbackSpeedLine"),
                          Qt::LeftButton);
        return app.navigator().top()->findChildren<SpeedRow*>();
    }
    QStringList marked(const QList<SpeedRow*>& rows) const
    {
        QStringList out;
        for (SpeedRow* row : rows) {
            if (row->isInForce())
                out << row->text();
        }
        return out;
    }
    // Plays `steps` on the window as the window system reports them, each at its time: two
    // clicks less than the platform's double-click interval apart make a double click.
    void perform(const MouseSteps& steps)
    {
        QWindow* window = app.root().windowHandle();
        // Left of the middle bar's buttons, which show as soon as the pointer moves.
        const QPoint origin =
            view()->mapTo(&app.root(), QPoint(view()->width() / 4, view()->height() / 2));
        Qt::MouseButtons held;
        int time = QTest::lastMouseTimestamp + 1000;
        for (const MouseStep& step : steps) {
            time += step.afterMs;
            const QPointF at = origin + step.at;
            const QPointF global = window->mapToGlobal(at);
            switch (step.kind) {
            case MouseStep::Press:
                held = Qt::LeftButton;
                qt_handleMouseEvent(window, at, global, held, Qt::LeftButton,
                                    QEvent::MouseButtonPress, {}, time);
                break;
            case MouseStep::Move:
                qt_handleMouseEvent(window, at, global, held, Qt::NoButton, QEvent::MouseMove, {},
                                    time);
                break;
            case MouseStep::Release:
                held = Qt::NoButton;
                qt_handleMouseEvent(window, at, global, held, Qt::LeftButton,
                                    QEvent::MouseButtonRelease, {}, time);
                break;
            case MouseStep::Wheel: {
                // As the window system hands a wheel to the window, which finds the widget.
                QWheelEvent event(at, global, step.pixels, step.angle, Qt::NoButton, {},
                                  Qt::NoScrollPhase, false);
                event.setTimestamp(ulong(time));
                QSpontaneKeyEvent::setSpontaneous(&event);
                QGuiApplication::sendEvent(window, &event);
                break;
            }
            }
            QCoreApplication::processEvents();
        }
        QTest::lastMouseTimestamp = time + 1000;
    }
};
// Has the players made from here on draw real pictures, through OpenGL when asked, until the
// returned guard goes.
[[nodiscard]] auto drawPictures(bool openGL)
{
    VideoPlayer::setDefaultOptions({{"vo", "libmpv"}, {"ao", "null"}});
    if (openGL)
        VideoRenderer::setPreferredTarget(VideoRenderer::Target::OpenGL);
    return qScopeGuard([] {
        VideoRenderer::setPreferredTarget(std::nullopt);
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    });
}

} // namespace

class TestPlaybackControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    void speedLabels()
    {
        QStringList labels;
        for (double speed : {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0})
            labels << speedLabel(speed);
        QCOMPARE(labels, QStringList({"0.25x", "0.5x", "0.75x", "Normal", "1.25x", "1.5x", "1.75x",
                                      "2.0x", "5.0x"}));
    }

    void theSpeedSheets()
    {
        Fixture f;
        f.play();
        QList<SpeedRow*> rows = f.openSpeedList();
        QCOMPARE(rows.size(), 9);
        QCOMPARE(f.marked(rows), QStringList{"Normal"});
        QCOMPARE(rows.at(3)->labelColor(), QColor::fromRgba(0xFF030303));
        QCOMPARE(rows.at(0)->labelColor(), QColor::fromRgba(0xFF616161));

        // Closing the list without choosing leaves the first sheet and the speed as they were.
        auto* list = f.app.navigator().topAs<BottomSheet>();
        f.app.navigator().maybePop();
        QVERIFY(f.app.navigator().top() != list);
        QVERIFY(f.app.navigator().topAs<BottomSheet>());
        f.app.navigator().maybePop();
        QCOMPARE(f.app.navigator().top(), static_cast<Page*>(f.page));
        QVERIFY(f.chosen.isEmpty());

        // A tap on the dim layer above the list slides the list away and leaves the first sheet.
        f.openSpeedList();
        auto* tapped = f.app.navigator().topAs<BottomSheet>();
        QVERIFY(!tapped->panel()->geometry().contains(tapped->width() / 2, 5));
        QTest::mouseClick(tapped, Qt::LeftButton, {}, QPoint(tapped->width() / 2, 5));
        QVERIFY(tapped->isClosing());
        QTRY_VERIFY(f.app.navigator().top() != tapped);
        QVERIFY(f.app.navigator().topAs<BottomSheet>());
        f.app.navigator().maybePop();
        QCOMPARE(f.app.navigator().top(), static_cast<Page*>(f.page));
        QVERIFY(f.chosen.isEmpty());

        QTest::mouseClick(f.openSpeedList().at(8), Qt::LeftButton);
        QCOMPARE(f.chosen, QList<double>{5.0});
        QCOMPARE(f.app.navigator().top(), static_cast<Page*>(f.page));
        QTRY_COMPARE_WITH_TIMEOUT(f.player.speed(), 5.0, kEngineWaitMs);
        QCOMPARE(f.marked(f.openSpeedList()), QStringList{"5.0x"});
    }

    // A sheet dragged down by its content follows; let go far enough down it closes, changing
    // nothing, as a tap beside it does. A drag is no tap on the row it began on.
    void aSheetDraggedDownCloses_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("pointer") << false;
        QTest::newRow("touch") << true;
    }
    void aSheetDraggedDownCloses()
    {
        QFETCH(bool, touch);
        Fixture f(touch ? VideoView::Style::Touch : VideoView::Style::Pointer);
        Navigator& navigator = f.app.navigator();
        f.play();
        const QList<SpeedRow*> rows = f.openSpeedList();
        const QPointer<BottomSheet> list = navigator.topAs<BottomSheet>();
        QVERIFY(list);
        QTRY_VERIFY(!list->isSliding());
        const QRect listIn = list->panel()->geometry();
        const QPoint onRow = f.shownAt(rows.at(0), rows.at(0)->rect().center());

        // Not far enough: the list comes back, and the row it began on chose nothing.
        f.drag(onRow, onRow + QPoint(0, 12));
        QVERIFY(list && !list->isClosing());
        QTRY_VERIFY(!list->isSliding());
        QCOMPARE(list->panel()->geometry(), listIn);
        QCOMPARE(navigator.top(), list.data());

        f.drag(onRow, onRow + QPoint(0, listIn.height() / 2));
        QVERIFY(list->isClosing());
        QTRY_VERIFY(navigator.top() != list.data());
        auto* first = navigator.topAs<BottomSheet>();
        QVERIFY(first);
        QTRY_VERIFY(!first->isSliding());

        // The first sheet, dragged by its one line, goes too, and opens no list.
        auto* line = first->findChild<QPushButton*>("playbackSpeedLine");
        const QPoint onLine = f.shownAt(line, line->rect().center());
        f.drag(onLine, onLine + QPoint(0, SpeedSheets::kFirstSheetHeight / 2));
        QVERIFY(first->isClosing());
        QTRY_COMPARE(navigator.top(), static_cast<Page*>(f.page));
        QVERIFY(f.chosen.isEmpty());
        QCOMPARE(f.marked(f.openSpeedList()), QStringList{"Normal"});
    }

    void stepsNeverGoBeforeTheStart()
    {
        Fixture f;
        f.play();
        f.player.pause();
        f.at(4);
        QTest::mouseClick(f.view()->backButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.player.engineValue("time-pos").toDouble() < 0.5, kEngineWaitMs);
        f.at(9);
        f.view()->stepBack();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 0) < 0.5,
                                 kEngineWaitMs);
        f.view()->stepForward();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 10) < 0.5,
                                 kEngineWaitMs);
        // Stepping leaves a paused video paused.
        QVERIFY(f.player.isPaused());
    }

    void theDesktopKeys()
    {
        Fixture f;
        f.play();
        QWidget* stage = f.view()->findChild<QWidget*>("videoStage");
        QTest::keyClick(stage, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(f.player.isPaused(), kEngineWaitMs);
        f.at(1);
        QTest::keyClick(stage, Qt::Key_I);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 11) < 0.5,
                                 kEngineWaitMs);
        QTest::keyClick(stage, Qt::Key_J);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 1) < 0.5,
                                 kEngineWaitMs);
        f.at(5);
        QTest::keyClick(stage, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 7) < 0.5,
                                 kEngineWaitMs);
        QTest::keyClick(stage, Qt::Key_Left);
        QTest::keyClick(stage, Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 3) < 0.5,
                                 kEngineWaitMs);
        QTest::keyClick(stage, Qt::Key_Down);
        QCOMPARE(f.player.volume(), 95);
        // The engine still holds 100 until the lower volume lands; going up is checked from there.
        QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("volume").toDouble(), 95.0, kEngineWaitMs);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(stage, Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("volume").toDouble(), 100.0, kEngineWaitMs);
        QTest::keyClick(stage, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(f.player.isPlaying(), kEngineWaitMs);

        // F and Escape: the same picture and controls over the whole window, and back.
        QTest::keyClick(stage, Qt::Key_F);
        QVERIFY(f.view()->isFullScreen());
        QVERIFY(f.app.navigator().top() != f.page);
        QVERIFY(f.app.navigator().top()->isAncestorOf(stage));
        QTRY_VERIFY(f.app.root().windowState() & Qt::WindowFullScreen);
        // The gear there opens the same sheets.
        QCOMPARE(f.openSpeedList().size(), 9);
        f.app.navigator().maybePop();
        f.app.navigator().maybePop();
        QTest::keyClick(stage, Qt::Key_Escape);
        QVERIFY(!f.view()->isFullScreen());
        QCOMPARE(f.app.navigator().top(), static_cast<Page*>(f.page));
        QVERIFY(f.view()->isAncestorOf(stage));
        QTRY_VERIFY(!(f.app.root().windowState() & Qt::WindowFullScreen));
    }

    // The pointer style's gestures over the video: a drag up or down and the wheel change the
    // volume by 5 a step within 0 to 100 and show it; parts of a notch add up; two clicks toggle
    // full screen and a drag is no click.
    void pointerGestures_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<MouseSteps>("steps");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("fullScreen");
        const int step = VideoView::kDragPixelsPerVolumeStep;
        QTest::newRow("drag up three steps") << 50 << drag({0, -3 * step - 5}) << 65 << false;
        QTest::newRow("drag down two steps") << 50 << drag({3, 2 * step + 5}) << 40 << false;
        QTest::newRow("drag up past 100") << 90 << drag({0, -8 * step}) << 100 << false;
        QTest::newRow("drag down past 0") << 10 << drag({0, 8 * step}) << 0 << false;
        QTest::newRow("drag sideways") << 50 << drag({8 * step, 10}) << 50 << false;
        QTest::newRow("two notches up") << 50 << wheel(2, {0, 120}) << 60 << false;
        QTest::newRow("a notch down") << 50 << wheel(1, {0, -120}) << 45 << false;
        QTest::newRow("a notch up at 100") << 100 << wheel(1, {0, 120}) << 100 << false;
        QTest::newRow("seven eighths of a notch") << 50 << wheel(7, {0, 15}) << 50 << false;
        QTest::newRow("a notch in eight parts") << 50 << wheel(8, {0, 15}) << 55 << false;
        QTest::newRow("parts of a notch turned back")
            << 50 << wheel(7, {0, 15}) + wheel(2, {0, -60}) << 45 << false;
        QTest::newRow("a notch in pixels only")
            << 50 << wheel(4, {}, {0, VideoView::kWheelPixelsPerNotch / 4}) << 55 << false;
        QTest::newRow("two clicks") << 50 << click() + click(60) << 50 << true;
        QTest::newRow("a drag, then a click")
            << 50 << drag({0, -step - 5}) + click(60) << 55 << false;
        QTest::newRow("a click, then a drag")
            << 50 << click() + drag({0, -step - 5}, 60) << 55 << false;
    }
    void pointerGestures()
    {
        QFETCH(int, before);
        QFETCH(MouseSteps, steps);
        QFETCH(int, volume);
        QFETCH(bool, fullScreen);
        // The steps of the clicks that make a double click fall inside the interval.
        QVERIFY(QGuiApplication::styleHints()->mouseDoubleClickInterval() > 200);
        Fixture f;
        QVERIFY(f.app.waitForRest());
        QWidget* stage = f.view()->findChild<QWidget*>("videoStage");
        f.player.setVolume(before);
        f.perform(steps);
        QCOMPARE(f.player.volume(), volume);
        QCOMPARE(f.view()->isFullScreen(), fullScreen);
        // A press takes the keyboard to the video.
        if (steps.constFirst().kind == MouseStep::Press)
            QCOMPARE(QApplication::focusWidget(), stage);
        if (volume != before) {
            // The new volume shows: the controls are in sight, the volume button says it.
            QVERIFY(f.view()->controlsShown());
            auto* button = f.view()->findChild<QToolButton*>("Mute");
            QCOMPARE(button->accessibleName(), volume == 0 ? "Unmute" : "Mute");
        }
    }

    // The touch style's full screen on a window that stands upright: the picture and the controls
    // a quarter turn round, as a phone held on its side shows them, and a tap on the play button
    // where it is drawn acts on the player. On a window wider than high: upright. Leaving by the
    // full-screen button where it is drawn: the page as it was. Both ways of drawing the picture.
    void touchFullScreenTurnsWithAnUprightWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("openGL");
        QTest::addColumn<bool>("turned");
        QTest::newRow("upright window, in memory") << QSize(412, 880) << false << true;
        QTest::newRow("upright window, OpenGL") << QSize(412, 880) << true << true;
        QTest::newRow("wide window, in memory") << QSize(880, 412) << false << false;
        QTest::newRow("wide window, OpenGL") << QSize(880, 412) << true << false;
    }
    void touchFullScreenTurnsWithAnUprightWindow()
    {
        QFETCH(QSize, window);
        QFETCH(bool, openGL);
        QFETCH(bool, turned);
        const auto restore = drawPictures(openGL);
        Fixture f(VideoView::Style::Touch);
        f.app.root().resize(window);
        f.view()->setGeometry(0, 0, window.width(), window.height() / 2);
        QVERIFY(f.app.waitForRest());
        f.play();
        f.player.pause();
        f.at(1);
        const QSize picture(f.player.engineValue("width").toInt(),
                            f.player.engineValue("height").toInt());
        QCOMPARE(picture, QSize(480, 270));
        VideoSurface* surface = f.view()->surface();

        f.view()->setFullScreen(true);
        QVERIFY(f.app.waitForRest());
        QCOMPARE(f.view()->isQuarterTurned(), turned);
        QWidget& root = f.app.root();
        // What the window shows on the screen, the controls hidden as they are at first.
        QTRY_COMPARE_WITH_TIMEOUT(barsShown(f.shot(), picture, turned), kBars, kEngineWaitMs);

        // A tap shows the controls, a tap on play where it is drawn plays the lecture on.
        QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {},
                          QPoint(window.width() / 4, window.height() / 4));
        QTRY_VERIFY(f.view()->controlsShown());
        QToolButton* play = f.view()->playButton();
        const auto shown = [&](QWidget* control) {
            return f.shownAt(control, control->rect().center());
        };
        if (turned) {
            // Upright for a phone turned to the left: the top bar's gear down at the right.
            const QPoint gear = shown(f.view()->gearButton());
            QVERIFY2(gear.x() > window.width() * 3 / 4 && gear.y() > window.height() * 3 / 4,
                     qPrintable(QString("%1,%2").arg(gear.x()).arg(gear.y())));
        }
        QVERIFY(f.player.isPaused());
        QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, shown(play));
        QTRY_VERIFY_WITH_TIMEOUT(f.player.isPlaying(), kEngineWaitMs);

        if (!f.view()->controlsShown())
            f.tap(QPoint(window.width() / 4, window.height() / 4));
        QTRY_VERIFY(f.view()->controlsShown());
        f.tap(shown(f.view()->controls()->findChild<QToolButton*>("Full screen")));
        QVERIFY(!f.view()->isFullScreen());
        QVERIFY(f.app.waitForRest());
        QVERIFY(!f.view()->isQuarterTurned());
        QVERIFY(!surface->isQuarterTurned());
        QVERIFY(f.view()->isAncestorOf(surface));
        QVERIFY(f.view()->isAncestorOf(play));
        if (openGL)
            QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("video-rotate"), QString("0"),
                                      kEngineWaitMs);
        f.player.pause();
        QTRY_VERIFY_WITH_TIMEOUT(f.player.isPaused(), kEngineWaitMs);
        const QRect area(f.view()->mapTo(&root, QPoint()), f.view()->size());
        QTRY_COMPARE_WITH_TIMEOUT(barsShown(f.shot().copy(area), picture, false), kBars,
                                  kEngineWaitMs);
    }

    // The speed sheets of the touch style's full screen stand as its controls do: in a window
    // that stands upright they are turned with them and rise from the turned picture's bottom
    // edge, the window's left one (its top bar runs down the right edge); in a wide window they
    // rise from the window's bottom as everywhere else. Taps where they are drawn act on them, a
    // tap outside a sheet or the back key closes only that sheet, and the speed chosen there is
    // the one in force. Turning the window while a sheet is open takes the sheet along.
    void touchFullScreenSpeedSheetsStandAsItsControls_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("openGL");
        QTest::newRow("upright window, in memory") << QSize(412, 880) << false;
        QTest::newRow("upright window, OpenGL") << QSize(412, 880) << true;
        QTest::newRow("wide window, in memory") << QSize(880, 412) << false;
    }
    void touchFullScreenSpeedSheetsStandAsItsControls()
    {
        QFETCH(QSize, window);
        QFETCH(bool, openGL);
        const auto restore = drawPictures(openGL);
        Fixture f(VideoView::Style::Touch);
        Navigator& navigator = f.app.navigator();
        f.app.root().resize(window);
        f.view()->setGeometry(0, 0, window.width(), window.height() / 2);
        QVERIFY(f.app.waitForRest());
        f.play();
        f.player.pause();
        f.view()->setFullScreen(true);
        QVERIFY(f.app.waitForRest());
        Page* fullScreen = navigator.top();

        // The first sheet: its line as high as the sheet, lying along the edge the picture's
        // bottom is on, its text running along that edge.
        const auto openFirstSheet = [&](QSize now) {
            if (!f.view()->controlsShown())
                f.tap(QPoint(now.width() / 4, now.height() / 4));
            QTRY_VERIFY(f.view()->controlsShown());
            f.tap(f.shownAt(f.view()->gearButton(), f.view()->gearButton()->rect().center()));
            QVERIFY(navigator.top() != fullScreen);
            QVERIFY(f.app.waitForRest());
        };
        // Empty where it stands so; otherwise where it stands.
        const auto firstSheetAmiss = [&](QSize now) {
            auto* line = navigator.top()->findChild<QPushButton*>("playbackSpeedLine");
            if (!line)
                return QStringLiteral("no first sheet");
            const QRect shown = f.shownRect(line);
            const bool turned = now.height() > now.width();
            const int high = SpeedSheets::kFirstSheetHeight;
            const bool alongTheEdge =
                turned ? shown.left() == 0 && shown.width() == high
                       : shown.bottom() == now.height() - 1 && shown.height() == high;
            const QImage shot = f.shot();
            const QRect ink = inkIn(shot, shown);
            const bool inkAlong = !ink.isEmpty() && (turned ? ink.height() > ink.width()
                                                            : ink.width() > ink.height());
            if (alongTheEdge && inkAlong && mostlyWhite(shot, shown))
                return QString();
            return QDebug::toString(shown) + QStringLiteral(", ink ") + QDebug::toString(ink);
        };
        openFirstSheet(window);
        QTRY_COMPARE(firstSheetAmiss(window), QString());

        // The list over it, turned as well; a tap beside its panel closes the list alone.
        const auto openList = [&] {
            f.tap(f.shownAt(navigator.top()->findChild<QPushButton*>("playbackSpeedLine"),
                            QPoint(40, SpeedSheets::kFirstSheetHeight / 2)));
            auto* list = navigator.topAs<BottomSheet>();
            QVERIFY(list && list->objectName() == "speedListSheet");
            QVERIFY(f.app.waitForRest());
        };
        openList();
        auto* list = navigator.topAs<BottomSheet>();
        const QRect panel = list->panel()->geometry();
        QVERIFY(panel.left() > 40);
        f.tap(f.shownAt(list, QPoint(panel.left() / 2, list->height() / 2)));
        QVERIFY(list->isClosing());
        QVERIFY(f.app.waitForRest());
        QVERIFY(navigator.top() != list);
        QVERIFY(navigator.top()->findChild<QPushButton*>("playbackSpeedLine"));
        // The back key closes the first sheet and leaves full screen as it is.
        // An OpenGL canvas makes the window anew, and no window manager gives it the keyboard.
        f.app.root().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.app.root()));
        QTest::keyClick(f.app.root().windowHandle(), Qt::Key_Escape);
        QVERIFY(f.app.waitForRest());
        QCOMPARE(navigator.top(), fullScreen);
        QVERIFY(f.view()->isFullScreen());
        QVERIFY(f.chosen.isEmpty());

        // "2.0x" where its ink is: the player plays twice as fast, and both sheets are gone.
        openFirstSheet(window);
        openList();
        SpeedRow* twice = navigator.top()->findChild<SpeedRow*>("2.0x");
        const QRect row = f.shownRect(twice);
        QVERIFY2(!inkIn(f.shot(), row).isEmpty(), qPrintable(QDebug::toString(row)));
        f.tap(f.shownAt(twice, twice->rect().center()));
        QCOMPARE(f.chosen, QList<double>{2.0});
        QCOMPARE(navigator.top(), fullScreen);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.speed(), 2.0, kEngineWaitMs);

        // The window turned with the first sheet open: the sheet stays and stands the other way,
        // and its list marks the speed chosen.
        openFirstSheet(window);
        QTRY_COMPARE(firstSheetAmiss(window), QString());
        f.app.root().resize(window.transposed());
        QVERIFY(f.app.waitForRest());
        QVERIFY(navigator.top()->findChild<QPushButton*>("playbackSpeedLine"));
        QTRY_COMPARE(firstSheetAmiss(window.transposed()), QString());
        openList();
        QCOMPARE(f.marked(navigator.top()->findChildren<SpeedRow*>()), QStringList{"2.0x"});
    }

    void pointerControlsShowWhileThePointerMoves()
    {
        Fixture f;
        QVERIFY(!f.view()->controlsShown());
        QTest::mouseMove(f.view()->surface(), QPoint(100, 100));
        QTest::mouseMove(f.view()->surface(), QPoint(120, 110));
        QTRY_VERIFY(f.view()->controlsShown());
        QTRY_VERIFY_WITH_TIMEOUT(!f.view()->controlsShown(), VideoView::kHideAfterMs + 2000);
    }

    void touchControlsShowAndHideOnATap()
    {
        Fixture touch(VideoView::Style::Touch);
        QVERIFY(!touch.view()->controlsShown());
        QTest::mouseClick(touch.view()->surface(), Qt::LeftButton);
        QTRY_VERIFY(touch.view()->controlsShown());
        QTest::mouseClick(touch.view()->controls(), Qt::LeftButton);
        QTRY_VERIFY(!touch.view()->controlsShown());
    }
};

Q_DECLARE_METATYPE(MouseSteps)

QTEST_MAIN(TestPlaybackControls)
#include "tst_playbackcontrols.moc"
