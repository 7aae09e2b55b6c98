#include "support/TestApp.h"

#include "MyApp.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/Navigator.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The engine answers on threads of its own; under the sanitizers on a busy machine a seek or a
// property change can take seconds.
constexpr int kEngineMs = 20000;

// A page holding a video view, as both lecture video pages do.
class ViewPage : public Page {
public:
    ViewPage(VideoPlayer& player, VideoView::Style style) : view(new VideoView(player, style, this))
    {
        view->setGeometry(0, 0, 640, 360);
    }
    VideoView* view;
};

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
        page->view->setSpeedAction([this] {
            SpeedSheets::open(
                {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0}, rate,
                [this](double speed) {
                    rate = speed;
                    chosen << speed;
                    player.setSpeed(speed);
                },
                false);
        });
    }
    VideoView* view() const { return page->view; }
    void play()
    {
        player.open(app.serveSampleVideo());
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), kEngineMs);
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 11, kEngineMs);
    }
    // Goes to `seconds` and waits until the player reports it.
    void at(double seconds)
    {
        player.seek(seconds);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.engineValue("time-pos").toDouble() - seconds) < 0.5,
                                 kEngineMs);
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
};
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
        QTRY_COMPARE_WITH_TIMEOUT(f.player.speed(), 5.0, kEngineMs);
        QCOMPARE(f.marked(f.openSpeedList()), QStringList{"5.0x"});
    }

    void stepsNeverGoBeforeTheStart()
    {
        Fixture f;
        f.play();
        f.player.pause();
        f.at(4);
        QTest::mouseClick(f.view()->backButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.player.engineValue("time-pos").toDouble() < 0.5, kEngineMs);
        f.at(9);
        f.view()->stepBack();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 0) < 0.5,
                                 kEngineMs);
        f.view()->stepForward();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 10) < 0.5,
                                 kEngineMs);
        // Stepping leaves a paused video paused.
        QVERIFY(f.player.isPaused());
    }

    void theDesktopKeys()
    {
        Fixture f;
        f.play();
        QWidget* stage = f.view()->findChild<QWidget*>("videoStage");
        QTest::keyClick(stage, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(f.player.isPaused(), kEngineMs);
        f.at(1);
        QTest::keyClick(stage, Qt::Key_I);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 11) < 0.5,
                                 kEngineMs);
        QTest::keyClick(stage, Qt::Key_J);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 1) < 0.5,
                                 kEngineMs);
        f.at(5);
        QTest::keyClick(stage, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 7) < 0.5,
                                 kEngineMs);
        QTest::keyClick(stage, Qt::Key_Left);
        QTest::keyClick(stage, Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.player.engineValue("time-pos").toDouble() - 3) < 0.5,
                                 kEngineMs);
        QTest::keyClick(stage, Qt::Key_Down);
        QCOMPARE(f.player.volume(), 95);
        // The engine still holds 100 until the lower volume lands; going up is checked from there.
        QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("volume").toDouble(), 95.0, kEngineMs);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(stage, Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(f.player.engineValue("volume").toDouble(), 100.0, kEngineMs);
        QTest::keyClick(stage, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(f.player.isPlaying(), kEngineMs);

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

QTEST_MAIN(TestPlaybackControls)
#include "tst_playbackcontrols.moc"
