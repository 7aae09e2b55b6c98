/*
 * Drives the desktop lecture pages end to end inside a TestApp. Each test builds a Desk, which
 * sizes the root window, scripts the back end's subject and live-lecture replies, pushes a
 * LayoutScreen, clicks the side menu's Learn entry and waits until LectureProveder holds three
 * subjects and one live lecture. Tests then click through the AllLectureScreen and
 * LectureVideoScreen that the frame shows as its content. They read shared provider state through
 * state<...>() and check layout, rows, playback speed, keyboard focus and window state. Player
 * defaults are set once in initTestCase, and tests that change them put the same map back with a
 * scope guard.
 */
#include "support/AccountTestHelpers.h"
#include "support/LectureEnd.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/Dashboard.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Lectures/VideoView.h"
#include "Session/Session.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {
// Builds a compact body shaped like the /video_lectures reply: a "data" array of `rows` objects
// with ids counting from 100 and titles counting from "Lecture 1". With the default rows = 3 the
// ids are 100, 101 and 102.
QByteArray recordedReply(const QString& video, int rows = 3)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i) {
        // The date key is spelled "lacture_date", the same key the live-lecture reply in Desk
        // uses, so keep the two replies in step.
        QJsonObject row{{"id", 100 + i},
                        {"title", QStringLiteral("Lecture %1").arg(i + 1)},
                        {"lacture_date", "2024-01-05"},
                        {"start_time", "15:30:00"}};
        // The second row has no video.
        if (i != 1)
            row.insert("videos", video);
        // Index 1 skipped the "videos" insert above, which is how the tests get a row without a
        // video; every other row shares the one address passed in.
        data.append(row);
    }
    // The array sits under "data"; with rows = 0 the reply holds an empty array.
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// Fixture holding one TestApp and the LayoutScreen it pushes; once constructed, the frame shows
// the lecture page with both lists loaded, and the accessors below read whichever page is the
// frame's content.
struct Desk {
    TestApp app;
    // Handed to the navigator by the push in the constructor; kept here only to reach the side
    // menu and the current content.
    LayoutScreen* frame = nullptr;

    // Defaults to 1366 by 768; a test passing only a width keeps the 768 height.
    explicit Desk(int width = 1366, int height = 768)
    {
        // Set before any page is built; the video-page tests rely on "MacOS" leaving the window
        // state alone, and the full-screen test switches it later.
        Session::deviceType = QStringLiteral("MacOS");
        app.root().resize(width, height);
        // The third subject has no section_name; firstVisitShowsTheSubjects expects its card to
        // read "null".
        app.backend().onJson("/get-subjects",
                             R"([{"id":1,"section_name":"Quantitative Aptitude"},)"
                             R"({"id":2,"section_name":"Reasoning Ability"},{"id":3}])");
        // One live lecture with a join url, used by the upcoming view and its Join button.
        app.backend().onJson(
            "/live_lectures",
            R"({"data":[{"id":31,"title":"Percentages live",)"
            R"("url":"https://live.zentrova.example/31","lacture_date":"2025-03-12",)"
            R"("start_time":"18:00:00"}]})");
        // Replies are scripted above before the Learn click loads the lists; the QTRY waits below
        // poll until both have reached the provider.
        frame = new LayoutScreen;
        app.navigator().push(frame);
        QTest::mouseClick(frame->menu()->entry(QStringLiteral("Learn")), Qt::LeftButton);
        QTRY_COMPARE(state<LectureProveder>().subjects.size(), 3);
        QTRY_COMPARE(state<LectureProveder>().liveLectures.size(), 1);
    }
    // Gives null when the content is another page, such as the video page, which the tests use to
    // check which page is shown.
    AllLectureScreen* list() const { return qobject_cast<AllLectureScreen*>(frame->content()); }
    LectureVideoScreen* video() const
    {
        return qobject_cast<LectureVideoScreen*>(frame->content());
    }
    // list() is used without a check here, so this needs the list page to be the content.
    QList<SubjectCard*> cards() const { return list()->findChildren<SubjectCard*>(); }
    // Row `i` of the page's list, scrolled into sight.
    static LectureRow* row(QWidget* page, int i)
    {
        // Uses the first LazyColumn under the page; the widget scrollToRow returns is cast without
        // a check, so the column must hold LectureRow rows.
        return static_cast<LectureRow*>(page->findChildren<LazyColumn*>().first()->scrollToRow(i));
    }
    QList<LectureRow*> rows(QWidget* page) const
    {
        QList<LectureRow*> out;
        // madeRows lists only the rows the column has built so far, not every item in it.
        for (QWidget* w : page->findChildren<LazyColumn*>().first()->madeRows())
            out << static_cast<LectureRow*>(w);
        return out;
    }
    // Opens the first subject and waits for its lectures.
    void openSubject(const QByteArray& reply)
    {
        // Scripted before the click because opening a card asks for /video_lectures.
        app.backend().onJson("/video_lectures", reply);
        QTest::mouseClick(cards().first(), Qt::LeftButton);
        // Waits on the provider's isLoading flag rather than on any widget.
        QTRY_VERIFY(!state<LectureProveder>().isLoading);
    }
};

