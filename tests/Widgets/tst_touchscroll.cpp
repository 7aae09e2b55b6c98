// The phone look under a finger: every kind of scrolling area follows a drag and goes on after a
// flick, a drag presses nothing it began on, a tap still acts, and sheets and drawers follow a
// drag toward their edge. Touches go through the window as a touch screen's do.
#include "support/Finger.h"
#include "support/TestApp.h"
#include "support/TestLists.h"

#include "../../bench/AnalysisFixture.h"
#include "../../bench/ExamFixture.h"
#include "MyApp.h"
#include "platform/VideoPlayer.h"
#include "Provider/StartTestProvider.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/Catalogue/TestCard.h"
#include "Screens/Drawer.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/Home.h"
#include "Screens/Lectures/QuarterTurn.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Screens/TestQuestions.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Page.h"
#include "Widgets/SideSheet.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
const QList<double> kSpeeds{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0};

// A page holding a video view as the lecture pages do.
class VideoPage : public Page {
public:
    explicit VideoPage(VideoPlayer& player)
        : view(new VideoView(player, VideoView::Style::Touch, this))
    {
    }
    VideoView* view;
};

// A scrolling area of a page, with a control in it that a tap acts on.
// What the widgets inside `area` paint, on `area`'s own coordinates.
struct PaintedArea : QObject {
    explicit PaintedArea(QWidget* area) : m_area(area) { qApp->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget &&
            (widget == m_area || m_area->isAncestorOf(widget))) {
            const QRegion shown = static_cast<QPaintEvent*>(event)->region();
            region += shown.translated(widget->mapTo(m_area, QPoint()));
        }
        return false;
    }

private:
    QWidget* m_area;
};

struct Area {
    QPointer<QAbstractScrollArea> scroll;
    Qt::Orientation orientation = Qt::Vertical;
    // The control, found where it is now.
    std::function<QWidget*()> control;
    // How often it has acted.
    std::function<int()> acted;
    // The drag along the area, in the control's own coordinates: what the student sees as a
    // drag up or to the left, however the area is drawn.
    QPoint by;
    // Where a point of a widget is shown on the window.
    std::function<QPoint(const QWidget*, QPoint)> shownAt = [](const QWidget* w, QPoint p) {
        return w->mapTo(w->window(), p);
    };

    QScrollBar* bar() const
    {
        return orientation == Qt::Vertical ? scroll->verticalScrollBar()
                                           : scroll->horizontalScrollBar();
    }
    QPoint from() const
    {
        QWidget* on = control();
        return shownAt(on, on->rect().center());
    }
    QPoint byOnWindow() const
    {
        QWidget* on = control();
        const QPoint centre = on->rect().center();
        return shownAt(on, centre + by) - shownAt(on, centre);
    }
    bool isStill() const { return ::isStill(scroll); }
    // Counts what `sender` sends by `signal` as the control's acts.
    template <class Sender, class Signal> void count(Sender* sender, Signal signal)
    {
        auto counted = std::make_shared<int>(0);
        QObject::connect(sender, signal, [counted] { ++*counted; });
        acted = [counted] { return *counted; };
    }
};

// The phone runner on a question whose long passage scrolls, shown to its end, where the options
// are.
Area runnerQuestion(TestApp& app)
{
    app.root().resize(360, 640);
    StartTestProveder& session = state<StartTestProveder>();
    session.setTickInterval(3600 * 1000);
    ExamFixture::fillRunningTest(session, 3);
    session.questionList[0].paragraph = ExamFixture::passage(12 * 1024);
    auto* page = new QuestionsPage;
    app.navigator().push(page);
    Area area;
    area.scroll = page->findChild<QAbstractScrollArea*>("questionArea");
    if (!app.waitForRest())
        qWarning("the runner did not come to rest");
    area.bar()->setValue(area.bar()->maximum());
    OptionRow* option = page->questionView()->options().value(1);
    area.control = [option]() -> QWidget* { return option; };
    area.count(option, &OptionRow::tapped);
    // Down the page: what lies above comes back into sight.
    area.by = QPoint(0, 160);
    return area;
}

// The phone list of fourteen tests; the finger goes down on the first card's button.
Area testList(TestApp& app)
{
    app.root().resize(360, 780);
    TestListBody* body = openList(app, 5, testListReply(14));
    Area area;
    area.scroll = areaAround(body);
    // Cards are made for the tests in sight and shown another test as the list scrolls.
    area.control = [body]() -> QWidget* { return body->cards().value(0)->actionButton(); };
    area.acted = [&app] { return app.backend().count("/access_test"); };
    area.by = QPoint(0, -200);
    return area;
}

