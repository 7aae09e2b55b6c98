/*
 * Tests the Learn section on a phone look. LearnScreen has Upcoming and Recorded Lectures tabs
 * filled by loads on state<LectureProveder>(). A subject opens RecordedLecturesScreen, and Play on
 * a row opens LearnPlaylist, which plays through its own VideoPlayer. Phone sets the device, the
 * window size and scripted back-end replies before any page exists. Provider state and
 * Session::learnInitialTab carry over between pages, so the order of loads, pushes and pops in
 * each test matters. The engine runs with null video and audio outputs; tests that change the
 * player options restore them with a scope guard.
 */
#include "support/LectureEnd.h"
#include "support/TestApp.h"

#include "MyApp.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/LearnPlaylist.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Screens/RecordedLecturesScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {
// Three lectures with ids 100 to 102, titled "Lecture 1" to "Lecture 3". The middle one (i == 1)
// has no "videos" key, so its Play button has no address to open.
QByteArray recordedReply(const QString& video)
{
    QJsonArray data;
    for (int i = 0; i < 3; ++i) {
        QJsonObject row{{"id", 100 + i},
                        {"title", QStringLiteral("Lecture %1").arg(i + 1)},
                        {"lacture_date", "2024-01-05"},
                        {"start_time", "15:30:00"}};
        if (i != 1)
            row.insert("videos", video);
        data.append(row);
    }
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// Holds the TestApp for one test. The constructor registers the replies that openLearn's two loads
// will ask for.
struct Phone {
    TestApp app;

    explicit Phone(int width = 412, int height = 800)
    {
        Session::deviceType = QStringLiteral("Android");
        app.root().resize(width, height);
        // The second subject has only an id, so its card later shows "null" as its name.
        app.backend().onJson("/get-subjects", R"([{"id":1,"section_name":"Quantitative Aptitude"},)"
                                              R"({"id":2}])");
        app.backend().onJson("/live_lectures",
                             R"({"data":[{"id":31,"title":"Percentages live",)"
                             R"("lacture_date":"2024-01-05","start_time":"15:30:00"}]})");
    }
    // As the home page's Learn tile does: both loads, and the page at once.
    LearnScreen* openLearn()
    {
        auto& lectures = state<LectureProveder>();
        lectures.loadLiveLecturesData();
        lectures.loadSubjectData();
        auto* page = new LearnScreen;
        app.navigator().push(page);
        return page;
    }
    // Casts every row the LazyColumn has built so far to LectureRow. Rows not yet built are not
    // included.
    static QList<LectureRow*> rows(LazyColumn* list)
    {
        QList<LectureRow*> out;
        for (QWidget* w : list->madeRows())
            out << static_cast<LectureRow*>(w);
        return out;
    }
};

// Waits until the top page's slide-in ends at position (0,0), then checks the right edge of every
// visible descendant against the window's width. Hidden and zero-width widgets are skipped, and
// only horizontal overflow is checked.
void verifyInsideWindow(QWidget* page)
{
    // A pushed page slides in from the right first.
    QTRY_VERIFY(Navigator::current().top()->pos().isNull());
    const int right = page->window()->width();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page->window()) || w->width() == 0)
            continue;
        const QRect box(w->mapTo(page->window(), QPoint(0, 0)), w->size());
        QVERIFY2(box.right() < right + 1,
                 qPrintable(w->objectName() + " " + w->metaObject()->className()));
    }
}
} // namespace

class TestLearnPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all tests. The null outputs let playback run without a screen or sound
        // device.
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    void learnPageTabsFillAsRepliesArrive_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("360") << 360;
        QTest::newRow("412") << 412;
        // 601 is just past 600, where the tab pages gain side margins.
        QTest::newRow("601") << 601;
    }
    void learnPageTabsFillAsRepliesArrive()
    {
        QFETCH(int, width);
        Phone p(width);
        LearnScreen* page = p.openLearn();
        QCOMPARE(page->tabs()->currentIndex(), 0);
        QCOMPARE(page->tabs()->tabText(0), QString("Upcoming"));
        QCOMPARE(page->tabs()->tabText(1), QString("Recorded Lectures"));
        QCOMPARE(page->appBar()->title(), QString("Learn"));
        // The empty view shows until the live-lecture reply makes the one row.
        QVERIFY(page->upcomingEmpty()->isVisible());
        QTRY_COMPARE(p.rows(page->upcomingList()).size(), 1);
        QVERIFY(!page->upcomingEmpty()->isVisible());
        LectureRow* live = p.rows(page->upcomingList()).at(0);
        // "2024-01-05" and "15:30:00" together are shown as "Jan 5, 2024-3:30 PM".
        QCOMPARE(live->dateLabel()->text(), QString("Jan 5, 2024-3:30 PM"));
        QCOMPARE(live->button()->text(), QString("Join"));
        verifyInsideWindow(page);
        // Wider than 600 the tab pages keep margins of 50.
        const int margin = width > 600 ? 50 : 0;
        QCOMPARE(live->mapTo(page, QPoint(0, 0)).x(), margin);

        page->tabs()->setCurrentIndex(1);
        QTRY_COMPARE(page->subjectList()->count(), 2);
        auto* second = static_cast<SubjectCard*>(page->subjectList()->rowWidget(1));
        QCOMPARE(second->name(), QString("null"));
        // The card's height is its width divided by 4.4, rounded; for example, 396 pixels wide
        // gives 90.
        QCOMPARE(second->height(), qRound(second->width() / 4.4));
        verifyInsideWindow(page);
    }

    void aSubjectOpensItsLecturesAndLaterLearnPagesOpenOnThem()
    {
        Phone p;
        LearnScreen* learn = p.openLearn();
        learn->tabs()->setCurrentIndex(1);
        QTRY_COMPARE(learn->subjectList()->count(), 2);
        // The 150 ms delay keeps the load running long enough to see progress on both pages.
        p.app.backend().on("/video_lectures",
                           ScriptedReply::json(recordedReply(p.app.serveSampleVideo())).after(150));
        QTest::mouseClick(learn->subjectList()->rowWidget(0), Qt::LeftButton);
        // The click records tab 1 in the Session at once. A later LearnScreen opens on that tab,
        // as the reopen at the end checks.
        QCOMPARE(Session::learnInitialTab, 1);
        auto* recorded = p.app.navigator().topAs<RecordedLecturesScreen>();
        QVERIFY(recorded);
        QCOMPARE(recorded->appBar()->title(), QString("Recorded Lectures"));
        QVERIFY(recorded->showsProgress());
        // The Learn page beneath also shows progress while the recorded load runs.
        QVERIFY(learn->showsProgress());
        QTRY_VERIFY(!recorded->showsProgress());
        QCOMPARE(p.rows(recorded->list()).size(), 3);
        verifyInsideWindow(recorded);

        // A lecture without a video: "Play" does nothing.
        QTest::mouseClick(p.rows(recorded->list()).at(1)->button(), Qt::LeftButton);
        QCOMPARE(p.app.navigator().top(), static_cast<Page*>(recorded));

        // The first pop returns to Learn, still on tab 1. The second removes Learn, so the next
        // openLearn builds a fresh page.
        p.app.navigator().maybePop();
        QCOMPARE(p.app.navigator().top(), static_cast<Page*>(learn));
        QCOMPARE(learn->tabs()->currentIndex(), 1);
        p.app.navigator().maybePop();
        LearnScreen* again = p.openLearn();
        QCOMPARE(again->tabs()->currentIndex(), 1);
    }

    void thePlaylistPlaysInItsOwnPlayerAtNormalSpeed()
    {
        Phone p;
        const QString video = p.app.serveSampleVideo();
        p.app.backend().onJson("/video_lectures", recordedReply(video));
        // Loading through the provider before building the screen means its rows exist as soon as
        // it is pushed.
        auto& lectures = state<LectureProveder>();
        lectures.loadRecordedVideo(1);
        QTRY_COMPARE(lectures.recordedLectures.size(), 3);
        auto* recorded = new RecordedLecturesScreen;
        p.app.navigator().push(recorded);
        // Captures console output, so the "video url" line logged by the click can be checked.
        ConsoleCapture console;
        QTest::mouseClick(p.rows(recorded->list()).at(0)->button(), Qt::LeftButton);
        auto* page = p.app.navigator().topAs<LearnPlaylist>();
        QVERIFY(page);
        QVERIFY(console.lines().contains("video url " + video));
        QCOMPARE(page->appBar()->title(), QString("Lecture 1"));
        VideoPlayer& player = page->player();
        // The playlist's player must be its own, not the provider's player when the provider has
        // one.
        QVERIFY(&player != (lectures.hasPlayer() ? &lectures.player() : nullptr));
        QTRY_VERIFY(player.isPlaying());
        // Waits until the engine reports a duration above 11, which shows the file has loaded.
        QTRY_VERIFY(player.duration() > 11);
        QCOMPARE(page->videoView()->height(), 400);
        QCOMPARE(page->videoView()->style(), VideoView::Style::Touch);
        verifyInsideWindow(page);

        // 2.0x from the touch sheets, then another lecture: normal speed again.
        QTest::mouseClick(page->videoView()->gearButton(), Qt::LeftButton);
        // The gear opens a sheet; its "playbackSpeedLine" entry then opens the speed list as a
        // BottomSheet.
        QTest::mouseClick(p.app.navigator().top()->findChild<QPushButton*>("playbackSpeedLine"),
                          Qt::LeftButton);
        auto* sheet = p.app.navigator().topAs<BottomSheet>();
        // The touch list grows as tall as its nine rows.
        QTRY_COMPARE(sheet->panel()->height(), 9 * SpeedRow::kHeight + 16);
        // The eighth of the nine rows is the one that sets 2.0.
        QTest::mouseClick(sheet->findChildren<SpeedRow*>().at(7), Qt::LeftButton);
        QCOMPARE(page->rate(), 2.0);
        QTRY_COMPARE(player.speed(), 2.0);
        // Switching lectures resets the rate to 1.0 on both the page and the player.
        QTest::mouseClick(p.rows(page->list()).at(2)->button(), Qt::LeftButton);
        QCOMPARE(page->appBar()->title(), QString("Lecture 3"));
        QCOMPARE(page->rate(), 1.0);
        QTRY_COMPARE(player.speed(), 1.0);
        QTRY_VERIFY(player.isPlaying());
        // A card without a video changes nothing.
        QTest::mouseClick(p.rows(page->list()).at(1)->button(), Qt::LeftButton);
        QCOMPARE(page->appBar()->title(), QString("Lecture 3"));

        // The back arrow stops the sound before the page goes.
        QPointer<LearnPlaylist> gone(page);
        QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
        QCOMPARE(p.app.navigator().top(), static_cast<Page*>(recorded));
        QTRY_VERIFY(!gone);
    }

    // The engine pauses a lecture that has played to its end (at once when it has no sound to
    // play out); the next Play must not inherit that pause.
    void playStartsTheNextLectureAfterOneHasEnded()
    {
        // "aid" set to "no" drops the sound track. The guard puts the defaults back even when a
        // QVERIFY returns early.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}, {"aid", "no"}});
        const auto restore = qScopeGuard([] {
            VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
        });
        Phone p;
        const QString video = p.app.serveSampleVideo();
        p.app.backend().onJson("/video_lectures", recordedReply(video));
        state<LectureProveder>().loadRecordedVideo(1);
        QTRY_COMPARE(state<LectureProveder>().recordedLectures.size(), 3);
        auto* page = new LearnPlaylist(video, QStringLiteral("Lecture 1"));
        p.app.navigator().push(page);
        VideoPlayer& player = page->player();
        QVERIFY(playToTheEnd(player));

        QTest::mouseClick(p.rows(page->list()).at(2)->button(), Qt::LeftButton);
        QCOMPARE(page->appBar()->title(), QString("Lecture 3"));
        // Lecture 3 must start and keep playing on the same player that Lecture 1 had ended on.
        QVERIFY(startsAndPlaysOn(player));
    }

    // Play on a card under the video plays that card's lecture, in place of the one playing or
    // ended: its title in the app bar, its address asked of the back end, the keyboard on the
    // video, where Space does not press Play again (the touch style has no keys). The page as it
    // opened, or scrolled so the card stands at the top of the screen.
    void playOnACardPlaysThatCardsLecture_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<RowPlace>("place");
        QTest::addColumn<bool>("ended");
        // Six rows: three card placements, each while the first lecture is playing and after it
        // has ended.
        for (bool ended : {false, true}) {
            const char* when = ended ? ", after the end" : ", playing";
            // The second card shows under the video as the page opens.
            QTest::addRow("as opened%s", when) << QSize(412, 900) << RowPlace::AsOpened << ended;
            QTest::addRow("card at the top, 412%s", when)
                << QSize(412, 900) << RowPlace::AtTheTop << ended;
            QTest::addRow("card at the top, 360%s", when)
                << QSize(360, 780) << RowPlace::AtTheTop << ended;
        }
    }
    void playOnACardPlaysThatCardsLecture()
    {
        QFETCH(QSize, window);
        QFETCH(RowPlace, place);
        QFETCH(bool, ended);
        // Without a sound track the engine holds a lecture that has ended at once.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}, {"aid", "no"}});
        const auto restore = qScopeGuard([] {
            VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
        });
        Phone p(window.width(), window.height());
        // Two files served at different paths, so requests for each can be told apart.
        const QString shortTwelve = p.app.serveSampleVideo(QStringLiteral("/media/short.mp4"));
        const QString longForty = p.app.serveSampleVideo(QStringLiteral("/media/long.mp4"));
        p.app.backend().onJson("/video_lectures", twoVideosReply(shortTwelve, longForty, 20));
        state<LectureProveder>().loadRecordedVideo(1);
        // With this reply the provider must end up holding 22 lectures.
        QTRY_COMPARE(state<LectureProveder>().recordedLectures.size(), 22);
        auto* recorded = new RecordedLecturesScreen;
        p.app.navigator().push(recorded);
        QVERIFY(p.app.waitForRest());
        // Row 0 is scrolled into view first, so the click lands where the button is actually
        // shown.
        QVERIFY(clickAsShown(static_cast<LectureRow*>(recorded->list()->scrollToRow(0))->button()));
        auto* page = p.app.navigator().topAs<LearnPlaylist>();
        QVERIFY(page);
        QCOMPARE(page->appBar()->title(), QString("Short Twelve"));
        VideoPlayer& player = page->player();
        QTRY_VERIFY(player.isPlaying());
        if (ended)
            QVERIFY(playToTheEnd(player));
        QVERIFY(p.app.waitForRest());

        QVERIFY(scrollRowTo(page->list(), 1, place));
        QVERIFY(p.app.waitForRest());
        auto* second = static_cast<LectureRow*>(page->list()->rowWidget(1));
        QVERIFY(second);
        QCOMPARE(second->title(), QString("Long Forty"));
        QVERIFY(clickAsShown(second->button()));

        QCOMPARE(page->appBar()->title(), QString("Long Forty"));
        QCOMPARE(page->videoTitle(), QString("Long Forty"));
        // The back end must see the long file requested within kEngineWaitMs.
        QVERIFY(p.app.backend().waitFor(QStringLiteral("/media/long.mp4"), 1, kEngineWaitMs));
        QVERIFY(startsAndPlaysOn(player));
        // afterTheFirst must give 0 for the short file counted against the long one, so the ended
        // lecture is not fetched again.
        QCOMPARE(afterTheFirst(p.app.backend(), "/media/long.mp4", "/media/short.mp4"), 0);
        // The same widget still sits at row 1, so playing the card did not rebuild the list.
        QCOMPARE(page->list()->rowWidget(1), static_cast<QWidget*>(second));
        QCOMPARE(second->title(), QString("Long Forty"));
        // The keyboard is on the video: Space leaves "Long Forty" playing where it is.
        QCOMPARE(QApplication::focusWidget(),
                 page->videoView()->findChild<QWidget*>(QStringLiteral("videoStage")));
        // requestsTaken is read before and after Space; an unchanged count means the key pressed
        // nothing.
        const quint64 before = player.requestsTaken();
        QTest::keyClick(p.app.root().windowHandle(), Qt::Key_Space);
        QCOMPARE(player.requestsTaken(), before);
        QVERIFY(player.isPlaying());
    }

    void withoutAnAddressThePlaylistWaitsForACard()
    {
        Phone p;
        const QString video = p.app.serveSampleVideo();
        p.app.backend().onJson("/video_lectures", recordedReply(video));
        state<LectureProveder>().loadRecordedVideo(1);
        QTRY_COMPARE(state<LectureProveder>().recordedLectures.size(), 3);
        auto* recorded = new RecordedLecturesScreen;
        p.app.navigator().push(recorded);
        // With no address, the player stays NotStarted until a card's Play gives it one.
        auto* page = new LearnPlaylist(std::nullopt, QStringLiteral("Untitled"));
        p.app.navigator().push(page);
        QCOMPARE(page->appBar()->title(), QString("Untitled"));
        QVERIFY(p.app.waitForRest()); // a page that plays at once has started by now
        QCOMPARE(page->player().status(), VideoPlayer::Status::NotStarted);
        QTest::mouseClick(p.rows(page->list()).at(0)->button(), Qt::LeftButton);
        QTRY_VERIFY(page->player().isPlaying());
        // The phone's back key closes the page once and stops the player first.
        p.app.navigator().backKey();
        QCOMPARE(p.app.navigator().top(), static_cast<Page*>(recorded));
        // Only one page is closed, which leaves the recorded list alone at depth 1.
        QCOMPARE(p.app.navigator().depth(), 1);
    }
};

QTEST_MAIN(TestLearnPages)
#include "tst_learnpages.moc"