// Every shown widget of `page` lies inside the window's width.
void verifyInsideWindow(QWidget* page)
{
    // A pushed page slides in from the right first.
    QTRY_VERIFY(Navigator::current().top()->pos().isNull());
    // Right edge of the window, in window coordinates.
    const int right = page->window()->width();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Hidden and zero-width widgets are skipped, so collapsed placeholders never fail the
        // check.
        if (!w->isVisibleTo(page->window()) || w->width() == 0)
            continue;
        // QRect::right() is left + width - 1, so a widget ending exactly at the edge passes: a
        // 100-wide widget at x = 1266 in a 1366 window has right() 1365, below 1367.
        const QRect box(w->mapTo(page->window(), QPoint(0, 0)), w->size());
        // The message names the widget by object name, or by class name when it has none.
        QVERIFY2(box.right() < right + 1,
                 qPrintable(QString("%1 ends at %2 of %3")
                                .arg(w->objectName().isEmpty() ? w->metaObject()->className()
                                                               : w->objectName())
                                .arg(box.right())
                                .arg(right)));
    }
}
} // namespace

// Slots run in declaration order after initTestCase; each test builds its own Desk.
class TestLecturePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Engine set up once for the whole run, before any test makes a player.
        VideoEngine::initialise();
        // The option map every test starts from; tests that add options restore exactly this map.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    // The Learn click lands on the subjects view: upcoming unchecked, back button hidden, a
    // 400-wide toggle bar and one card per subject.
    void firstVisitShowsTheSubjects()
    {
        Desk d;
        AllLectureScreen* page = d.list();
        QVERIFY(page);
        QVERIFY(page->recordedToggle()->isVisible());
        QVERIFY(!page->upcomingToggle()->isChecked());
        QCOMPARE(page->recordedToggle()->parentWidget()->width(), 400);
        QCOMPARE(d.cards().size(), 3);
        QCOMPARE(d.cards().at(0)->name(), QString("Quantitative Aptitude"));
        // The subject with no section_name shows the text "null".
        QCOMPARE(d.cards().at(2)->name(), QString("null"));
        QVERIFY(!page->backButton()->isVisible());
        verifyInsideWindow(d.frame);
    }

    // Rows pin the margin step between 850 and 851 (10, then 30) and the card-width rule from 900
    // up; only 1366 puts two cards on one line.
    void cardsAndMarginsFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("onePerLine");
        QTest::newRow("850") << 850 << 10 << true;
        QTest::newRow("851") << 851 << 30 << true;
        QTest::newRow("899") << 899 << 30 << true;
        QTest::newRow("900") << 900 << 30 << true;
        QTest::newRow("1366") << 1366 << 30 << false;
    }
    void cardsAndMarginsFollowTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(bool, onePerLine);
        Desk d(width);
        AllLectureScreen* page = d.list();
        // The margin is read as the toggle bar's x inside the page.
        QCOMPARE(page->recordedToggle()->parentWidget()->x(), margin);
        const QList<SubjectCard*> cards = d.cards();
        QCOMPARE(cards.at(0)->height(), AllLectureScreen::kCardHeight);
        auto top = [page](QWidget* card) { return card->mapTo(page, QPoint(0, 0)).y(); };
        // Width is width / 2.8 rounded: 900 gives 321.43, so 321, and 1366 gives 487.86, so 488.
        if (width >= 900)
            QCOMPARE(cards.at(0)->width(), qRound(width / 2.8));
        if (onePerLine) {
            // One card per line: the next card's top is a card height plus 15 lower.
            QCOMPARE(top(cards.at(1)) - top(cards.at(0)), AllLectureScreen::kCardHeight + 15);
        } else {
            // Two per line: the first two cards share a top.
            QCOMPARE(top(cards.at(1)), top(cards.at(0)));
        }
        verifyInsideWindow(d.frame);
    }

    void subjectsUpcomingAndRecordedViews()
    {
        Desk d;
        AllLectureScreen* page = d.list();
        auto& lectures = state<LectureProveder>();

        // Upcoming lists the live lectures as rows with a Join button.
        QTest::mouseClick(page->upcomingToggle(), Qt::LeftButton);
        QVERIFY(lectures.showUpcoming);
        QList<LectureRow*> live = d.rows(page);
        QCOMPARE(live.size(), 1);
        QCOMPARE(live.at(0)->title(), QString("Percentages live"));
        // The label joins the lecture's date with its 18:00:00 start time shown in 12-hour form as
        // 6:00 PM.
        QCOMPARE(live.at(0)->dateLabel()->text(), QString("Mar 12, 2025-6:00 PM"));
        QCOMPARE(live.at(0)->button()->text(), QString("Join"));
        // After Join with a scripted success, the test waits for the lecture's url to be the only
        // entry in the opened-links record.
        d.app.backend().onJson("/join_lecture", R"({"success":true})");
        QTest::mouseClick(live.at(0)->button(), Qt::LeftButton);
        QTRY_COMPARE(d.app.links().opened, QList<QUrl>{QUrl("https://live.zentrova.example/31")});

        // Without live lectures the view says so.
        lectures.liveLectures.clear();
        // Clearing the list alone changes nothing on screen; notifyListeners makes the page
        // rebuild and show its empty view.
        lectures.notifyListeners();
        QVERIFY(page->emptyView()->isVisible());

        // Recorded returns to the cards with both flags off; showRecorded only turns on once a
        // subject is opened.
        QTest::mouseClick(page->recordedToggle(), Qt::LeftButton);
        QVERIFY(!lectures.showUpcoming && !lectures.showRecorded);
        QCOMPARE(d.cards().size(), 3);

        // A subject shows its lectures under its name, with a progress circle meanwhile.
        d.app.backend().on("/video_lectures",
                           ScriptedReply::json(recordedReply("http://127.0.0.1/a.mp4")).after(150));
        QTest::mouseClick(d.cards().first(), Qt::LeftButton);
        QVERIFY(lectures.showRecorded);
        QVERIFY(page->showsProgress());
        // While the reply is pending, last() has no subject_id yet; afterwards it is "1", the
        // first card's id.
        QCOMPARE(d.app.backend().last("/video_lectures").field("subject_id"), QString());
        QTRY_VERIFY(!page->showsProgress());
        QCOMPARE(d.app.backend().last("/video_lectures").field("subject_id"), QString("1"));
        QCOMPARE(page->subjectHeading()->text(), QString("Quantitative Aptitude"));
        QVERIFY(page->backButton()->isVisible());
        // In a subject's lecture view the toggles are hidden and the back button shows.
        QVERIFY(!page->recordedToggle()->isVisible());
        QCOMPARE(d.rows(page).size(), 3);
        QCOMPARE(d.rows(page).at(0)->button()->text(), QString("Play"));

        // Back leaves the subject: showRecorded clears and the three cards return.
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QVERIFY(!lectures.showRecorded);
        QCOMPARE(d.cards().size(), 3);
    }

    // The dashboard's "View More" opens the lecture page in the view it was left in, as the side
    // menu does: after Play, back, other pages and Home, the same subject's lectures. Log Out takes
    // that subject's lectures away, so after the next sign-in it opens on the subjects instead of
    // the last student's subject over "No data found".
    void dashboardViewMoreOpensTheViewItWasLeftIn()
    {
        Desk d;
        // Dashboard replies are scripted before loading home details; /index carries one lecture
        // so the dashboard's lecture block has an entry.
        d.app.backend().onJson("/study-materials", "[]");
        d.app.backend().onJson("/index",
                               R"({"lectures":[{"id":31,"title":"Percentages live",)"
                               R"("lacture_date":"2025-03-12","start_time":"18:00:00"}]})");
        state<HomeScreenProvider>().loadHomeScreenDetails();
        QTRY_VERIFY(!state<HomeScreenProvider>().isLoading);
        // Open, Play, back, Notes, Home: this leaves the provider in the first subject's lecture
        // view before View More is tried.
        d.openSubject(recordedReply(d.app.serveSampleVideo()));
        QTest::mouseClick(d.rows(d.list()).at(0)->button(), Qt::LeftButton);
        QVERIFY(d.video());
        QTest::mouseClick(d.video()->backButton(), Qt::LeftButton);
        QVERIFY(d.list());
        QTest::mouseClick(d.frame->menu()->entry(QStringLiteral("Notes")), Qt::LeftButton);
        QTest::mouseClick(d.frame->menu()->entry(QStringLiteral("Home")), Qt::LeftButton);
        // A QVERIFY failing inside this lambda returns from the lambda only; the test is marked
        // failed but the caller's lines still run.
        const auto viewMore = [](LayoutScreen* frame) {
            auto* dashboard = qobject_cast<Dashboard*>(frame->content());
            QVERIFY(dashboard);
            QVERIFY(dashboard->lectureBlock()->isVisible());
            QTest::mouseClick(dashboard->lecturesMore(), Qt::LeftButton);
        };
        viewMore(d.frame);
        AllLectureScreen* page = d.list();
        QVERIFY(page);
        // settle lets pending replies and layout finish before the page is read.
        QVERIFY(d.app.settle());
        QCOMPARE(page->subjectHeading()->text(), QString("Quantitative Aptitude"));
        QVERIFY(page->subjectHeading()->isVisible());
        QVERIFY(!page->emptyView()->isVisible());
        QCOMPARE(d.rows(page).size(), 3);
        QCOMPARE(d.rows(page).at(0)->title(), QString("Lecture 1"));

        QTest::mouseClick(d.frame->menu()->entry(QStringLiteral("Home")), Qt::LeftButton);
        QTest::mouseClick(d.frame->menu()->entry(QStringLiteral("Log Out")), Qt::LeftButton);
        // The second account's login and notification replies are scripted before signing in; the
        // login gives a new token and user id 8.
        d.app.backend().onJson("/login", R"({"success":true,"api_token":"tok-8","user_data":[
            {"id":8,"first_name":"Ravi","email":"ravi@zentrova.example","mobile":"1234567890"}]})");
        d.app.backend().onJson("/notifications", "[]");
        auto* login = d.app.navigator().topAs<NewLoginScreen>();
        QVERIFY(login);
        AccountTest::signIn(login, QStringLiteral("ravi@zentrova.example"),
                            QStringLiteral("secret2"));
        // Sign-in pushes a new LayoutScreen, so from here `next` is used, not d.frame.
        QTRY_VERIFY(d.app.navigator().topAs<LayoutScreen>());
        auto* next = d.app.navigator().topAs<LayoutScreen>();
        QTRY_VERIFY(!state<HomeScreenProvider>().isLoading);
        viewMore(next);
        auto* subjects = qobject_cast<AllLectureScreen*>(next->content());
        QVERIFY(subjects);
        QVERIFY(d.app.settle());
        // After the new sign-in the page opens on the subjects, not on the old subject's heading.
        QVERIFY(!subjects->subjectHeading()->isVisible());
        QVERIFY(subjects->recordedToggle()->isVisible());
        QVERIFY(!subjects->upcomingToggle()->isChecked());
        QCOMPARE(subjects->findChildren<SubjectCard*>().size(), 3);
    }

    void aThousandLecturesMakeOnlyTheRowsInSight()
    {
        Desk d;
        // A thousand items: the column counts them all but builds fewer than 40 rows; scrolling to
        // index 999 builds the last one, "Lecture 1000" because titles count from 1.
        d.openSubject(recordedReply("http://127.0.0.1/a.mp4", 1000));
        AllLectureScreen* page = d.list();
        QCOMPARE(page->list()->count(), 1000);
        QVERIFY(page->list()->madeRows().size() < 40);
        QWidget* last = page->list()->scrollToRow(999);
        QCOMPARE(static_cast<LectureRow*>(last)->title(), QString("Lecture 1000"));
    }

    void playOpensTheVideoPageAtTheSpeedInForce()
    {
        Desk d;
        auto& lectures = state<LectureProveder>();
        const QString video = d.app.serveSampleVideo();
        d.openSubject(recordedReply(video));

        // A row without a video changes the title only.
        QTest::mouseClick(d.rows(d.list()).at(1)->button(), Qt::LeftButton);
        QCOMPARE(*lectures.videoTitle, QString("Lecture 2"));
        QVERIFY(d.list());
        QVERIFY(!lectures.hasPlayer());

        // The rate is set on the provider before Play, and the player made by Play is expected to
        // take it up.
        lectures.rate = 1.5;
        QTest::mouseClick(d.rows(d.list()).at(0)->button(), Qt::LeftButton);
        // Play sets videoScreenName to "play_video" and the provider's videoUrl to the row's
        // address.
        QCOMPARE(state<MenueProveder>().videoScreenName, QString("play_video"));
        QCOMPARE(*lectures.videoUrl, video);
        LectureVideoScreen* page = d.video();
        QVERIFY(page);
        QCOMPARE(page->titleLabel()->text(), QString("Lecture 1"));
        VideoPlayer& player = lectures.player();
        QTRY_VERIFY(player.isPlaying());
        QTRY_COMPARE(player.speed(), 1.5);
        // Duration above 11 seconds shows the served sample video has been read.
        QTRY_VERIFY(player.duration() > 11);
        // The video view is the window height over 1.4: 768 / 1.4 = 548.57, rounded to 549.
        QCOMPARE(page->videoView()->height(), qRound(768 / 1.4));
        // The three lectures of the subject stay listed under the video.
        QCOMPARE(page->list()->count(), 3);
        verifyInsideWindow(d.frame);
        // On "MacOS" the window keeps its state.
        QVERIFY(!(d.app.root().windowState() & Qt::WindowFullScreen));

        // The speed sheets: "Normal" is not in force any more, 1.5x is.
        QTest::mouseClick(page->videoView()->gearButton(), Qt::LeftButton);
        // The gear opens a first sheet; its speed line opens a second, separate sheet.
        auto* first = d.app.navigator().topAs<BottomSheet>();
        QVERIFY(first);
        auto* line = first->findChild<QPushButton*>("playbackSpeedLine");
        QCOMPARE(line->height(), SpeedSheets::kFirstSheetHeight);
        QTest::mouseClick(line, Qt::LeftButton);
        auto* list = d.app.navigator().topAs<BottomSheet>();
        QVERIFY(list != first);
        QList<SpeedRow*> speeds = list->findChildren<SpeedRow*>();
        // Nine speeds, of which only the 1.5 row is in force.
        QCOMPARE(speeds.size(), 9);
        for (SpeedRow* row : speeds)
            QCOMPARE(row->isInForce(), row->speed() == 1.5);
        QTest::mouseClick(speeds.at(7), Qt::LeftButton); // 2.0x
        // Choosing a speed closes both sheets, leaving the frame on top, and sets the provider's
        // rate.
        QCOMPARE(d.app.navigator().top(), static_cast<Page*>(d.frame));
        QCOMPARE(lectures.rate, 2.0);
        QTRY_COMPARE(player.speed(), 2.0);

        // Another row plays in the same player at the same speed; the chosen address stays.
        QTest::mouseClick(d.row(page, 2)->button(), Qt::LeftButton);
        QCOMPARE(page->titleLabel()->text(), QString("Lecture 3"));
        // Every row with a video carries the same served address, so videoUrl is unchanged.
        QCOMPARE(*lectures.videoUrl, video);
        QTRY_VERIFY(player.isPlaying());
        QCOMPARE(player.speed(), 2.0);
        // A row without a video changes the title, gives the player nothing to do, and the video
        // goes on.
        const quint64 requests = player.requestsTaken();
        QTest::mouseClick(d.row(page, 1)->button(), Qt::LeftButton);
        QCOMPARE(page->titleLabel()->text(), QString("Lecture 2"));
        QVERIFY(d.app.waitForRest());
        QCOMPARE(player.requestsTaken(), requests);
        QVERIFY(player.isPlaying());

        // Back stops the sound and shows the same subject's lectures.
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        // Back drops the media, not only pausing it, and returns to the same subject's lectures.
        QTRY_VERIFY(!player.hasMedia());
        AllLectureScreen* back = d.list();
        QVERIFY(back);
        QVERIFY(lectures.showRecorded && !lectures.showUpcoming);
        QCOMPARE(back->subjectHeading()->text(), QString("Quantitative Aptitude"));
        QCOMPARE(d.rows(back).size(), 3);

        // The side menu's "Learn" reloads the lists but keeps the view.
        QTest::mouseClick(d.frame->menu()->entry(QStringLiteral("Learn")), Qt::LeftButton);
        QVERIFY(lectures.showRecorded);
        QCOMPARE(d.list()->subjectHeading()->text(), QString("Quantitative Aptitude"));
    }

    // The engine pauses a lecture that has played to its end (at once when it has no sound to
    // play out); the next Play must not inherit that pause.
    void playStartsTheNextLectureAfterOneHasEnded()
    {
        // The added "aid": "no" leaves no sound track to play out; the guard restores the shared
        // defaults when the test returns, also after a failed check.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}, {"aid", "no"}});
        const auto restore = qScopeGuard([] {
            VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
        });
        Desk d;
        d.openSubject(recordedReply(d.app.serveSampleVideo()));
        QTest::mouseClick(d.rows(d.list()).at(0)->button(), Qt::LeftButton);
        LectureVideoScreen* page = d.video();
        VideoPlayer& player = state<LectureProveder>().player();
        QVERIFY(playToTheEnd(player));

        QTest::mouseClick(d.row(page, 2)->button(), Qt::LeftButton);
        QCOMPARE(page->titleLabel()->text(), QString("Lecture 3"));
        // Play on another row after the end must start playback again, not stay paused.
        QVERIFY(startsAndPlaysOn(player));
    }

    // Play on a row under the video plays that row's lecture, in place of the one playing or
    // ended: its title beside the back arrow, its address asked of the back end, the keyboard on
    // the video, where Space pauses it rather than pressing Play again. The page as it opened, or
    // scrolled so the row stands at the top or the foot of the window.
    void playOnARowPlaysThatRowsLecture_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<RowPlace>("place");
        QTest::addColumn<bool>("ended");
        // Six rows: each of three row places, once while playing and once after the end.
        for (bool ended : {false, true}) {
            const char* when = ended ? ", after the end" : ", playing";
            // The second row shows under the video of a tall window as the page opens.
            QTest::addRow("as opened%s", when) << QSize(1920, 1200) << RowPlace::AsOpened << ended;
            QTest::addRow("row at the top%s", when)
                << QSize(1366, 768) << RowPlace::AtTheTop << ended;
            QTest::addRow("row at the foot%s", when)
                << QSize(1366, 768) << RowPlace::AtTheFoot << ended;
        }
    }
    void playOnARowPlaysThatRowsLecture()
    {
        QFETCH(QSize, window);
        QFETCH(RowPlace, place);
        QFETCH(bool, ended);
        // Without a sound track the engine holds a lecture that has ended at once.
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}, {"aid", "no"}});
        const auto restore = qScopeGuard([] {
            VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
        });
        Desk d(window.width(), window.height());
        // Two videos served at distinct paths, so the requests for each can be told apart.
        const QString shortTwelve = d.app.serveSampleVideo(QStringLiteral("/media/short.mp4"));
        const QString longForty = d.app.serveSampleVideo(QStringLiteral("/media/long.mp4"));
        d.openSubject(twoVideosReply(shortTwelve, longForty, 8));
        // Waits for the page to come to rest before clicking, so the click meets settled widgets.
        QVERIFY(d.app.waitForRest());
        QVERIFY(clickAsShown(Desk::row(d.list(), 0)->button()));
        LectureVideoScreen* page = d.video();
        QVERIFY(page);
        QCOMPARE(page->titleLabel()->text(), QString("Short Twelve"));
        VideoPlayer& player = state<LectureProveder>().player();
        QTRY_VERIFY(player.isPlaying());
        if (ended)
            QVERIFY(playToTheEnd(player));
        QVERIFY(d.app.waitForRest());

        // Places row 1 as the data row asks: as opened, at the top or at the foot of the window.
        QVERIFY(scrollRowTo(page->list(), 1, place));
        QVERIFY(d.app.waitForRest());
        // Fetched after scrolling, since the column hands out the row widget it has built for that
        // index.
        auto* second = static_cast<LectureRow*>(page->list()->rowWidget(1));
        QVERIFY(second);
        QCOMPARE(second->title(), QString("Long Forty"));
        QVERIFY(clickAsShown(second->button()));

        QCOMPARE(page->titleLabel()->text(), QString("Long Forty"));
        QCOMPARE(*state<LectureProveder>().videoTitle, QString("Long Forty"));
        // Waits up to kEngineWaitMs for the back end to see a request for the long video.
        QVERIFY(d.app.backend().waitFor(QStringLiteral("/media/long.mp4"), 1, kEngineWaitMs));
        QVERIFY(startsAndPlaysOn(player));
        QCOMPARE(afterTheFirst(d.app.backend(), "/media/long.mp4", "/media/short.mp4"), 0);
        // The same row widget is still in place after playing, so the list was not rebuilt under
        // it.
        QCOMPARE(page->list()->rowWidget(1), static_cast<QWidget*>(second));
        QCOMPARE(second->title(), QString("Long Forty"));
        // The keyboard is on the video: Space pauses "Long Forty" where it is.
        QCOMPARE(QApplication::focusWidget(),
                 page->videoView()->findChild<QWidget*>(QStringLiteral("videoStage")));
        // Space goes to the window with the focus on videoStage; one more player request and a
        // pause past 1.5 seconds show it paused the video rather than pressing Play.
        const quint64 before = player.requestsTaken();
        QTest::keyClick(d.app.root().windowHandle(), Qt::Key_Space);
        QCOMPARE(player.requestsTaken(), before + 1);
        QTRY_VERIFY_WITH_TIMEOUT(player.isPaused(), kEngineWaitMs);
        QVERIFY(player.position() > 1.5);
    }

    // The keyboard stays where the student is working when Play or the back arrow changes the
    // page, instead of wrapping round to the top bar.
    void theKeyboardStaysInThePageThatPlayAndBackOpen()
    {
        Desk d;
        d.openSubject(recordedReply(d.app.serveSampleVideo()));
        QPushButton* play = d.rows(d.list()).at(0)->button();
        // TabFocusReason puts the focus on the button as keyboard navigation would; Space then
        // presses it.
        play->setFocus(Qt::TabFocusReason);
        QTest::keyClick(play, Qt::Key_Space);
        LectureVideoScreen* page = d.video();
        QVERIFY(page);
        QWidget* stage = page->videoView()->findChild<QWidget*>(QStringLiteral("videoStage"));
        QCOMPARE(QApplication::focusWidget(), stage);
        // The video's own keys work at once.
        VideoPlayer& player = state<LectureProveder>().player();
        QTRY_VERIFY(player.isPlaying());
        QTest::keyClick(stage, Qt::Key_Space);
        QTRY_VERIFY(player.isPaused());

        // Play on a row of the video page, pressed from the keyboard, takes it to the video.
        QPushButton* next = d.row(page, 2)->button();
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key_Space);
        // Play pressed from the keyboard on a row moves the focus to the video stage.
        QCOMPARE(QApplication::focusWidget(), stage);

        page->backButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page->backButton(), Qt::Key_Space);
        AllLectureScreen* list = d.list();
        QVERIFY(list);
        // After back, the focus is the list page itself or one of its children.
        QVERIFY(list->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == list);
    }

    void theVideoPageSwitchesAWindowsWindowToFullScreen()
    {
        Desk d;
        // Set after Desk, overriding the "MacOS" value the constructor sets.
        Session::deviceType = QStringLiteral("Windows");
        auto& lectures = state<LectureProveder>();
        // sendData and videoTypeData open the video page directly, without a list row.
        lectures.sendData(d.app.serveSampleVideo());
        state<MenueProveder>().videoTypeData(QStringLiteral("play_video"));
        QVERIFY(d.video());
        QTRY_VERIFY(d.app.root().windowState() & Qt::WindowFullScreen);
        // Puts the window back to its normal state before the test ends.
        d.app.root().setWindowState(Qt::WindowNoState);
    }

    void aPageChangePausesTheVideo()
    {
        Desk d;
        auto& lectures = state<LectureProveder>();
        lectures.sendData(d.app.serveSampleVideo());
        state<MenueProveder>().videoTypeData(QStringLiteral("play_video"));
        QTRY_VERIFY(lectures.player().isPlaying());
        QTest::mouseClick(d.frame->menu()->entry(QStringLiteral("Notes")), Qt::LeftButton);
        QTRY_VERIFY(lectures.player().isPaused());
        // The page change pauses without dropping the media, unlike the back button.
        QVERIFY(lectures.player().hasMedia());
    }
};

// Builds the application object and runs the private slots, initTestCase first.
QTEST_MAIN(TestLecturePages)
#include "tst_lecturepages.moc"
