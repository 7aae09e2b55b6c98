// Pages side by side under a finger: the Learn page's tabs and the home page's banners turn by a
// swipe sideways. Touches go through the window as a touch screen's do.
#include "support/Finger.h"
#include "support/ManualClock.h"
#include "support/TestApp.h"

#include "MyApp.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Screens/LearnScreen.h"
#include "Screens/Start/BannerCarousel.h"
#include "Session/Session.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/PagedArea.h"

#include <QAbstractScrollArea>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace {
// The Learn page of a phone, its tab of upcoming lectures longer than the window.
LearnScreen* learnPage(TestApp& app)
{
    QJsonArray live;
    for (int i = 0; i < 20; ++i)
        live.append(QJsonObject{{"id", 31 + i},
                                {"title", QString("Percentages live %1").arg(i + 1)},
                                {"lacture_date", "2024-01-05"},
                                {"start_time", "15:30:00"}});
    app.backend().onJson("/live_lectures", QJsonDocument(QJsonObject{{"data", live}}).toJson());
    app.backend().onJson("/get-subjects", R"([{"id":1,"section_name":"Quantitative Aptitude"}])");
    Session::learnInitialTab = 0;
    auto& lectures = state<LectureProveder>();
    lectures.loadLiveLecturesData();
    lectures.loadSubjectData();
    auto* page = new LearnScreen;
    app.navigator().push(page);
    if (!QTest::qWaitFor([page] { return page->upcomingList()->count() == 20; }))
        qWarning("the lectures did not arrive");
    return page;
}

// The phone home page with its three banners.
Home* homePage(TestApp& app)
{
    Session::userName = "Asha";
    app.backend().onJson("/index", testData("index-start-pages.json"));
    app.backend().onJson("/app-update", R"({"status":"success"})");
    state<HomeScreenProvider>().loadHomeScreenDetails();
    if (!QTest::qWaitFor([] { return !state<HomeScreenProvider>().isLoading; }))
        qWarning("the home data did not arrive");
    auto* home = new Home;
    app.navigator().push(home);
    if (!QTest::qWaitFor([home] { return !home->showsProgress(); }))
        qWarning("the home page kept its progress circle");
    return home;
}
} // namespace

class TestPagedArea : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pages side by side, the Learn page's tabs and the home page's banners: a swipe sideways
    // turns to the next or the previous page, which comes to rest whole, and a short slow drag
    // comes back to where it began. The tab bar follows its pages, and a tab tapped turns them; a
    // drag up on a tab's list scrolls the list. The banners go round from the first to the last,
    // slide on by themselves a full while after the finger let go, and a tap on one does nothing.
    void pagesTurnUnderASwipe_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the Learn tabs") << "learn";
        QTest::newRow("the home banners") << "banners";
    }
    void pagesTurnUnderASwipe()
    {
        QFETCH(QString, kind);
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 780);
        ManualClock clock;
        LearnScreen* learn = kind == "learn" ? learnPage(app) : nullptr;
        Home* home = learn ? nullptr : homePage(app);
        PagedArea* pages = learn ? learn->tabPages() : home->carousel();
        if (home)
            home->carousel()->setClock(clock);
        const auto shown = [&] {
            return learn ? learn->tabs()->currentIndex() : home->carousel()->currentIndex();
        };
        QVERIFY(app.waitForRest());
        QCOMPARE(shown(), 0);
        Finger finger(&app.root());
        const QPoint middle = pages->mapTo(&app.root(), pages->rect().center());
        QVERIFY(app.root().rect().contains(middle));
        // Across the middle.
        const auto swipe = [&](int by, int pauseMs) {
            finger.drag(middle - QPoint(by / 2, 0), QPoint(by, 0), pauseMs);
            return QTest::qWaitFor([&] { return !pages->isMoving(); });
        };
        const auto whole = [&] {
            return pages->horizontalScrollBar()->value() ==
                   pages->currentPage() * pages->viewport()->width();
        };

        clock.advance(BannerCarousel::kSlideEveryMs - 1000);
        QVERIFY(swipe(-200, 0));
        QCOMPARE(shown(), 1);
        QVERIFY(whole());
        QVERIFY(swipe(60, 40));
        QCOMPARE(shown(), 1);
        QVERIFY(whole());
        QVERIFY(swipe(200, 0));
        QCOMPARE(shown(), 0);
        QVERIFY(swipe(200, 0));
        QCOMPARE(shown(), learn ? 0 : 2);
        QVERIFY(whole());

        if (learn) {
            QTabBar* tabs = learn->tabs();
            finger.tap(tabs->mapTo(&app.root(), tabs->tabRect(1).center()));
            QTRY_COMPARE(pages->currentPage(), 1);
            QVERIFY(whole());
            finger.tap(tabs->mapTo(&app.root(), tabs->tabRect(0).center()));
            QTRY_COMPARE(pages->currentPage(), 0);
            auto* list = qobject_cast<QAbstractScrollArea*>(pages->page(0));
            QVERIFY(list && list->verticalScrollBar()->maximum() > 200);
            finger.drag(middle, QPoint(0, -100), 40);
            QTRY_COMPARE(list->verticalScrollBar()->value(), 100);
            QCOMPARE(pages->horizontalScrollBar()->value(), 0);
            QCOMPARE(shown(), 0);
            return;
        }
        BannerCarousel* carousel = home->carousel();
        QVERIFY(carousel->isRunning());
        clock.advance(BannerCarousel::kSlideEveryMs - 1);
        QVERIFY(!carousel->isSliding());
        clock.advance(1);
        QVERIFY(carousel->isSliding());
        QTRY_COMPARE(shown(), 0);
        finger.tap(middle);
        QVERIFY(app.settle());
        QCOMPARE(app.navigator().top(), home);
        QCOMPARE(shown(), 0);
        QVERIFY(!carousel->isSliding());
    }

    // A window resized under a finger that holds the banners (a phone turned) puts them at rest
    // on a whole banner, and they slide on from there by themselves.
    void aResizeUnderTheFingerRestsOnABanner()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 780);
        ManualClock clock;
        Home* home = homePage(app);
        BannerCarousel* carousel = home->carousel();
        carousel->setClock(clock);
        QVERIFY(app.waitForRest());
        Finger finger(&app.root());
        const QPoint middle = carousel->mapTo(&app.root(), carousel->rect().center());
        finger.down(middle);
        for (int step = 1; step <= 6; ++step)
            finger.to(middle - QPoint(10 * step, 0));
        QTRY_VERIFY(!carousel->isRunning());
        app.root().resize(412, 900);
        finger.up(middle - QPoint(60, 0));
        QVERIFY(app.waitForRest());
        QVERIFY(QTest::qWaitFor([carousel] { return !carousel->isSliding(); }));
        QCOMPARE(carousel->horizontalScrollBar()->value(),
                 carousel->currentPage() * carousel->viewport()->width());
        QVERIFY(carousel->isRunning());
        const int resting = carousel->currentIndex();
        clock.advance(BannerCarousel::kSlideEveryMs);
        QVERIFY(carousel->isSliding());
        QTRY_VERIFY(carousel->currentIndex() != resting);
    }
};

QTEST_MAIN(TestPagedArea)
#include "tst_pagedarea.moc"
