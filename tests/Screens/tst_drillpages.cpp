/*
 * Tests the two timed drills, speed math and vocabulary, and the score page shown after them.
 * openDrill sets the device look and window size, scripts every backend route a drill uses, and
 * points the drill's state object at a ManualClock so its timers move only when the test advances
 * them. It then starts loading and waits until the first question is open; in the desktop look the
 * page sits inside a LayoutScreen frame and is taken from the frame's content. The tests check
 * layout (nothing clipped or overlapping, sizes as fractions of the window width), tile colours
 * after right, wrong and timed-out answers, which score posts are sent, the exit dialog, and the
 * full-screen, margin and leaving rules of the score page.
 */
#include "support/Clipping.h"
#include "support/ManualClock.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Dashboard.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "MyApp.h"
#include "Provider/MenueProveder.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"
#include "Screens/Drills/DrillParts.h"
#include "Screens/Home.h"
#include "Screens/SpeedMathTestScreen.h"
#include "Screens/VocabularyScoreScreen.h"
#include "Screens/VocabularyTestScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/PercentIndicator.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Drills;

namespace {

// Builds the reply for the two score routes from the given counts. For example, scoreReply(2, 0)
// gives {"status":"success","score":[{"attempted_questions":2,"correct_answers":0}]}.
QByteArray scoreReply(int attempted, int correct)
{
    return QStringLiteral(R"({"status":"success","score":[{"attempted_questions":%1,)"
                          R"("correct_answers":%2}]})")
        .arg(attempted)
        .arg(correct)
        .toUtf8();
}

// Opens a drill the way the home pages do, in the look of `deviceType`, and returns its page
// once the first question is open. The desktop look shows it inside a frame.
template <class Page>
Page* openDrill(TestApp& app, ManualClock& clock, const QString& deviceType, QSize window = {},
                int count = 2, int attempted = 0)
{
    // The device type decides the look through Session::isDesktopLook. The tests expect a
    // LayoutScreen frame for "MacOS" and none for "Android".
    Session::deviceType = deviceType;
    Session::studentId = 1;
    // The default QSize{} is invalid, so without a window argument the root keeps the size TestApp
    // gave it.
    if (window.isValid())
        app.root().resize(window);
    if (Session::isDesktopLook())
        app.navigator().push(new LayoutScreen);
    app.backend().onJson("/speed-math", testData("speed-math.json"));
    app.backend().onJson("/vocabulary-questions", testData("vocabulary-questions.json"));
    app.backend().onJson("/save-speedmath-score", R"({"success":true})");
    app.backend().onJson("/save-vocabulary-score", R"({"success":true})");
    // attempted is the number of questions already answered in the run. With count 6 and attempted
    // 2, nothingIsCutOff expects the progress row to start as {1,1,0,0,0,0}.
    app.backend().onJson("/speedmath-score", scoreReply(attempted, 0));
    app.backend().onJson("/vocabulary-score", scoreReply(attempted, 0));
    DrillTestProvider* drill = nullptr;
    // if constexpr chooses the provider at compile time. Both are DrillTestProviders, so the wait
    // below can use a single pointer.
    if constexpr (std::is_same_v<Page, SpeedMathTestScreen>) {
        auto& d = state<SpeedMathTestProvider>();
        // The clock is set before loading so that the first question's timer already runs on the
        // manual clock.
        d.setClock(clock);
        d.loadSpeedmathScore(count);
        drill = &d;
    } else {
        auto& d = state<VocabularyTestProvider>();
        d.setClock(clock);
        d.loadVocabularyScore(count);
        drill = &d;
    }
    // Two round trips, the first of a fresh client: give a loaded machine time.
    if (!QTest::qWaitFor([&] { return drill->isQuestionOpen(); }, 15000))
        return nullptr;
    Page* page = nullptr;
    // In the desktop look the page is the frame's content, and a content of another type gives
    // null. Otherwise the page is the top of the navigator.
    if (auto* frame = app.navigator().topAs<LayoutScreen>())
        page = qobject_cast<Page*>(frame->content());
    else
        page = app.navigator().topAs<Page>();
    if (!app.waitForRest())
        QTest::qFail("the page did not come to rest", __FILE__, __LINE__);
    return page;
}

QStringList tileTexts(const DrillQuestionPage* page)
{
    QStringList texts;
    for (const OptionTile* t : page->tiles())
        texts << t->text();
    return texts;
}

// Tiles are matched to options by position in the drill's options list, not by the text shown.
// This matters when the letters shown differ from the record's word, as in
// vocabularyLettersByLook. An option not in the list gives null.
OptionTile* tileFor(const DrillQuestionPage* page, const QString& option)
{
    const int i = int(page->drill().options.indexOf(option));
    return i < 0 ? nullptr : page->tiles().value(i);
}

// Each look is made of fill, text colour, border width and border colour. kPlain is the default
// look of an untouched tile.
const TileLook kPlain{};
// This is the right answer's tile after a wrong pick: white fill, the usual text colour and a 2 px
// green border.
const TileLook kRightOutline{Qt::white, tileText, 2.0, doneGreen};
// This is a wrong pick: red fill, white text and a thin grey border.
const TileLook kPickedWrong{wrongRed, Qt::white, 0.1, tileBorderGrey};
// This is a right pick: green fill, white text and a 2 px green border.
const TileLook kPickedRight{doneGreen, Qt::white, 2.0, doneGreen};

// Turns every tile's look into text, so a failing QCOMPARE prints readable colours instead of
// opaque values.
QString looks(const DrillQuestionPage* page)
{
    QStringList out;
    for (const OptionTile* t : page->tiles()) {
        const TileLook& l = t->look();
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(l.fill.name(QColor::HexArgb), l.text.name(QColor::HexArgb))
                   .arg(l.borderWidth)
                   .arg(l.border.name(QColor::HexArgb));
    }
    return out.join(" | ");
}

// Uses the same format as looks, so one expected look can be repeated four times and compared with
// a whole row of tiles.
QString look(const TileLook& l)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(l.fill.name(QColor::HexArgb), l.text.name(QColor::HexArgb))
        .arg(l.borderWidth)
        .arg(l.border.name(QColor::HexArgb));
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Whether `w` lies wholly inside `page`.
bool inside(QWidget* page, QWidget* w)
{
    // The top-left corner is mapped through every parent into the page's coordinates, so widgets
    // nested deep inside the page are measured correctly.
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    return page->rect().contains(r);
}

// Whether a label is tall enough for its text at its width.
bool fitsItsText(QLabel* l)
{
    // A label that wraps needs heightForWidth at its current width; any other label needs the
    // height of its minimum size hint.
    const int needed =
        l->hasHeightForWidth() ? l->heightForWidth(l->width()) : l->minimumSizeHint().height();
    return l->height() >= needed;
}

QString dialogTitle(ConfirmDialog* d)
{
    return d->findChild<QLabel*>("dialogTitle")->text();
}

} // namespace

class TestDrillPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A run that sign-out emptied, then a fresh one that has not begun: the progress row and the
    // dots compare an emptied list with one that never held anything.
    void anEmptiedRunGivesWayToANewOne()
    {
        // A list that has been emptied and one that never held anything are both empty, but they
        // were reached in different ways. The loop feeds non-empty, emptied, never filled, then
        // emptied again.
        QList<int> emptied{1, 0};
        emptied.clear();
        ProgressSegments segments;
        DotStrip dots;
        for (const QList<int>& statuses : {QList<int>{1, 0}, emptied, QList<int>(), emptied}) {
            segments.setStatuses(statuses);
            dots.setStatuses(statuses);
            // QList equality treats both kinds of empty list as equal, so every step must read
            // back exactly what was set.
            QCOMPARE(segments.statuses(), statuses);
        }
    }

    void nothingIsCutOff_data()
    {
        QTest::addColumn<bool>("vocabulary");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QSize>("window");
        // Each tile is expected to be the window width divided by tileShare, truncated to an int.
        // For example, 1366 / 3.3 gives 413, and 360 / 2.3 gives 156.
        QTest::addColumn<double>("tileShare");
        for (bool vocabulary : {false, true}) {
            const char* name = vocabulary ? "vocabulary" : "speed math";
            QTest::addRow("%s, desktop 1366x768", name)
                << vocabulary << "MacOS" << QSize(1366, 768) << 3.3;
            QTest::addRow("%s, phone 360x640", name)
                << vocabulary << "Android" << QSize(360, 640) << 2.3;
            QTest::addRow("%s, phone 412x915", name)
                << vocabulary << "Android" << QSize(412, 915) << 2.3;
        }
    }

    void nothingIsCutOff()
    {
        QFETCH(bool, vocabulary);
        QFETCH(QString, deviceType);
        QFETCH(QSize, window);
        QFETCH(double, tileShare);
        TestApp app;
        ManualClock clock;
        // Casting to the common base gives both branches of the conditional one type.
        DrillQuestionPage* page =
            vocabulary ? static_cast<DrillQuestionPage*>(
                             openDrill<VocabularyTestScreen>(app, clock, deviceType, window, 6, 2))
                       : openDrill<SpeedMathTestScreen>(app, clock, deviceType, window, 6, 2);
        QVERIFY(page);
        QVERIFY(!page->isBusyShown());
        QCOMPARE(page->tiles().size(), 4);
        QWidgetList parts{page->prompt(), page->timer(), page->progressRow(), page->dotStrip()};
        for (OptionTile* t : page->tiles()) {
            parts << t;
            QCOMPARE(t->height(), OptionTile::kHeight);
            QCOMPARE(t->width(), int(window.width() / tileShare));
        }
        for (QWidget* w : parts) {
            QVERIFY2(w->isVisible(), w->metaObject()->className());
            QVERIFY2(inside(page, w), w->metaObject()->className());
        }
        // Every pair of tiles is checked once, so no two tiles overlap.
        for (int i = 0; i < page->tiles().size(); ++i) {
            for (int j = i + 1; j < page->tiles().size(); ++j)
                QVERIFY(!page->tiles()[i]->geometry().intersects(page->tiles()[j]->geometry()));
        }
        QVERIFY(fitsItsText(page->prompt()));
        // All six dots in sight, none behind a scroll.
        QVERIFY(page->dotStrip()->dots()->width() <= page->dotStrip()->width());
        QCOMPARE(page->progressRow()->statuses(), (QList<int>{1, 1, 0, 0, 0, 0}));
        // Only the desktop look has no app bar.
        QCOMPARE(page->appBar() == nullptr, deviceType == "MacOS");
    }

    void tilesShowTheAnswer()
    {
        TestApp app;
        ManualClock clock;
        auto* page = openDrill<SpeedMathTestScreen>(app, clock, "Android", {412, 915});
        QVERIFY(page);
        QCOMPARE(page->prompt()->text(), QString("48 + 37 = "));
        QCOMPARE(tileTexts(page), QStringList({"75", "85", "95", "84"}));
        QCOMPARE(looks(page), QStringList(4, look(kPlain)).join(" | "));
        // The speed-math question starts at 90 seconds. After 100 ms it shows 89, so the remaining
        // time is shown rounded down: 89.9 becomes 89.
        QCOMPARE(page->timer()->centerText(), QString("90"));
        clock.advance(100);
        QCOMPARE(page->timer()->centerText(), QString("89"));

        // Wrong: the picked tile red, the right one outlined, the segment and dot done.
        click(tileFor(page, "95"));
        QCOMPARE(look(tileFor(page, "95")->look()), look(kPickedWrong));
        QCOMPARE(look(tileFor(page, "85")->look()), look(kRightOutline));
        QCOMPARE(look(tileFor(page, "75")->look()), look(kPlain));
        // In this two-question run, the first entry becomes 2 after the wrong answer. Below, the
        // second becomes 1 after a right one.
        QCOMPARE(page->progressRow()->statuses(), (QList<int>{2, 0}));
        QVERIFY(app.backend().waitFor("/save-speedmath-score"));
        // The timer stays where the answer stopped it; a second tap posts nothing.
        click(tileFor(page, "85"));
        clock.advance(2000);
        // Two more seconds on the clock leave the timer at 89. The tap on 85 just before it made
        // no second post, which the count further down confirms.
        QCOMPARE(page->timer()->centerText(), QString("89"));

        // While the next question loads the answered one stays, plain, and taps do nothing.
        app.backend().on("/speed-math",
                         ScriptedReply::json(testData("speed-math.json")).after(300));
        // Advancing the clock 1000 ms moves the drill on. Until the delayed reply arrives, the
        // tiles are plain and taps are ignored.
        clock.advance(1000);
        QCOMPARE(looks(page), QStringList(4, look(kPlain)).join(" | "));
        click(tileFor(page, "85"));
        QTRY_VERIFY(page->drill().isQuestionOpen());
        // There is still only one score post, and the new question's timer starts again from 90.
        QCOMPARE(app.backend().count("/save-speedmath-score"), 1);
        QCOMPARE(page->timer()->centerText(), QString("90"));

        // Right: the picked tile green and outlined.
        click(tileFor(page, "85"));
        QCOMPARE(look(tileFor(page, "85")->look()), look(kPickedRight));
        QCOMPARE(look(tileFor(page, "84")->look()), look(kPlain));
        QCOMPARE(page->progressRow()->statuses(), (QList<int>{2, 1}));
        QVERIFY(app.backend().waitFor("/save-speedmath-score", 2));
        QCOMPARE(app.backend().count("/save-speedmath-score"), 2);
    }

    void aTimedOutQuestionMarksNothing()
    {
        TestApp app;
        ManualClock clock;
        auto* page = openDrill<VocabularyTestScreen>(app, clock, "Android", {360, 640});
        QVERIFY(page);
        // A vocabulary question has 20 seconds, and 100 ms later the timer shows 19.
        QCOMPARE(page->timer()->centerText(), QString("20"));
        clock.advance(100);
        QCOMPARE(page->timer()->centerText(), QString("19"));
        // Twenty more seconds run past the limit. The question closes, the timer shows 0, and no
        // tile or status is marked.
        clock.advance(20000);
        QVERIFY(!page->drill().isQuestionOpen());
        QCOMPARE(page->timer()->centerText(), QString("0"));
        QCOMPARE(looks(page), QStringList(4, look(kPlain)).join(" | "));
        QCOMPARE(page->progressRow()->statuses(), (QList<int>{0, 0}));
        click(page->tiles().first());
        QVERIFY(app.backend().waitFor("/save-vocabulary-score"));
        QVERIFY(app.settle());
        // After everything settles exactly one vocabulary score post has been made, so the tap on
        // a closed question added none.
        QCOMPARE(app.backend().count("/save-vocabulary-score"), 1);
    }

    void vocabularyLettersByLook_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("phone") << "Android"
                               << "Well meaning and kindly"
                               << QStringList{"Benevolent", "Indolent", "Insolent", "Malevolent"};
        // In the desktop look the prompt is upper case, and the tile letters are expected in mixed
        // case. The list is sorted case-sensitively, so capitals come first: "INDOLENT",
        // "Malevolent", "benevolent", "insolent".
        QTest::newRow("desktop") << "MacOS"
                                 << "WELL MEANING AND KINDLY"
                                 << QStringList{"INDOLENT", "Malevolent", "benevolent", "insolent"};
    }

    void vocabularyLettersByLook()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, prompt);
        QFETCH(QStringList, tiles);
        TestApp app;
        ManualClock clock;
        // Both rows use a 1366x768 window; only the device type changes the letters.
        auto* page = openDrill<VocabularyTestScreen>(app, clock, deviceType, {1366, 768});
        QVERIFY(page);
        QCOMPARE(page->prompt()->text(), prompt);
        QStringList shown = tileTexts(page);
        shown.sort();
        QCOMPARE(shown, tiles);
        // The right tile is the record's word, whatever the letters show.
        click(tileFor(page, "benevolent"));
        QCOMPARE(look(tileFor(page, "benevolent")->look()), look(kPickedRight));
    }

    // The exit question's title keeps to one line and shows whole on the narrowest phones.
    void exitQuestionShowsWhole_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone 360") << QSize(360, 640);
        QTest::newRow("phone 412") << QSize(412, 915);
    }
    void exitQuestionShowsWhole()
    {
        QFETCH(QSize, window);
        TestApp app;
        ManualClock clock;
        Session::deviceType = "Android";
        app.navigator().push(new Home); // where the drill card was tapped
        auto* page = openDrill<SpeedMathTestScreen>(app, clock, "Android", window);
        QVERIFY(page);
        click(page->appBar()->backButton());
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        QVERIFY(app.waitForRest());
        const auto* title = dialog->findChild<QLabel*>("dialogTitle");
        QCOMPARE(title->text(), QString("Are you sure you want to go back"));
        // The title must not wrap, and unreadableTexts must find nothing in the dialog it cannot
        // read in full.
        QVERIFY(!title->wordWrap());
        QCOMPARE(unreadableTexts(dialog), QStringList());
    }

    void exitConfirmation()
    {
        TestApp app;
        ManualClock clock;
        Session::deviceType = "Android";
        app.navigator().push(new Home); // where the drill card was tapped
        auto* page = openDrill<SpeedMathTestScreen>(app, clock, "Android", {412, 915});
        QVERIFY(page);
        auto& drill = page->drill();

        click(page->appBar()->backButton());
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialogTitle(dialog), QString("Are you sure you want to go back"));
        QCOMPARE(dialog->findChild<QLabel*>("dialogText")->text(), QString());
        // Raised buttons, not flat text: most of each button is painted in its navy fill.
        for (QPushButton* button : {dialog->noButton(), dialog->yesButton()}) {
            QVERIFY(button->isVisible());
            const QImage image = button->grab().toImage();
            int navy = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    navy += image.pixelColor(x, y).rgb() == Theme::brandNavy.rgb();
            }
            QVERIFY2(navy * 2 > image.width() * image.height(), qPrintable(button->text()));
        }
        click(dialog->noButton());
        QCOMPARE(app.navigator().top(), page);
        // Answering No returns to the drill with its question timer still running.
        QVERIFY(drill.questionTimer.isActive());

        // The system back asks too, and dismissing the dialog leaves the drill running.
        app.navigator().backKey();
        QVERIFY(app.navigator().topAs<ConfirmDialog>());
        app.navigator().backKey();
        QCOMPARE(app.navigator().top(), page);
        QVERIFY(drill.questionTimer.isActive());

        // So does a tap beside it.
        app.navigator().backKey();
        dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        // The tap lands 4 px in from the dialog's bottom-left corner.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, dialog->height() - 4));
        QCOMPARE(app.navigator().top(), page);
        QVERIFY(drill.questionTimer.isActive());

        app.navigator().backKey();
        dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        click(dialog->yesButton());
        // Yes pushes a new Home rather than popping back. The stack becomes the first Home, the
        // drill, the dialog and the new Home, which is why there are four pages with the drill and
        // dialog at 1 and 2.
        QVERIFY(app.navigator().topAs<Home>());
        // Both drill timers stop once the student leaves.
        QVERIFY(!drill.questionTimer.isActive());
        QVERIFY(!drill.pauseTimer.isActive());
        const QList<Page*> pages = app.navigator().pages();
        QCOMPARE(pages.size(), 4);
        QCOMPARE(pages[1], page);
        QCOMPARE(pages[2], dialog);
        // 200 s is far past any question's time. Even so, no score post may follow once the
        // student has left.
        clock.advance(200 * 1000);
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count("/save-speedmath-score"), 0);
    }

    void desktopFrameShowsTheDrills()
    {
        TestApp app;
        ManualClock clock;
        auto* speed = openDrill<SpeedMathTestScreen>(app, clock, "MacOS", {1366, 768});
        QVERIFY(speed);
        auto* frame = app.navigator().topAs<LayoutScreen>();
        // Opening the drill in the frame sets the frame's screenName.
        QCOMPARE(state<MenueProveder>().screenName, QString("speed-math"));
        QCOMPARE(frame->content(), speed);
        // The desktop has no back arrow and its back key leaves the drill alone.
        app.navigator().backKey();
        QCOMPARE(app.navigator().top(), frame);
        QVERIFY(speed->drill().questionTimer.isActive());

        // Loading vocabulary while speed math is shown switches the same frame to the vocabulary
        // page and changes its screenName.
        state<VocabularyTestProvider>().setClock(clock);
        app.backend().onJson("/vocabulary-questions", testData("vocabulary-questions.json"));
        state<VocabularyTestProvider>().loadVocabularyScore(2);
        QTRY_VERIFY(state<VocabularyTestProvider>().isQuestionOpen());
        QCOMPARE(state<MenueProveder>().screenName, QString("vocabulary-questions"));
        QVERIFY(qobject_cast<VocabularyTestScreen*>(frame->content()));
        // Switching the frame to the vocabulary page stopped the speed-math drill.
        QVERIFY(!state<SpeedMathTestProvider>().questionTimer.isActive());
    }

    void windowGoesFullScreenOnWindowsOnly_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("scorePage");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("drill page, Windows") << "Windows" << false << true;
        QTest::newRow("drill page, MacOS") << "MacOS" << false << false;
        QTest::newRow("drill page, Android") << "Android" << false << false;
        QTest::newRow("score page, Windows") << "Windows" << true << true;
        QTest::newRow("score page, MacOS") << "MacOS" << true << false;
    }

    void windowGoesFullScreenOnWindowsOnly()
    {
        QFETCH(QString, deviceType);
        QFETCH(bool, scorePage);
        QFETCH(bool, fullScreen);
        TestApp app;
        ManualClock clock;
        // The window must start out of full screen, or the check below would prove nothing.
        QVERIFY(!app.root().isFullScreen());
        if (scorePage) {
            Session::deviceType = deviceType;
            // The score page is pushed directly with the correct count, the total and the title.
            app.navigator().push(new VocabularyScoreScreen(1, 2, "Speed Math"));
        } else {
            QVERIFY(openDrill<SpeedMathTestScreen>(app, clock, deviceType));
        }
        // Full screen is expected only for the Windows device type, both for a drill page and for
        // the score page.
        QCOMPARE(bool(app.root().windowState() & Qt::WindowFullScreen), fullScreen);
        // Leave no test window stuck in full screen.
        app.root().setWindowState(Qt::WindowNoState);
    }

    void scorePageShowsTheScore_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("keepTryingSize");
        // The badge is the window width divided by badgeShare, truncated; for example, 412 / 2.3
        // gives 179. keepTryingSize is the expected pixel size of the "Keep trying!" text: 38 on
        // the desktop and 28 on phones.
        QTest::addColumn<double>("badgeShare");
        QTest::newRow("full score, desktop") << 6 << "Speed Math"
                                             << "MacOS" << QSize(1366, 768) << 38 << 3.0;
        QTest::newRow("none right, phone 360") << 0 << "Vocabulary"
                                               << "Android" << QSize(360, 640) << 28 << 2.3;
        QTest::newRow("phone 412") << 4 << "Vocabulary"
                                   << "iOS" << QSize(412, 915) << 28 << 2.3;
    }

    void scorePageShowsTheScore()
    {
        QFETCH(int, correct);
        QFETCH(QString, title);
        QFETCH(QString, deviceType);
        QFETCH(QSize, window);
        QFETCH(int, keepTryingSize);
        QFETCH(double, badgeShare);
        TestApp app;
        Session::deviceType = deviceType;
        app.root().resize(window);
        auto* page = new VocabularyScoreScreen(correct, 6, title);
        app.navigator().push(page);
        QVERIFY(app.waitForRest());
        QStringList texts;
        // Every label on the page must lie inside it and be tall enough for its text.
        for (QLabel* l : page->findChildren<QLabel*>()) {
            texts << l->text();
            QVERIFY2(inside(page, l), qPrintable(l->text()));
            QVERIFY2(fitsItsText(l), qPrintable(l->text()));
        }
        QCOMPARE(page->scoreLabel()->text(), QString("%1/6").arg(correct));
        for (const QString& t :
             {QString("Keep trying!"), QString("Your Score"), QString("Test Score"), title})
            QVERIFY2(texts.contains(t), qPrintable(t));
        QCOMPARE(page->keepTrying()->font().pixelSize(), keepTryingSize);
        QCOMPARE(page->badge()->width(), int(window.width() / badgeShare));
        QVERIFY(inside(page, page->homeButton()));
        // The button text is padded with one space on each side.
        QCOMPARE(page->homeButton()->text(), QString(" Home "));
        // The badge sits across the top edge of the frame, centred.
        const QRect badge = page->badge()->geometry();
        // The badge starts above the frame's top edge and ends below it.
        QVERIFY(badge.top() < page->frame()->y() && badge.bottom() > page->frame()->y());
        QVERIFY(qAbs(badge.center().x() - page->card()->width() / 2) <= 1);
    }

    void scorePageSideMarginsByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::newRow("850") << 850 << 20;
        // The margin changes from 20 to 150 when the width goes past 850.
        QTest::newRow("851") << 851 << 150;
    }

    void scorePageSideMarginsByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        TestApp app;
        Session::deviceType = "MacOS";
        app.root().resize(width, 768);
        auto* page = new VocabularyScoreScreen(3, 6, "Speed Math");
        app.navigator().push(page);
        // QTRY waits until the page has taken on the new root width.
        QTRY_COMPARE(page->width(), width);
        QCOMPARE(page->card()->x(), margin);
        // QRect::right() is left + width - 1, so the right margin is width - right - 1. For
        // example, with a width of 851 and the card at x 150 with width 551, right is 700 and 851
        // - 700 - 1 gives 150.
        QCOMPARE(page->width() - page->card()->geometry().right() - 1, margin);
    }

    void scorePageRefusesBackAndLeavesByHome_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QByteArray>("next");
        QTest::newRow("phone") << "Android" << QByteArray("Home");
        QTest::newRow("desktop") << "MacOS" << QByteArray("LayoutScreen");
    }

    void scorePageRefusesBackAndLeavesByHome()
    {
        QFETCH(QString, deviceType);
        QFETCH(QByteArray, next);
        TestApp app;
        Session::deviceType = deviceType;
        // The screenName is set as if the speed-math drill were showing, so the test can see the
        // Home button change it.
        state<MenueProveder>().screenName = "speed-math";
        app.navigator().push(new Page); // the drill beneath
        auto* page = new VocabularyScoreScreen(2, 2, "Speed Math");
        app.navigator().push(page);
        // The score page refuses back: neither maybePop nor the back key takes it off the top.
        QVERIFY(!app.navigator().maybePop());
        app.navigator().backKey();
        QCOMPARE(app.navigator().top(), page);

        auto& speed = state<SpeedMathTestProvider>();
        // The pause timer is started so the test can see whether leaving by Home stops it.
        speed.pauseTimer.start(1000);
        click(page->homeButton());
        QCOMPARE(QByteArray(app.navigator().top()->metaObject()->className()), next);
        // The Home button pushes the next page over the score page, which stays in the stack.
        QVERIFY(app.navigator().pages().contains(page));
        // Only the desktop look has the frame. There, Home shows the Dashboard, sets the
        // screenName to "Home" and stops the speed-math pause timer.
        if (auto* frame = app.navigator().topAs<LayoutScreen>()) {
            QCOMPARE(state<MenueProveder>().screenName, QString("Home"));
            QVERIFY(qobject_cast<Dashboard*>(frame->content()));
            QVERIFY(!speed.pauseTimer.isActive());
        }
        // The timer is stopped here because the phone row never stops it.
        speed.pauseTimer.stop();
    }
};

QTEST_MAIN(TestDrillPages)
#include "tst_drillpages.moc"