// The sub-section chips above an area-test list, a strip that scrolls sideways in a page that
// scrolls down.
Area chipStrip(TestApp& app)
{
    app.root().resize(360, 780);
    TestListBody* body = openList(app, 1, areaReply(16));
    Area area;
    ChipStrip* strip = body->chipStrip();
    area.scroll = strip;
    area.orientation = Qt::Horizontal;
    area.control = [strip]() -> QWidget* { return strip->viewport(); };
    area.count(strip, &ChipStrip::chipChosen);
    area.by = QPoint(-120, 0);
    return area;
}

struct Video {
    VideoPlayer player;
    QPointer<VideoPage> page;
};

// The list of speeds in its sheet, opened from the gear of a phone's video.
Area speedList(TestApp& app, Video& video, bool fullScreen)
{
    app.root().resize(360, fullScreen ? 780 : 300);
    video.page = new VideoPage(video.player);
    VideoView* view = video.page->view;
    view->setGeometry(0, 0, 360, 200);
    app.navigator().push(video.page);
    Area area;
    auto chosen = std::make_shared<int>(0);
    area.acted = [chosen] { return *chosen; };
    const auto openSheets = [chosen] {
        SpeedSheets::open(
            kSpeeds, 1.0, [chosen](double) { ++*chosen; }, true);
    };
    view->setSpeedAction(openSheets);
    if (!app.waitForRest())
        qWarning("the page did not come to rest");
    if (fullScreen) {
        view->setFullScreen(true);
        if (!app.waitForRest())
            qWarning("the full screen did not come to rest");
        area.shownAt = [view, &app](const QWidget* w, QPoint p) {
            QuarterTurn* turn = view->quarterTurn();
            if (turn && w->window() != &app.root())
                return turn->mapTo(&app.root(), turn->mapFromTurned(w, p));
            return w->mapTo(&app.root(), p);
        };
    }
    openSheets();
    if (!app.waitForRest())
        qWarning("the first sheet did not come to rest");
    Page* first = app.navigator().top();
    QTest::mouseClick(first->findChild<QPushButton*>("playbackSpeedLine"), Qt::LeftButton);
    if (!app.waitForRest())
        qWarning("the list did not come to rest");
    auto* sheet = app.navigator().topAs<BottomSheet>();
    area.scroll = sheet->findChild<QAbstractScrollArea*>();
    SpeedRow* row = sheet->findChild<SpeedRow*>("1.25x");
    area.control = [row]() -> QWidget* { return row; };
    area.by = QPoint(0, -50);
    return area;
}

// The drawer of the phone home page, its list of items on a window too low for all of them.
Area drawerList(TestApp& app)
{
    Session::userName = "Asha";
    Session::userEmail = "asha@zentrova.example";
    app.root().resize(360, 480);
    auto* home = new Home;
    app.navigator().push(home);
    QTest::mouseClick(home->findChild<QToolButton*>("drawerButton"), Qt::LeftButton);
    auto* drawer = home->findChild<MainDrawer*>();
    Area area;
    area.scroll = drawer->panel()->findChild<QAbstractScrollArea*>();
    DrawerItem* item = drawer->item("Practice Test");
    area.control = [item]() -> QWidget* { return item; };
    area.count(item, &DrawerItem::clicked);
    area.by = QPoint(0, -70);
    return area;
}

// How far the area's content moves after a drag of the finger, once it has come to rest.
int movedBy(const Area& area, const std::function<void()>& drag)
{
    const int before = area.bar()->value();
    drag();
    if (!QTest::qWaitFor([&] { return area.isStill(); }))
        qWarning("the area kept moving");
    return std::abs(area.bar()->value() - before);
}
} // namespace

class TestTouchScroll : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Session::deviceType = "Android"; }

    // Every kind of area moves with the finger, and on after a flick; a drag presses nothing it
    // began on, and a tap there acts.
    void areasFollowTheFinger_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a question and its passage") << "runner";
        QTest::newRow("a long list") << "test list";
        QTest::newRow("a sideways strip in a page") << "chips";
        QTest::newRow("a sheet") << "speed list";
        QTest::newRow("a drawer") << "drawer";
        QTest::newRow("a turned sheet") << "turned speed list";
    }
    void areasFollowTheFinger()
    {
        QFETCH(QString, kind);
        TestApp app;
        Session::deviceType = "Android";
        Video video;
        const auto close = qScopeGuard([&video] {
            if (video.page)
                video.page->view->setFullScreen(false);
            delete video.page;
        });
        Area area = kind == "runner"      ? runnerQuestion(app)
                    : kind == "test list" ? testList(app)
                    : kind == "chips"     ? chipStrip(app)
                    : kind == "drawer"    ? drawerList(app)
                                          : speedList(app, video, kind == "turned speed list");
        QVERIFY(area.scroll && area.control());
        QVERIFY(app.waitForRest());
        Finger finger(&app.root());
        const QPoint from = area.from();
        const QPoint by = area.byOnWindow();
        const int start = area.bar()->value();
        const int length = std::abs(area.by.x() + area.by.y());
        // Room to move on, so that a flick is not stopped by the end before it has gone further.
        const bool forward = area.by.x() + area.by.y() < 0;
        const int room = forward ? area.bar()->maximum() - start : start - area.bar()->minimum();
        QVERIFY2(room >= length + 30, qPrintable(QString("room %1").arg(room)));

        // A slow drag moves the content as far as the finger went, and no farther.
        const int slow = movedBy(area, [&] { finger.drag(from, by, 40); });
        QVERIFY2(std::abs(slow - length) <= QApplication::startDragDistance(),
                 qPrintable(QString("moved %1 for %2").arg(slow).arg(length)));

        // A flick of the same length goes on after the finger has lifted.
        area.bar()->setValue(start);
        const int flick = movedBy(area, [&] { finger.drag(from, by); });
        QVERIFY2(flick > slow + 10, qPrintable(QString("flick %1, slow %2").arg(flick).arg(slow)));

        // Neither drag pressed what it began on.
        QVERIFY(app.settle());
        QCOMPARE(area.acted(), 0);

        // A finger that comes down and lifts where it came down is a tap.
        area.bar()->setValue(start);
        QVERIFY(app.waitForRest());
        finger.tap(area.from());
        QTRY_COMPARE(area.acted(), 1);
    }

    // A touch on a list that a flick is still moving stops it where it is, and acts on nothing;
    // the next tap acts.
    void aTouchStopsAFlickWithoutActing()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 780);
        TestListBody* body = openList(app, 5, testListReply(40));
        QVERIFY(app.waitForRest());
        QAbstractScrollArea* list = areaAround(body);
        Finger finger(&app.root());
        const QPoint middle(180, 500);
        finger.drag(middle, QPoint(0, -150));
        QScroller* scroller = QScroller::scroller(list->viewport());
        QTRY_VERIFY(list->verticalScrollBar()->value() > 300);
        QCOMPARE(scroller->state(), QScroller::Scrolling);
        QWidget* button = nullptr;
        for (TestCard* card : body->cards()) {
            const QRect shown(card->actionButton()->mapTo(&app.root(), QPoint()),
                              card->actionButton()->size());
            if (app.root().rect().contains(shown))
                button = card->actionButton();
        }
        QVERIFY(button);
        finger.tap(button->mapTo(&app.root(), button->rect().center()));
        QCOMPARE(scroller->state(), QScroller::Inactive);
        const int stopped = list->verticalScrollBar()->value();
        QVERIFY(app.settle());
        QCOMPARE(list->verticalScrollBar()->value(), stopped);
        QCOMPARE(app.backend().count("/access_test"), 0);
        finger.tap(button->mapTo(&app.root(), button->rect().center()));
        QVERIFY(app.backend().waitFor("/access_test"));
    }

    // A page under its bar keeps pace with a flick by moving what it has painted and painting
    // only the strip that comes into view; nothing laid over the page makes it paint all of it
    // at every step.
    void aScrollingPagePaintsOnlyWhatComesIntoView()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 780);
        TestListBody* body = openList(app, 5, testListReply(40));
        QVERIFY(app.waitForRest());
        QAbstractScrollArea* list = areaAround(body);
        QWidget* viewport = list->viewport();
        PaintedArea painted(viewport);
        constexpr int kStep = 12;
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + kStep);
        QTRY_VERIFY(!painted.region.isEmpty());
        QVERIFY(app.settle());
        const QRect all = painted.region.boundingRect();
        QVERIFY2(all.height() <= 2 * kStep,
                 qPrintable(QString("painted %1 of %2 high for a step of %3")
                                .arg(all.height())
                                .arg(viewport->height())
                                .arg(kStep)));
    }

    // A sheet follows a drag down only where its content is at its top; a drag that begins on its
    // scroll bar moves the bar, by finger and by pointer, and the sheet stays.
    void aSheetLeavesItsContentItsDrags_data()
    {
        QTest::addColumn<bool>("byFinger");
        QTest::newRow("finger") << true;
        QTest::newRow("pointer") << false;
    }
    void aSheetLeavesItsContentItsDrags()
    {
        QFETCH(bool, byFinger);
        TestApp app;
        Session::deviceType = byFinger ? "Android" : "Windows";
        Video video;
        const auto close = qScopeGuard([&video] { delete video.page; });
        Area area = speedList(app, video, false);
        const QPointer<BottomSheet> sheet = app.navigator().topAs<BottomSheet>();
        QVERIFY(sheet && area.scroll);
        QVERIFY(app.waitForRest());
        const QRect panel = sheet->panel()->geometry();
        QScrollBar* bar = area.scroll->verticalScrollBar();
        QVERIFY(bar->isVisible() && bar->maximum() > 60);
        Finger finger(&app.root());
        const auto drag = [&](QPoint from, QPoint by) {
            if (byFinger) {
                finger.drag(from, by, 40);
                return;
            }
            QWindow* window = app.root().windowHandle();
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 8; ++i)
                QTest::mouseMove(window, from + by * i / 8);
            QTest::mouseRelease(window, Qt::LeftButton, {}, from + by);
        };

        // The handle of the bar, dragged down: the list scrolls, the sheet stays.
        QStyleOptionSlider handle;
        handle.initFrom(bar);
        handle.orientation = Qt::Vertical;
        handle.minimum = bar->minimum();
        handle.maximum = bar->maximum();
        handle.sliderPosition = bar->value();
        handle.pageStep = bar->pageStep();
        const QRect knob = bar->style()->subControlRect(QStyle::CC_ScrollBar, &handle,
                                                        QStyle::SC_ScrollBarSlider, bar);
        drag(bar->mapTo(&app.root(), knob.center()), QPoint(0, 40));
        QVERIFY(app.waitForRest());
        QVERIFY(sheet && !sheet->isClosing());
        QTRY_VERIFY(bar->value() > 0);
        QCOMPARE(sheet->panel()->geometry(), panel);

        // Down on the rows while the list is not at its top: the list goes back up, or, by the
        // pointer, nothing moves; the sheet stays.
        bar->setValue(bar->maximum());
        const QPoint onRow = area.from();
        drag(onRow, QPoint(0, panel.height() / 2));
        QVERIFY(app.waitForRest());
        if (byFinger)
            QTRY_COMPARE(bar->value(), 0);
        QVERIFY(!sheet->isClosing());
        QCOMPARE(sheet->panel()->geometry(), panel);

        // At its top the sheet follows the drag down, and closes past a third; nothing is chosen.
        bar->setValue(0);
        drag(area.from(), QPoint(0, panel.height() / 2));
        QVERIFY(sheet->isClosing());
        QTRY_VERIFY(app.navigator().top() != sheet);
        QCOMPARE(area.acted(), 0);
    }

    // The drawers and the mock-test sheet follow a drag toward their edge, begun on them or on
    // the dimmed page beside them: let go past a third of their width they close, nearer they
    // slide back; what the drag began on opens nothing.
    void drawersFollowADragTowardTheirEdge_data()
    {
        QTest::addColumn<QString>("drawer");
        QTest::addColumn<bool>("fromDimmedSide");
        // How long the finger rests before it moves, long enough for a resting finger to press.
        QTest::addColumn<int>("restMs");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("closes");
        for (const char* drawer : {"main", "palette", "mock tests"}) {
            for (const bool dimmed : {false, true}) {
                // The mock-test sheet is a side sheet as the palette's drawer is.
                if (!dimmed && QByteArray(drawer) == "mock tests")
                    continue;
                const char* side = dimmed ? "from the dimmed side" : "on it";
                QTest::addRow("%s, %s, a fifth", drawer, side)
                    << drawer << dimmed << 0 << 0.2 << false;
                QTest::addRow("%s, %s, a half", drawer, side)
                    << drawer << dimmed << 0 << 0.5 << true;
            }
            QTest::addRow("%s, from the dimmed side after a rest, a fifth", drawer)
                << drawer << true << 400 << 0.2 << false;
        }
    }
    void drawersFollowADragTowardTheirEdge()
    {
        QFETCH(QString, drawer);
        QFETCH(bool, fromDimmedSide);
        QFETCH(int, restMs);
        QFETCH(double, share);
        QFETCH(bool, closes);
        TestApp app;
        Session::deviceType = "Android";
        QPointer<QWidget> panel;
        QWidget* item = nullptr;
        int edge = 0;
        std::function<bool()> open;
        std::function<int()> acted;
        if (drawer == "main") {
            Area list = drawerList(app);
            auto* mainDrawer = app.navigator().top()->findChild<MainDrawer*>();
            panel = mainDrawer->panel();
            item = mainDrawer->item("Support");
            edge = -1;
            const QPointer<MainDrawer> still(mainDrawer);
            open = [still] { return !still.isNull(); };
            acted = [&app] { return app.navigator().depth() - 1; };
        } else if (drawer == "palette") {
            app.root().resize(360, 780);
            StartTestProveder& session = state<StartTestProveder>();
            session.setTickInterval(3600 * 1000);
            ExamFixture::fillRunningTest(session, 60);
            auto* runner = new QuestionsPage;
            app.navigator().push(runner);
            QVERIFY(app.waitForRest());
            runner->openDrawer();
            auto* sheet = runner->drawerSheet();
            panel = sheet->panel();
            item = runner->drawer()->palette()->buttons().value(6);
            edge = 1;
            const QPointer<SideSheet> still(sheet);
            open = [still, &app] { return still && app.navigator().top() == still; };
            acted = [&session] { return session.currentIndex; };
        } else {
            app.root().resize(360, 780);
            AnalysisFixture::fill(6);
            auto* page = new AnalyzeScreen;
            app.navigator().push(page);
            QVERIFY(app.waitForRest());
            page->view()->openMockTests();
            auto* sheet = app.navigator().topAs<SideSheet>();
            panel = sheet->panel();
            edge = 1;
            const QPointer<SideSheet> still(sheet);
            open = [still, &app] { return still && app.navigator().top() == still; };
            acted = [] {
                return int(state<AllAnalysisProvider>().selectedMockTitle != QLatin1String("All"));
            };
        }
        QVERIFY(app.waitForRest());
        QVERIFY(panel && (item || fromDimmedSide));
        const QRect in = panel->geometry();
        // Halfway down, in the middle of the dimmed strip beside the panel or on the item.
        const int dimmedX = edge < 0 ? (in.right() + app.root().width()) / 2 : in.left() / 2;
        const QPoint from = fromDimmedSide ? QPoint(dimmedX, app.root().height() / 2)
                                           : item->mapTo(&app.root(), item->rect().center());
        const int travel = int(in.width() * share);
        Finger finger(&app.root());
        finger.down(from);
        if (restMs > 0)
            QTest::qWait(restMs);
        finger.slide(from, QPoint(edge * travel, 0), 30);
        // The panel has gone as far toward its edge as the finger.
        QVERIFY2(panel, "the panel closed before the finger lifted");
        const int followed = edge < 0 ? in.x() - panel->x() : panel->x() - in.x();
        QVERIFY2(std::abs(followed - travel) <= 1,
                 qPrintable(QString("followed %1 of %2").arg(followed).arg(travel)));
        finger.up(from + QPoint(edge * travel, 0));
        QVERIFY(app.waitForRest());
        if (closes) {
            QTRY_VERIFY(!open());
        } else {
            QVERIFY(open());
            QTRY_COMPARE(panel->geometry(), in);
        }
        QVERIFY(app.settle());
        QCOMPARE(acted(), 0);
    }

    // The desktop look keeps the wheel and the bars: a finger drag scrolls nothing there.
    void theDesktopGainsNothing()
    {
        TestApp app;
        Session::deviceType = "Windows";
        app.root().resize(360, 780);
        TestListBody* body = openList(app, 5, testListReply(14), true);
        QVERIFY(app.waitForRest());
        QAbstractScrollArea* list = areaAround(body);
        QVERIFY(list->verticalScrollBar()->maximum() > 200);
        Finger(&app.root()).drag(QPoint(180, 500), QPoint(0, -150));
        QVERIFY(app.settle());
        QCOMPARE(list->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TestTouchScroll)
#include "tst_touchscroll.moc"
