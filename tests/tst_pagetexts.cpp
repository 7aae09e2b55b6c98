/*
 * Opens each page of the student client in the desktop look (at 1366x768 and 1920x1080) and the
 * phone look (at 360x780 and 412x900), fed by a local demo back end, and runs the text checks on
 * what it shows. Each data row carries an Open callable, built from the helpers below, that drives
 * the providers from state<T>(), the Session globals and the one Navigator to reach its page.
 * everyTextShowsWhole lets the window settle, runs unreadableTexts, idleScrollBars,
 * pagesScrollingSideways, cutFrames and paintedOver with the row's exceptions, then looks for the
 * row's expected texts. Rows are grouped by look and size, so startLook rebuilds the first page
 * only when either changes, and each row starts from that page after popAllTo(1). When
 * ZENTROVA_LONG_NAMES is set, every reply's names are lengthened, and only a prefix of the first
 * expected text is looked for.
 */
#include "support/Chips.h"
#include "support/Clipping.h"
#include "support/TestApp.h"

#include "../bench/DemoStudent.h"
#include "DemoServer.h"
#include "DesktopScreen/ChangePasswordScreen.h"
#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"
#include "DesktopScreen/NewForgetPassword.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewSignUpScreen.h"
#include "DesktopScreen/NewVerificationScreen.h"
#include "LoginScreen/ForegtPasswordScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "LoginScreen/NewPasswordScreen.h"
#include "LoginScreen/VerificationScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/BlogListProvider.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/LookPages.h"
#include "Provider/MenueProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/OrderListProvider.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Provider/TestSeriesProveder.h"
#include "Provider/VocabularyTestProvider.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/Blogs/BlogWidgets.h"
#include "Screens/CourseDetails.h"
#include "Screens/Courses/CourseRows.h"
#include "Screens/CoursesScreen.h"
#include "Screens/Drawer.h"
#include "Screens/ExamQuestionsAnswerMobile.h"
#include "Screens/HelpScreen.h"
#include "Screens/Home.h"
#include "Screens/InstructionScreen.h"
#include "Screens/LearnPlaylist.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/SpeedSheet.h"
#include "Screens/Materials/MaterialCard.h"
#include "Screens/Materials/PdfSearchTools.h"
#include "Screens/Materials/PdfViewer.h"
#include "Screens/MobileAllTestScreen.h"
#include "Screens/NotificationScreen.h"
#include "Screens/OrderList.h"
#include "Screens/PDFViewPage.h"
#include "Screens/RecordedLecturesScreen.h"
#include "Screens/Review/ReviewPage.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/Start/StartWidgets.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TestSeriesScreen.h"
#include "Screens/TextCategoryScreen.h"
#include "Screens/VocabularyScoreScreen.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QAbstractAnimation>
#include <QDataStream>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Opens one page of the look on show as the student opens it, once its data have come; returns
// the widget whose texts are read, or null when the page did not come.
using Open = std::function<QWidget*(Navigator&)>;

// Every wait in this file goes through here, so a page whose data never come fails its row after
// ten seconds instead of hanging the run.
bool waitFor(const std::function<bool()>& condition)
{
    // qWaitFor keeps processing events while it polls, so replies from the demo server and queued
    // layout work go on arriving during the wait; false means the time ran out.
    return QTest::qWaitFor(condition, 10000);
}

// The top page as a T once one has been pushed, or null after the timeout; topAs is asked again
// after the wait so the pointer returned is the current top.
template <class T> T* topPage(Navigator& navigator)
{
    return waitFor([&] { return navigator.topAs<T>() != nullptr; }) ? navigator.topAs<T>()
                                                                    : nullptr;
}

// The first LayoutScreen on the stack, searched from the bottom of pages(); in the phone look no
// such frame is pushed, so this is null there.
LayoutScreen* frameOf(Navigator& navigator)
{
    for (Page* page : navigator.pages()) {
        if (auto* frame = qobject_cast<LayoutScreen*>(page))
            return frame;
    }
    return nullptr;
}

// Null both when there is no frame and when the frame currently shows a content page of another
// class, which lets callers tell whether a menu click has switched the content yet.
template <class T> T* contentOf(Navigator& navigator)
{
    LayoutScreen* frame = frameOf(navigator);
    return frame ? qobject_cast<T*>(frame->content()) : nullptr;
}

// The first widget of a kind in sight, once its list has made it.
template <class T> T* first(QWidget* in)
{
    // Stays null when no visible T appears before the timeout.
    T* found = nullptr;
    (void)waitFor([&] {
        // The children are looked up again on every poll because list items are made only after
        // their data arrive; hidden widgets are passed over so that a stale, hidden copy is never
        // tapped.
        for (T* w : in->findChildren<T*>()) {
            if (w->isVisible()) {
                found = w;
                return true;
            }
        }
        return false;
    });
    return found;
}

// Taps the button of the first widget of a kind in sight: the widget itself, or the part `part`
// picks. False when none came.
template <class T>
bool tapFirst(
    QWidget* in, std::function<QAbstractButton*(T*)> part = [](T* w) { return w; })
{
    // `part` maps the found widget to the button to click; by default it is the widget itself,
    // which must then be a QAbstractButton.
    T* found = first<T>(in);
    if (!found)
        return false;
    // click() emits the same signals as a user's tap, so the page reacts as it would to the
    // student.
    part(found)->click();
    return true;
}

// The client writes every request and reply to the console; the rows read pages, not requests.
QtMessageHandler g_console = nullptr;
// Debug and info lines are dropped; warnings, criticals and fatals are handed to the handler that
// was installed before, so they still reach the test log.
void keepOnlyWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // When no handler was installed before, g_console is null and every message is dropped here.
    if (type != QtDebugMsg && type != QtInfoMsg && g_console)
        g_console(type, context, message);
}

// Texts whose colours the design gives, and whose contrast falls below the 3:1 the check
// asks of every other text.
TextException prescribedColours(const char* where, const char* because)
{
    // Every exception built this way uses Rule::Ink; `where` names the widget or the labelled
    // control the exception is for, and `because` holds the quoted design rule.
    return {QString::fromUtf8(where), TextException::Rule::Ink, QString::fromUtf8(because)};
}
// Each constant below pairs a widget with the design text that fixes its colours; rows list the
// ones their page shows.
const TextException kAnalyseButton = prescribedColours(
    "cardAction \"Analyse\"",
    "ElevatedButtonWidget: white text on navy 0xFF233668, orange 0xFFF7AA48 when its label is "
    "\"Analyse\"");
const TextException kSubmit =
    prescribedColours("submit", "the submit button, \"SUBMIT\" in white on orange 0xFFF7AA48");
const TextException kAbcButton = prescribedColours(
    "QPushButton \"ABC Analysis\"",
    "The \"ABC Analysis\" button is orange 0xFFF7AA48 ... with white bold text; on the desktop "
    "overall analysis the chip is green with white bold text");
const TextException kPaletteNumbers = prescribedColours(
    "paletteButton", "A filled circle showing the question's number ... in white bold: grey "
                     "0xFF9E9E9E, green 0xFF4CAF50");
const TextException kReviewCounts = prescribedColours(
    "countCircle", "Four circles of radius 17 with a white number ... \"Correct\" (green), "
                   "\"Not attempted\" (grey)");
const TextException kViewExplanation =
    prescribedColours("QPushButton \"View Explaination\"",
                      "orange 0xFFF7AA48 for \"View Explaination\" ... white text");
const TextException kCorrectLegend = prescribedColours(
    "QLabel \"Correct\"",
    "a legend of three labels, white text on coloured boxes: ... \"Correct\" on green");
const TextException kSelectMockTest =
    prescribedColours("QPushButton \"Select Mock Test\"",
                      "\"Select Mock Test\" in white, semi-bold, on orange 0xFFF7AA48");

// The drill score's badge: "a navy badge reading \"Test Score\" overlaps the top edge of the
// frame, centred".
const TextException kScoreBadge{QStringLiteral("scoreBadge"), TextException::Rule::Covered,
                                QStringLiteral("the badge overlaps the top edge of the frame")};

// The trend charts' test names, in both looks: "rotated by 30 degrees and at most 50 pixels wide
// (a longer label is cut short with an ellipsis)"; the tool tip gives each name whole.
const TextException kTrendChartNames{QStringLiteral("trendChart"), TextException::Rule::Cut,
                                     QStringLiteral("test names at most 50 pixels wide")};

// The phone analysis tables' label cells: "light blue 0xFF03A9F4 with white bold 14-point text".
QList<TextException> phoneTableLabels()
{
    // One Ink exception per label cell of the phone statistics tables, ten in all, each named
    // "StatisticsTable" with the cell's label in quotes.
    QList<TextException> out;
    // qPrintable's temporary lives until the end of the full expression, and prescribedColours
    // copies it into a QString before then, so the pointer it passes is still valid.
    for (const char* label : {"Sr.No", "Test Name", "Total Questions", "Attempts", "Right", "Wrong",
                              "Score", "Accuracy(%)", "Time taken (hr)", "MPM"})
        out << prescribedColours(
            qPrintable(QStringLiteral("StatisticsTable \"%1\"").arg(QLatin1String(label))),
            "The label cells are light blue 0xFF03A9F4 with white bold 14-point text");
    return out;
}

// Whether this run fills the pages with long names: the demo's names, each lengthened to the
// longest a real one is (kRealisticTextLength). The program runs once with the demo's own names
// and once, with ZENTROVA_LONG_NAMES set, with these.
bool longNames()
{
    // Read once per process; setting or clearing the variable after the first call has no effect.
    static const bool set = qEnvironmentVariableIsSet("ZENTROVA_LONG_NAMES");
    return set;
}

// `name` lengthened with words to kRealisticTextLength characters, in a run with long names.
QString named(const QString& name)
{
    // Empty names stay empty, so a page that hides an empty field keeps hiding it.
    if (!longNames() || name.isEmpty())
        return name;
    // The filler whose characters are appended, in order and wrapping to its start, to reach the
    // required length.
    static const QString more = QStringLiteral(
        " with worked examples, shortcuts and the common traps explained step by step for the "
        "preliminary and main examinations of every bank and insurance recruitment this year");
    // A name already longer than kRealisticTextLength skips the loop and is then cut to that
    // length by left().
    QString out = name;
    // i wraps with the modulo, so a required length longer than the filler starts the filler over
    // from its first character.
    for (qsizetype i = 0; out.size() < kRealisticTextLength; i = (i + 1) % more.size())
        out += more.at(i);
    return out.left(kRealisticTextLength);
}

// The names and titles a reply to `path` carries, lengthened as named() does. The analyses'
// tables and the section drop-downs of the analyses and the review keep the demo's names: a table
// cell cuts a long name, its tool tip holding it whole, and a drop-down's box is sized apart.
QJsonValue withNamesLengthened(const QString& path, const QJsonValue& value)
{
    // Only string values under these keys are lengthened; ids, numbers and other strings pass
    // through unchanged.
    static const QStringList keys = {
        "name",        "title",      "section_name",  "sub_section_name",
        "mock_title",  "blog_title", "category_name", "exam_category_name",
        "course_name", "topic_name", "faculty_name",  "subtitle"};
    // Arrays are rebuilt element by element with the same path, so lists of objects nest to any
    // depth.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(withNamesLengthened(path, v));
        return out;
    }
    // Strings, numbers, booleans and null under keys this level did not pick are returned as they
    // are.
    if (!value.isObject())
        return value;
    QJsonObject out = value.toObject();
    // Each member is either lengthened, when it is a string under a picked key, or handed to the
    // recursion, which returns scalars unchanged and rebuilds nested objects and arrays.
    for (auto it = out.begin(); it != out.end(); ++it) {
        // For example, {"section_name": "Quant"} stays as it is in a reply to a path containing
        // "analysis", but is lengthened in a reply to "/section-tests".
        const bool analysisSection =
            it.key() == QLatin1String("section_name") && path.contains(QLatin1String("analysis"));
        // The topics of the ABC lists, which are no table.
        const bool abcTopic = it.key() == QLatin1String("question__topic__topic_name") &&
                              path.contains(QLatin1String("abc"));
        // A picked key holding an object or array, not a string, is recursed into rather than
        // lengthened.
        if (it.value().isString() && (keys.contains(it.key()) || abcTopic) && !analysisSection)
            it.value() = named(it.value().toString());
        else
            it.value() = withNamesLengthened(path, it.value());
    }
    return out;
}

// A test of the demo's catalogue, as a test list hands it on.
SectionTestList demoTest(int index)
{
    // The file is read again on each call, so a change to the demo data shows up without any
    // cache.
    QFile file(QStringLiteral(DEMO_DATA_DIR "/section-tests.json"));
    // qFatal ends the whole test run, not only the row, when the demo catalogue is missing.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing demo tests");
    // The names are lengthened just as the demo server's reply filter lengthens them, so the
    // instructions page shows the same title that a test list would hand on.
    const QJsonArray full = withNamesLengthened(QStringLiteral("/section-tests"),
                                                QJsonDocument::fromJson(file.readAll()).object())
                                .toObject()
                                .value("full")
                                .toArray();
    // When the entry does not parse, an empty SectionTestList is handed on instead of failing
    // here.
    return SectionTestList::fromJson(full.at(index)).value_or(SectionTestList{});
}

// `page`, scrolled so that the heading `text` stands at the top of its scroll area and the list
// under it is made.
QWidget* scrolledTo(QWidget* page, const QString& text)
{
    // Only a visible label whose text equals `text` exactly is taken; with long names that are
    // lengthened, only headings that were not lengthened can match.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->text() != text || !label->isVisible())
            continue;
        // The nearest enclosing QScrollArea is the one scrolled; the label's parents are walked
        // until one is found.
        for (QWidget* w = label->parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                // The label's offset inside the area's content widget becomes the scroll value,
                // which the scroll bar clamps to its maximum when the heading sits too near the
                // foot to reach the top.
                area->verticalScrollBar()->setValue(label->mapTo(area->widget(), QPoint(0, 0)).y());
                return page;
            }
        }
    }
    // Null when no such label is in sight, or when it is in no scroll area; the row then fails as
    // a page that did not open.
    return nullptr;
}

// `page`, its scroll area scrolled to the foot.
QWidget* scrolledToFoot(QWidget* page)
{
    // findChild searches all descendants and takes the first scroll area it meets, which is the
    // page's outer one when it is made first.
    auto* area = page->findChild<QScrollArea*>();
    if (!area)
        return nullptr;
    // The area knows how far it scrolls once it has laid out what it holds.
    if (!waitFor([area] { return area->isVisible() && area->viewport()->height() > 0; }))
        return nullptr;
    // Pending layout requests are run now so that the scroll bar's maximum reflects the full
    // height of the content before it is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(bar->maximum());
    return page;
}

// The frame's content page that the side-menu entry opens, once `loaded` holds.
Open menuEntry(
    const QString& label, std::function<bool()> loaded = [] { return true; })
{
    // The whole frame is returned, so the logo bar and the side menu are checked along with the
    // content page the entry opened.
    return [label, loaded](Navigator& navigator) -> QWidget* {
        LayoutScreen* frame = frameOf(navigator);
        // The side menu is told which entry to open by a click, as the student would do it; the
        // frame must already be on the stack.
        frame->menu()->entry(label)->click();
        return waitFor(loaded) ? frame : nullptr;
    };
}

// The frame's test pages, as the categories and section lists open them.
Open testPage(const QString& subPage, std::function<void()> load, std::function<bool()> loaded)
{
    // The menu provider is switched to the test screen and its sub-page before `load` starts the
    // request, so the frame shows the right page when the data arrive.
    return [=](Navigator& navigator) -> QWidget* {
        auto& menu = state<MenueProveder>();
        menu.updateScreen(QStringLiteral("Test"));
        menu.testTypeData(subPage);
        load();
        return waitFor(loaded) ? frameOf(navigator) : nullptr;
    };
}

bool testListLoaded()
{
    // A list that is loaded but holds neither tests nor subsections counts as not loaded, so an
    // empty reply fails the row after the timeout.
    const auto& tests = state<AllTestListProveder>();
    return !tests.isLoading && (!tests.testList.isEmpty() || !tests.subsections.isEmpty());
}

void loadTestList(int type, const QString& title, std::optional<int> section)
{
    // Every row asks for the same final argument, 1, with only the type, title and optional
    // section varying.
    state<AllTestListProveder>().loadSectionTestList(type, title, section, 1);
}

// The analysis of the demo's finished full mock, on the frame or on its own phone page.
SingleTestAnalyze* openTestAnalysis(Navigator& navigator)
{
    // The selected title and test type are set before anything loads, because the analysis pages
    // read them from Session; the title is lengthened to match what a test list would have passed
    // on.
    auto& single = state<SingleTestAnalysisProveder>();
    Session::selectedTestTitle = named(QStringLiteral("Full Mock 3"));
    Session::currentTestType = 5;
    // The analysis is loaded once; the rows after the first show it again, from its whole test.
    const bool loaded =
        single.examId == 503 && !single.isLoading && !single.examWiseStats.isEmpty();
    // In the desktop look the frame's content is switched to the analysis page before loading, so
    // the page is in place when the data arrive.
    if (Session::isDesktopLook())
        state<MenueProveder>().updateScreen(QStringLiteral("SingleTestAnalyze"));
    if (!loaded)
        single.loadData(503);
    // The phone look pushes a fresh analysis page on every row, since popAllTo(1) removed the one
    // the previous row pushed.
    if (!Session::isDesktopLook())
        navigator.push(new SingleTestAnalyze(0));
    if (!waitFor([&] { return !single.isLoading && !single.examWiseStats.isEmpty(); }))
        return nullptr;
    // On the desktop the page is the frame's content; on the phone it is the page just pushed.
    SingleTestAnalyze* page = Session::isDesktopLook() ? contentOf<SingleTestAnalyze>(navigator)
                                                       : navigator.topAs<SingleTestAnalyze>();
    // The desktop frame keeps its content between rows, which may still show a section or ABC tab
    // from the previous row; tapping the overall chip brings it back to the whole test before a
    // new tab is tapped.
    if (page && loaded)
        page->tabStrip()->overallChip()->click();
    return page;
}

// The one-test analysis, with a tab or a letter tapped as `tap` does.
Open testAnalysis(std::function<bool(SingleTestAnalyze*)> tap = {})
{
    // A tap that fails, because its tab or letters never showed, turns into a null page and so
    // into a failed row.
    return [tap](Navigator& navigator) -> QWidget* {
        SingleTestAnalyze* page = openTestAnalysis(navigator);
        if (page && tap && !tap(page))
            return nullptr;
        return page;
    };
}

// Taps the first section chip, index 0, and waits for `loaded`, which checks that the section's
// view is visible and its data have come.
bool showSection(SectionTabStrip* strip, std::function<bool()> loaded)
{
    tapChip(strip->sectionChips(), 0);
    return waitFor(loaded);
}

// Unlike openTestAnalysis, this reaches the analysis through the menu entry on the desktop, as the
// student would.
OverallAnalysisView* openOverallAnalysis(Navigator& navigator)
{
    auto& analysis = state<AllAnalysisProvider>();
    // The analysis is loaded once; the rows after the first show it again, from its overview.
    const bool loaded = !analysis.isLoading && !analysis.examWiseStats.isEmpty();
    OverallAnalysisView* view = nullptr;
    if (Session::isDesktopLook()) {
        // The menu entry is clicked only when the data are missing or the frame shows another
        // content page; clicking it again on the analysis page is skipped.
        if (!loaded || !contentOf<DesktopAnalyzeScreen>(navigator))
            frameOf(navigator)->menu()->entry(QStringLiteral("Analysis"))->click();
        if (auto* page = contentOf<DesktopAnalyzeScreen>(navigator))
            view = page->view();
    } else {
        // The phone look pushes a new analysis page every row, but asks for the data only the
        // first time.
        auto* page = new AnalyzeScreen;
        navigator.push(page);
        if (!loaded)
            analysis.loadGetExamData();
        view = page->view();
    }
    // Null when the view never appeared or its data view never became visible before the timeout.
    if (!view || !waitFor([&] { return !analysis.isLoading && view->dataView()->isVisible(); }))
        return nullptr;
    // Data that were already loaded may leave the view on the tab a previous row chose, so the
    // overall chip is tapped when present to start from the overview.
    if (loaded && view->tabStrip()->overallChip())
        view->tabStrip()->overallChip()->click();
    return view;
}

Open overallAnalysis(std::function<QWidget*(OverallAnalysisView*, Navigator&)> then = {})
{
    return [then](Navigator& navigator) -> QWidget* {
        OverallAnalysisView* view = openOverallAnalysis(navigator);
        if (!view)
            return nullptr;
        // Without `then` the page checked is the navigator's top page: the frame on the desktop,
        // the analysis page on the phone.
        return then ? then(view, navigator) : navigator.top();
    };
}

// For pages that need no data: the page is pushed and returned at once, with settle() doing the
// only waiting.
Open push(std::function<Page*()> make)
{
    return [make](Navigator& navigator) -> QWidget* {
        navigator.push(make());
        return navigator.top();
    };
}

// The phone page that `make` pushes after `load`, once `loaded` holds.
Open phonePage(std::function<Page*()> make, std::function<void()> load,
               std::function<bool()> loaded)
{
    // `load` starts the request before the page is pushed, so a page that asks again on creation
    // is not ahead of the provider; the page is returned once `loaded` holds.
    return [=](Navigator& navigator) -> QWidget* {
        load();
        navigator.push(make());
        return waitFor(loaded) ? navigator.top() : nullptr;
    };
}

// Both the subjects and the live lectures must have come; rows that use the first subject rely on
// the list not being empty here.
bool lecturesLoaded()
{
    const auto& lectures = state<LectureProveder>();
    return !lectures.isLoading && !lectures.subjects.isEmpty() && !lectures.liveLectures.isEmpty();
}

// Rows that take the first recorded lecture rely on this being true first.
bool recordedLoaded()
{
    const auto& lectures = state<LectureProveder>();
    return !lectures.isLoading && !lectures.recordedLectures.isEmpty();
}

// The drill of a daily-test card, at its first question.
Open drill(DrillKind kind)
{
    // Both kinds share the DrillTestProvider base; the static_cast gives both branches of the
    // conditional that one reference type.
    return [kind](Navigator& navigator) -> QWidget* {
        DrillTestProvider& drill =
            kind == DrillKind::SpeedMath
                ? static_cast<DrillTestProvider&>(state<SpeedMathTestProvider>())
                : state<VocabularyTestProvider>();
        // Both kinds are opened with the same argument, 2.
        drill.open(2);
        // The back end's running score opens the next question, or the score of a finished run.
        if (!waitFor([&] {
                return !drill.isLoading && (drill.isQuestionOpen() ||
                                            navigator.topAs<VocabularyScoreScreen>() != nullptr);
            }))
            return nullptr;
        // closeTimer is called on the drill before its page is read.
        drill.closeTimer();
        return navigator.top();
    };
}

// The speed sheets of a lecture video's gear in the look's style, the list of speeds opened when
// `list`.
Open speedSheets(bool list)
{
    // The sheets take the touch style in the phone look and the desktop style otherwise, read from
    // Session at the moment the row runs.
    return [=](Navigator& navigator) -> QWidget* {
        const bool touch = !Session::isDesktopLook();
        // Opened at speed 1.0 with a callback that does nothing, so a choice made in the sheet
        // changes no player.
        BottomSheet* sheet = SpeedSheets::open(
            kPlaybackSpeeds, 1.0, [](double) {}, touch);
        // The first visible push button of the sheet is tapped to open the list of speeds, and the
        // page on top after that is checked.
        if (list)
            return tapFirst<QPushButton>(sheet) ? topPage<Page>(navigator) : nullptr;
        return sheet;
    };
}

// Starts the demo's sample test; its countdown does not tick while the page is read.
void startSampleTest()
{
    // The tick interval is set before the test loads: 3600 * 1000 milliseconds is one hour, far
    // longer than a row takes, so the countdown does not change the page while it is read.
    auto& session = state<StartTestProveder>();
    session.setTickInterval(3600 * 1000);
    // The sample test's id; the runner page is pushed by the client once the test data arrive,
    // which callers then wait for with topPage.
    session.loadStartTestData(501);
}

} // namespace

// Both types are declared so QTest can hold them in the data table's columns and QFETCH can read
// them back.
Q_DECLARE_METATYPE(Open)
Q_DECLARE_METATYPE(QList<TextException>)

// Every text of every page, in both looks, shows whole where it fits, in ink that contrasts with
// what lies behind it, and under nothing else. The pages are filled by the demo back end.
class TestPageTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> m_app;
    // The local demo back end serving every request; it must outlive the app, which is why
    // cleanupTestCase resets the app first.
    std::unique_ptr<DemoServer> m_demo;
    // The look and window size the app is currently set up for; both start empty so the first row
    // always runs startLook.
    QString m_look;
    QSize m_size;

    // Lets the window lay itself out until nothing in it moves any more, and ends the slides of
    // pages and sheets where they come to rest, so that what is read is what stays in sight.
    // Whether the window came to rest: no visible widget moved in a round of events.
    [[nodiscard]] bool settle()
    {
        // Holds the geometries of the previous round, serialised to bytes so two rounds compare in
        // one step.
        QByteArray last;
        // At most 100 rounds; a layout that keeps moving past them returns false and fails the
        // row.
        for (int round = 0; round < 100; ++round) {
            // Posted events such as layout requests are delivered first, then the rest of the
            // queue is processed.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // Each running animation with a finite, positive duration is jumped to its end; a
            // duration of -1 (looping forever) or 0 is left alone.
            for (QAbstractAnimation* a : m_app->root().findChildren<QAbstractAnimation*>()) {
                if (a->state() == QAbstractAnimation::Running && a->totalDuration() > 0)
                    a->setCurrentTime(a->totalDuration());
            }
            // Geometries are relative to each widget's parent, so a widget moved together with its
            // parent shows up through the parent's recorded geometry.
            QByteArray geometry;
            QDataStream out(&geometry, QIODevice::WriteOnly);
            for (QWidget* w : m_app->root().findChildren<QWidget*>()) {
                if (w->isVisible())
                    out << w->geometry();
            }
            // The earliest return is the second round, because `last` starts empty; with no
            // visible widget at all, the first round already matches and returns true.
            if (geometry == last)
                return true;
            last = geometry;
        }
        return false;
    }

    // Drawers are closed first, since in the phone look a drawer belongs to the home page, which
    // stays on the stack at depth 1.
    void popAllTo(int depth)
    {
        Navigator& navigator = m_app->navigator();
        for (MainDrawer* drawer : m_app->root().findChildren<MainDrawer*>())
            drawer->close();
        // Pops until `depth` pages remain: 0 clears the stack, 1 leaves the look's first page.
        while (navigator.depth() > depth)
            navigator.pop();
        // Pending deferred deletions are run now, so widgets scheduled for deletion by the pops
        // are gone before the next page opens and findChildren cannot see them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first page of a look at a window size: the frame, or the phone home page, with the home
    // data loaded.
    void startLook(const QString& look, const QSize& size)
    {
        // The stack is cleared completely, because the first page itself differs between the
        // looks.
        popAllTo(0);
        // Session::deviceType decides the look for every page made from here on, so it is set
        // before any page is pushed.
        Session::deviceType = look;
        m_app->root().resize(size);
        m_look = look;
        m_size = size;
        // On the desktop the menu provider is set to Home before the frame is pushed, so the frame
        // opens on its dashboard.
        if (Session::isDesktopLook()) {
            state<MenueProveder>().updateScreen(QStringLiteral("Home"));
            m_app->navigator().push(new LayoutScreen);
        } else {
            m_app->navigator().push(new Home);
        }
        auto& home = state<HomeScreenProvider>();
        home.loadHomeScreenDetails();
        // Every row of the look relies on the home data, so the look waits for them here, once per
        // look and size.
        QVERIFY(waitFor([&] { return !home.isLoading && home.homeModel.courses.has_value(); }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The handler that was installed before is kept so that warnings can still be forwarded to
        // it.
        g_console = qInstallMessageHandler(keepOnlyWarnings);
        // The theme is applied before TestApp makes its widgets, so every page is built in the
        // program's own style.
        Theme::apply(*qApp);
        m_app = std::make_unique<TestApp>();
        m_demo = std::make_unique<DemoServer>(QDir(QStringLiteral(DEMO_DATA_DIR)));
        // All demo handlers are registered before listening, so no early request finds a path
        // unserved.
        DemoHandlers::addAll(*m_demo);
        // Port 0 lets the system pick a free port; listen returns 0 when it could not listen,
        // which the check below turns into a failure.
        const quint16 port = m_demo->listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        // The demo student is signed in against the server's API and media paths, both built from
        // the same local base address.
        signInDemoStudent(base + QStringLiteral("/api"), base + QStringLiteral("/media"));
        if (longNames()) {
            // Every reply passes through withNamesLengthened with its path before the client reads
            // it.
            m_demo->setReplyFilter(withNamesLengthened);
            // The name and e-mail shown in the logo bar and drawer are lengthened as well, so
            // headers are checked with long values too.
            Session::userName = named(QStringLiteral("Demo"));
            Session::userEmail = QStringLiteral(
                "demo.student.with.an.address.as.long.as.a.school.gives.it.firstname.middlename."
                "lastname.batch.section@zentrova.example");
        }
        // The mobile number is set in both runs.
        Session::userMobile = QStringLiteral("9876543210");
    }

    void cleanupTestCase()
    {
        // Pages are popped while the app still lives, then the app is destroyed before the server
        // its requests went to.
        popAllTo(0);
        m_app.reset();
        m_demo.reset();
    }

    // One row per page and window size: the pages of the desktop look at 1366x768 and 1920x1080,
    // those of the phone look 360 and 412 wide.
    void everyTextShowsWhole_data()
    {
        // Each row's columns: the look, the window size, the callable that opens the page, the
        // texts expected in sight, and the exceptions allowed to the checks.
        QTest::addColumn<QString>("look");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Open>("open");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<TextException>>("exceptions");

        // A page of one look, added once for each window size of that look.
        struct PageRow {
            const char* name;
            Open open;
            QStringList shown;
            QList<TextException> exceptions = {};
        };
        // Each reference names a provider object itself, not this local variable, so lambdas
        // capturing it by reference stay valid after this function returns, as long as the
        // provider lives.
        auto& notes = state<StudyMateralsProveder>();
        auto& blogs = state<BlogListProvider>();
        auto& orders = state<OrderListProvider>();
        auto& courses = state<CoursesDetailsProveder>();
        auto& single = state<SingleTestAnalysisProveder>();
        auto& analysis = state<AllAnalysisProvider>();
        auto& review = state<ExamQuestionAnswerProveder>();
        auto& home = state<HomeScreenProvider>();
        auto& sections = state<TestSeriesProveder>();
        auto& tests = state<AllTestListProveder>();
        auto& lectures = state<LectureProveder>();

        // Clears the student's purchases and notifies listeners, so the home pages show the course
        // offers; returning true lets it stand as menuEntry's `loaded` condition.
        auto withoutPurchases = [&home] {
            home.homeModel.purchase = QList<HomeModelData::Purchase>();
            home.notifyListeners();
            return true;
        };
        // Builds the tap for ABC letter `letter`, its index: 0, 1 or 2 in the rows below.
        auto abcLetter = [](int letter) {
            return [letter](SingleTestAnalyze* page) {
                // The letters are shown only after the ABC button is tapped and the topic
                // statistics have arrived, so the header is clicked after both.
                page->tabStrip()->abcButton()->click();
                auto& single = state<SingleTestAnalysisProveder>();
                if (!waitFor([&] {
                        return page->abcLetters()->isVisible() && !single.topicStatistics.isEmpty();
                    }))
                    return false;
                page->abcLetters()->header(letter)->click();
                return true;
            };
        };
        // Taps the first section and waits until the section table is visible and the section
        // statistics have come.
        auto sectionTab = [&single](SingleTestAnalyze* page) {
            return showSection(page->tabStrip(), [&] {
                return page->sectionTable()->isVisible() && !single.sectionStats.isEmpty();
            });
        };
        // The solution review is reached from the one-test analysis through its view-solution
        // button, and returned once the answers have come.
        auto reviewOf = [&review](Navigator& navigator) -> QWidget* {
            SingleTestAnalyze* page = openTestAnalysis(navigator);
            if (!page)
                return nullptr;
            page->viewSolutionButton()->click();
            if (!waitFor([&] { return !review.isLoading && !review.questionAnswers.isEmpty(); }))
                return nullptr;
            return navigator.top();
        };

        // Each list below groups the exceptions one kind of page needs, shared by several rows.
        const QList<TextException> reviewColours = {kViewExplanation, kReviewCounts,
                                                    kPaletteNumbers};
        const QList<TextException> overallExceptions = {kAbcButton, kCorrectLegend, kSelectMockTest,
                                                        kTrendChartNames};
        // On the phone the analysis needs its table label cells as well as the ABC button.
        const QList<TextException> phoneAnalysisColours =
            QList<TextException>{kAbcButton} + phoneTableLabels();

        // The pages both looks share: the analysis and the review, the instructions, the speed
        // sheets and the drills; `testAnalysisExceptions` are the one-test analysis's colours in
        // the look.
        auto bothLooks = [&](const QList<TextException>& testAnalysisExceptions) {
            return QList<PageRow>{
                {"test analysis",
                 testAnalysis(),
                 {"Score", "Rank", "Percentile", "MPM", "Sr.No"},
                 testAnalysisExceptions},
                {"test analysis of a section",
                 testAnalysis(sectionTab),
                 {"Score", "Subsection"},
                 testAnalysisExceptions},
                {"test analysis, ABC letter A",
                 testAnalysis(abcLetter(0)),
                 {"A", "B", "C"},
                 testAnalysisExceptions},
                {"test analysis, ABC letter B",
                 testAnalysis(abcLetter(1)),
                 {"B"},
                 testAnalysisExceptions},
                {"test analysis, ABC letter C",
                 testAnalysis(abcLetter(2)),
                 {"C"},
                 testAnalysisExceptions},
                {"solution review", reviewOf, {}, reviewColours},
                {"overall analysis", overallAnalysis(), {"Analyse"}, overallExceptions},
                {"overall analysis of a section",
                 overallAnalysis([&analysis](OverallAnalysisView* view, Navigator& navigator) {
                     // The overall analysis's first section, returned once its view exists, is
                     // visible, and the section statistics have come.
                     return showSection(view->tabStrip(),
                                        [&] {
                                            return view->sectionView() &&
                                                   view->sectionView()->isVisible() &&
                                                   !analysis.sectionStats.isEmpty();
                                        })
                                ? navigator.top()
                                : nullptr;
                 }),
                 {},
                 overallExceptions},
                {"overall analysis, ABC",
                 overallAnalysis([&analysis](OverallAnalysisView* view, Navigator& navigator) {
                     // The ABC chip of the overall analysis, returned once its letters are visible
                     // and the topic statistics have come.
                     view->abcChip()->click();
                     return waitFor([&] {
                         return view->abcLetters()->isVisible() &&
                                !analysis.topicStatistics.isEmpty();
                     })
                                ? navigator.top()
                                : nullptr;
                 }),
                 {"A"},
                 overallExceptions},
                {"overall analysis, mock tests",
                 overallAnalysis([](OverallAnalysisView* view, Navigator& navigator) -> QWidget* {
                     // The mock-test button pushes a page of its own, which is the one checked.
                     view->mockTestButton()->click();
                     return topPage<Page>(navigator);
                 }),
                 {"All"},
                 overallExceptions},
                {"instructions",
                 push([] { return new InstructionScreen(demoTest(0)); }),
                 {"Full Mock 1 (sample test)"}},
                {"speed sheet", speedSheets(false), {"Playback speed"}},
                {"speed list", speedSheets(true), {"Normal", "0.25x", "5.0x"}},
                {"speed math", drill(DrillKind::SpeedMath), {}, {kScoreBadge}},
                {"vocabulary", drill(DrillKind::Vocabulary), {}, {kScoreBadge}},
                {"drill score",
                 push([] { return new VocabularyScoreScreen(4, 6, "Speed Math"); }),
                 {},
                 {kScoreBadge}},
                {"update dialog",
                 [](Navigator& navigator) -> QWidget* {
                     // Pushes the update dialog through the current look's page set, so each look
                     // shows its own dialog.
                     LookPages::current().pushNewUpdateDialog(
                         "A new version of Zentrova Student is ready.", false,
                         "https://zentrova.example/download");
                     return navigator.top();
                 },
                 {"UPDATE NOW", "IGNORE"}},
            };
        };

        // The desktop rows; each returns the frame or the page pushed over it.
        QList<PageRow> desktop = {
            {"dashboard", menuEntry("Home"), {"Notifications", "Full Mock 4 is now open."}},
            {"dashboard with course offers",
             [withoutPurchases](Navigator& navigator) -> QWidget* {
                 if (!menuEntry("Home", withoutPurchases)(navigator))
                     return nullptr;
                 // The offers appear only without purchases, and the heading is scrolled to the
                 // top of its area so the offers under it are in sight.
                 return scrolledTo(frameOf(navigator), "Popular Course");
             },
             {"Popular Course", "Bank PO Complete", "Rs. 4999"}},
            {"exam categories",
             [&tests](Navigator& navigator) -> QWidget* {
                 // The test types are entries of the Test group, open while Test is the page.
                 state<MenueProveder>().updateScreen(QStringLiteral("Test"));
                 // The Area Test entry is clicked on the frame's side menu once the menu shows the
                 // Test group.
                 frameOf(navigator)->menu()->entry(QStringLiteral("Area Test"))->click();
                 return waitFor([&] { return !tests.isLoading && !tests.examCategories.isEmpty(); })
                            ? frameOf(navigator)
                            : nullptr;
             },
             {"Banking"}},
            {"sections",
             testPage(
                 "all_test_screen1", [] { state<TestSeriesProveder>().loadMockSectionsList(1, 1); },
                 [&sections] { return !sections.sections.isEmpty(); }),
             {"Quantitative Aptitude"}},
            {"area tests",
             testPage(
                 "all_test_screen", [] { loadTestList(1, "Quantitative Aptitude", 101); },
                 testListLoaded),
             {"Basics", "Advanced", "Quantitative Aptitude - Basics 2"},
             {kAnalyseButton}},
            {"mini mocks",
             testPage(
                 "all_test_screen", [] { loadTestList(4, "Mini Mocks", std::nullopt); },
                 testListLoaded),
             {"Mini Mock 2"},
             {kAnalyseButton}},
            {"full mocks",
             testPage(
                 "all_test_screen", [] { loadTestList(5, "Full Mocks", std::nullopt); },
                 testListLoaded),
             {"Full Mock 3"},
             {kAnalyseButton}},
            {"exam runner",
             [](Navigator& navigator) -> QWidget* {
                 // The runner page is pushed by the client once the sample test loads; topPage
                 // waits for it.
                 startSampleTest();
                 return topPage<StartExamScreen>(navigator);
             },
             {"SUBMIT"},
             {kPaletteNumbers, kSubmit}},
            {"exam runner with calculator",
             [](Navigator& navigator) -> QWidget* {
                 startSampleTest();
                 // Null either when the runner never came or when its calculator button never
                 // showed.
                 StartExamScreen* page = topPage<StartExamScreen>(navigator);
                 // The button shows once the test, which allows the calculator, is in.
                 if (!page || !waitFor([page] { return page->calculatorButton()->isVisible(); }))
                     return nullptr;
                 // The calculator opens as a page over the runner, which is the one checked.
                 page->calculatorButton()->click();
                 return topPage<Page>(navigator);
             },
             {"Calculator"},
             {kPaletteNumbers, kSubmit}},
        };
        // On the desktop, the one-test analysis needs only the ABC button as an exception.
        desktop += bothLooks({kAbcButton});
        desktop += QList<PageRow>{
            {"ABC sample",
             [](Navigator& navigator) -> QWidget* {
                 // The frame's content is switched by the menu provider alone, without a request,
                 // so the frame is returned at once.
                 state<MenueProveder>().updateScreen(QStringLiteral("ABCAnalyze"));
                 return frameOf(navigator);
             },
             {"ABC Analyze"}},
            {"lectures", menuEntry("Learn", lecturesLoaded), {}},
            {"recorded lectures",
             [&lectures](Navigator& navigator) -> QWidget* {
                 if (!menuEntry("Learn", lecturesLoaded)(navigator))
                     return nullptr;
                 // lecturesLoaded has made sure the subject list is not empty, so first() is safe
                 // to call here.
                 lectures.loadRecordedVideo(lectures.subjects.first().id);
                 // The flags pick the recorded list over the upcoming one, and notifyListeners
                 // makes the page redraw with them.
                 lectures.showUpcoming = false;
                 lectures.showRecorded = true;
                 lectures.notifyListeners();
                 return waitFor(recordedLoaded) ? frameOf(navigator) : nullptr;
             },
             {"Percentages: the basics"}},
            {"upcoming lectures",
             [](Navigator& navigator) -> QWidget* {
                 if (!menuEntry("Learn", lecturesLoaded)(navigator))
                     return nullptr;
                 // The frame's lecture page shows the upcoming list once its toggle is clicked.
                 contentOf<AllLectureScreen>(navigator)->upcomingToggle()->click();
                 return frameOf(navigator);
             },
             {"Percentages in 45 minutes"}},
            {"lecture video",
             [&lectures](Navigator& navigator) -> QWidget* {
                 if (!menuEntry("Learn", lecturesLoaded)(navigator))
                     return nullptr;
                 lectures.loadRecordedVideo(lectures.subjects.first().id);
                 if (!waitFor(recordedLoaded))
                     return nullptr;
                 // The page as Play leaves it, without starting the player on a video.
                 lectures.videoTitle = lectures.recordedLectures.first().title;
                 // Switches the frame to the video page without loading any video into a player.
                 state<MenueProveder>().videoTypeData(QStringLiteral("play_video"));
                 return contentOf<LectureVideoScreen>(navigator) ? frameOf(navigator) : nullptr;
             },
             {"Percentages: the basics"}},
            {"study materials",
             menuEntry("Notes",
                       [&notes] {
                           // The list, not a PDF, is shown: a previous row may have left showPdf
                           // set.
                           notes.showPdf = false;
                           notes.notifyListeners();
                           return !notes.isLoading && !notes.materialsList.isEmpty();
                       }),
             {"Syllogism rules"}},
            {"study material",
             [&notes](Navigator& navigator) -> QWidget* {
                 // showPdf is reset before the menu click so the frame opens on the list of
                 // materials.
                 notes.showPdf = false;
                 if (!menuEntry("Notes", [&notes] { return !notes.isLoading; })(navigator))
                     return nullptr;
                 // Tapping the first material card opens it inside the frame, which is returned.
                 return tapFirst<MaterialCard>(frameOf(navigator)) ? frameOf(navigator) : nullptr;
             },
             {"Data Interpretation sets"}},
            {"study material after a search",
             [&notes](Navigator& navigator) -> QWidget* {
                 notes.showPdf = false;
                 if (!menuEntry("Notes", [&notes] { return !notes.isLoading; })(navigator) ||
                     !tapFirst<MaterialCard>(frameOf(navigator)))
                     return nullptr;
                 // Null when the frame's content is not the study-material page after the tap.
                 auto* page = contentOf<StudyMateralsDesktopPage>(navigator);
                 if (!page || !waitFor([page] {
                         // The search is started only after the PDF viewer reports Ready.
                         return page->viewer()->state() == PdfViewer::State::Ready;
                     }))
                     return nullptr;
                 // The search tools are given the word "ratio".
                 page->searchTools()->search(QStringLiteral("ratio"));
                 // The title starting with "1/" is the sign the search ended; the frame is
                 // returned then.
                 return waitFor([page] { return page->titleLabel()->text().startsWith("1/"); })
                            ? frameOf(navigator)
                            : nullptr;
             },
             {}},
            {"blogs",
             menuEntry("Blogs", [&blogs] { return !blogs.blogList.isEmpty(); }),
             {"Blog", "Exam Strategy", "Percentages without a calculator"}},
            {"blog post",
             [&blogs](Navigator& navigator) -> QWidget* {
                 if (!menuEntry("Blogs", [&blogs] { return !blogs.blogList.isEmpty(); })(navigator))
                     return nullptr;
                 // Tapping the first blog card pushes the post, which is then the top page.
                 return tapFirst<BlogCard>(frameOf(navigator)) ? topPage<Page>(navigator) : nullptr;
             },
             {"Description "}},
            {"my courses",
             menuEntry("My Courses",
                       [&orders] { return !orders.isLoading && !orders.orders.isEmpty(); }),
             {"Quant Booster"}},
            {"order details",
             [&orders](Navigator& navigator) -> QWidget* {
                 if (!menuEntry("My Courses", [&orders] {
                         return !orders.isLoading && !orders.orders.isEmpty();
                     })(navigator))
                     return nullptr;
                 // The row's details button, not the row, is tapped; it pushes the order details
                 // page.
                 return tapFirst<DesktopListRow>(
                            frameOf(navigator),
                            [](DesktopListRow* row) { return row->detailsButton(); })
                            ? topPage<Page>(navigator)
                            : nullptr;
             },
             {"Payment Method"}},
            {"course catalogue",
             [&courses](Navigator& navigator) -> QWidget* {
                 // The course list is opened through the menu provider, and the courses are loaded
                 // with argument 1.
                 state<MenueProveder>().updateScreen(QStringLiteral("CourseList"));
                 courses.loadCoursesDetails(1);
                 return waitFor([&] { return !courses.courses.isEmpty(); }) ? frameOf(navigator)
                                                                            : nullptr;
             },
             {"Courses", "Bank PO Complete"}},
            {"course details",
             [&courses](Navigator& navigator) -> QWidget* {
                 state<MenueProveder>().updateScreen(QStringLiteral("CourseList"));
                 courses.loadCoursesDetails(1);
                 if (!waitFor([&] { return !courses.courses.isEmpty(); }))
                     return nullptr;
                 // As for orders, the first row's details button pushes the course details page.
                 return tapFirst<DesktopListRow>(
                            frameOf(navigator),
                            [](DesktopListRow* row) { return row->detailsButton(); })
                            ? topPage<Page>(navigator)
                            : nullptr;
             },
             {"Enroll Now", "Rs. 4999/-"}},
            {"support", menuEntry("Support"), {"Contact Us", "support@zentrova.example"}},
            {"notifications",
             [](Navigator& navigator) -> QWidget* {
                 auto& notices = state<NotificationsListProvider>();
                 // The bell sits in the frame's logo bar; its page is pushed once the notices have
                 // loaded.
                 frameOf(navigator)->logoBar()->bell()->click();
                 return waitFor([&] { return !notices.isLoading; })
                            ? topPage<NotificationScreen>(navigator)
                            : nullptr;
             },
             {"Notifications", "Full Mock 4 is now open."}},
            {"account deletion",
             push([] {
                 // The dialog's confirm callback does nothing, so answering it deletes nothing.
                 return new ConfirmDialog("Delete Account", "Do you want to delete your account?",
                                          [] {});
             }),
             {"Yes", "No"}},
            {"login", push([] { return new NewLoginScreen; }), {"LOGIN"}},
            {"sign-up", push([] { return new NewSignUpScreen; }), {"SIGN UP"}},
            {"sign-up at its foot",
             [](Navigator& navigator) -> QWidget* {
                 // The sign-up page is pushed directly and scrolled to its foot, where the login
                 // link is.
                 navigator.push(new NewSignUpScreen);
                 return scrolledToFoot(navigator.top());
             },
             {"SIGN UP", "Login"}},
            {"password recovery", push([] { return new NewForgetPassword; }), {"FORGET PASSWORD"}},
            {"one-time code",
             push([] {
                 // The verification page is given the code 123456 and an address to show.
                 return new NewVerificationScreen(QJsonValue(123456), "demo@zentrova.example");
             }),
             {"Verification"}},
            {"change password",
             push([] { return new ChangePasswordScreen("demo@zentrova.example", 0); }),
             {"RESET PASSWORD"}},
        };

        // The phone rows; most return the page pushed over the home page.
        QList<PageRow> phone = {
            {"home",
             [](Navigator& navigator) -> QWidget* { return navigator.top(); },
             {"Daily Test"}},
            {"home with course offers",
             [withoutPurchases](Navigator& navigator) -> QWidget* {
                 withoutPurchases();
                 return scrolledTo(navigator.top(), "Courses");
             },
             {"Courses", "Bank PO Complete", "Rs. 4999", "Quant Booster"}},
            {"drawer",
             [](Navigator& navigator) -> QWidget* {
                 // The drawer button is found by its object name on the home page; the drawer it
                 // opens is the widget checked.
                 navigator.top()->findChild<QToolButton*>("drawerButton")->click();
                 return navigator.top()->findChild<MainDrawer*>();
             },
             {"Delete Account"}},
            {"notifications",
             [](Navigator& navigator) -> QWidget* {
                 auto& notices = state<NotificationsListProvider>();
                 // On the phone the bell is on the home page itself.
                 navigator.topAs<Home>()->bell()->click();
                 return waitFor([&] { return !notices.isLoading; })
                            ? topPage<NotificationScreen>(navigator)
                            : nullptr;
             },
             {"Notifications", "Full Mock 4 is now open."}},
            {"choose test", push([] { return new TextCategoryScreen(0); }), {"Choose Test"}},
            {"exam categories",
             phonePage([] { return new GetExamScreen(GetExamScreen::Place::OwnPage); },
                       [] { state<AllTestListProveder>().loadGetExamData(4); },
                       [&tests] { return !tests.examCategories.isEmpty(); }),
             {"Banking"}},
            {"sections",
             phonePage([] { return new TestSeriesScreen("Area Tests"); },
                       [] { state<TestSeriesProveder>().loadMockSectionsList(1, 1); },
                       [&sections] { return !sections.sections.isEmpty(); }),
             {"Quantitative Aptitude"}},
            {"area tests",
             phonePage([] { return new MobileAllTestScreen("Quantitative Aptitude"); },
                       [] { loadTestList(1, "Quantitative Aptitude", 101); }, testListLoaded),
             {"Basics", "Advanced"},
             {kAnalyseButton}},
            {"mini mocks",
             phonePage([] { return new MobileAllTestScreen("Mini Mocks"); },
                       [] { loadTestList(4, "Mini Mocks", std::nullopt); }, testListLoaded),
             {"Mini Mock 2"},
             {kAnalyseButton}},
            {"full mocks",
             phonePage([] { return new MobileAllTestScreen("Full Mocks"); },
                       [] { loadTestList(5, "Full Mocks", std::nullopt); }, testListLoaded),
             {"Full Mock 3"},
             {kAnalyseButton}},
            {"exam runner",
             [](Navigator& navigator) -> QWidget* {
                 startSampleTest();
                 // On the phone the runner is a QuestionsPage, not the desktop StartExamScreen.
                 return topPage<QuestionsPage>(navigator);
             },
             {},
             {kPaletteNumbers}},
            {"exam runner with palette",
             [](Navigator& navigator) -> QWidget* {
                 startSampleTest();
                 QuestionsPage* page = topPage<QuestionsPage>(navigator);
                 // The question palette is in the page's drawer, opened here when the page came.
                 if (page)
                     page->openDrawer();
                 return page;
             },
             {},
             {kPaletteNumbers}},
        };
        // On the phone the one-test analysis needs the ABC button and the table label cells.
        phone += bothLooks(phoneAnalysisColours);
        phone += QList<PageRow>{
            {"solution review with palette",
             [reviewOf](Navigator& navigator) -> QWidget* {
                 QWidget* page = reviewOf(navigator);
                 // The drawer is opened only when the review is the phone class; otherwise the
                 // page is checked as it opened.
                 if (auto* mobile = qobject_cast<ExamQuestionsAnswerMobile*>(page))
                     mobile->openDrawer();
                 return page;
             },
             {},
             reviewColours},
            {"solution review of an answered question",
             [reviewOf](Navigator& navigator) -> QWidget* {
                 // Null when the review is not a ReviewPage, which fails the row.
                 auto* page = qobject_cast<ReviewPage*>(reviewOf(navigator));
                 if (!page)
                     return nullptr;
                 // The third question was answered: the answer toggle is hidden.
                 page->nextButton()->click();
                 // Two taps on Next move from the first question to the third.
                 page->nextButton()->click();
                 // The row fails when the answer toggle is still in sight on that question.
                 return page->answerToggle()->isHidden() ? page : nullptr;
             },
             {"Previous", "Next"},
             reviewColours},
            {"learn",
             phonePage([] { return new LearnScreen; },
                       [] {
                           state<LectureProveder>().loadLiveLecturesData();
                           state<LectureProveder>().loadSubjectData();
                       },
                       lecturesLoaded),
             {"Percentages in 45 minutes"}},
            {"learn, recorded",
             [](Navigator& navigator) -> QWidget* {
                 auto& lectures = state<LectureProveder>();
                 lectures.loadLiveLecturesData();
                 lectures.loadSubjectData();
                 auto* page = new LearnScreen;
                 navigator.push(page);
                 if (!waitFor(lecturesLoaded))
                     return nullptr;
                 // Tab index 1 shows the recorded lectures, listed by subject.
                 page->tabs()->setCurrentIndex(1);
                 return page;
             },
             {"Quantitative Aptitude"}},
            {"recorded lectures",
             [&lectures](Navigator& navigator) -> QWidget* {
                 // Only the subjects are loaded here; the recorded list needs the first subject's
                 // id.
                 lectures.loadSubjectData();
                 if (!waitFor([&] { return !lectures.subjects.isEmpty(); }))
                     return nullptr;
                 lectures.loadRecordedVideo(lectures.subjects.first().id);
                 // The page is pushed after the recorded lectures are asked for, and returned once
                 // they have come.
                 navigator.push(new RecordedLecturesScreen);
                 return waitFor(recordedLoaded) ? navigator.top() : nullptr;
             },
             {"Percentages: the basics"}},
            {"lecture playlist",
             [&lectures](Navigator& navigator) -> QWidget* {
                 lectures.loadSubjectData();
                 if (!waitFor([&] { return !lectures.subjects.isEmpty(); }))
                     return nullptr;
                 lectures.loadRecordedVideo(lectures.subjects.first().id);
                 if (!waitFor(recordedLoaded))
                     return nullptr;
                 // The page as a lecture without a video opens it: the player starts nothing.
                 navigator.push(new LearnPlaylist(
                     std::nullopt, lectures.recordedLectures.first().title.value_or(QString())));
                 return navigator.top();
             },
             {"Time and work: the LCM method"}},
            {"study materials",
             [](Navigator& navigator) -> QWidget* {
                 auto& notes = state<StudyMateralsProveder>();
                 // The Notes tile on the home page opens the list of materials.
                 navigator.topAs<Home>()->tile(QStringLiteral("Notes"))->click();
                 return waitFor([&] { return !notes.isLoading; }) ? navigator.top() : nullptr;
             },
             {"Syllogism rules"}},
            {"study material",
             [](Navigator& navigator) -> QWidget* {
                 auto& notes = state<StudyMateralsProveder>();
                 navigator.topAs<Home>()->tile(QStringLiteral("Notes"))->click();
                 if (!waitFor([&] { return !notes.isLoading; }))
                     return nullptr;
                 // Tapping the first card pushes the PDF page, which is then checked.
                 return tapFirst<MaterialCard>(navigator.top()) ? topPage<PDFViewPage>(navigator)
                                                                : nullptr;
             },
             {"Data Interpretation sets"}},
            {"courses",
             phonePage([] { return new CoursesScreen(QString()); },
                       [] { state<CoursesDetailsProveder>().loadCoursesDetails(1); },
                       [&courses] { return !courses.courses.isEmpty(); }),
             {"Bank PO Complete", "Quant Booster"}},
            {"course details",
             [&courses](Navigator& navigator) -> QWidget* {
                 // The courses are asked for before the page is pushed, and the first course row
                 // is tapped once they have come.
                 courses.loadCoursesDetails(1);
                 navigator.push(new CoursesScreen(QString()));
                 if (!waitFor([&] { return !courses.courses.isEmpty(); }))
                     return nullptr;
                 // The tapped row pushes the course details page, waited for with topPage.
                 return tapFirst<PhoneCourseRow>(navigator.top())
                            ? topPage<CourseDetails>(navigator)
                            : nullptr;
             },
             {"Bank PO Complete"}},
            {"my courses",
             phonePage([] { return new OrderList; },
                       [] { state<OrderListProvider>().loadAllOrderList(); },
                       [&orders] { return !orders.isLoading && !orders.orders.isEmpty(); }),
             {"Quant Booster"}},
            {"help",
             push([] { return new HelpScreen; }),
             {"Contact Us", "support@zentrova.example"}},
            {"exit question",
             [](Navigator& navigator) -> QWidget* {
                 // The system back on the home page, the first page of the stack.
                 navigator.topAs<Home>()->canPop();
                 // The home page is returned so the exit question is checked along with what lies
                 // under it.
                 return navigator.top();
             },
             {"Exit App", "Yes", "No"}},
            {"login", push([] { return new LoginScreen; }), {"LOGIN TO YOUR ACCOUNT"}},
            {"password recovery",
             push([] { return new ForegtPasswordScreen; }),
             {"FORGOT PASSWORD"}},
            {"one-time code",
             push([] {
                 return new VerificationScreen(QJsonValue(123456), "demo@zentrova.example");
             }),
             {"VERIFY OTP"}},
            {"new password",
             push([] { return new NewPasswordScreen("demo@zentrova.example"); }),
             {"RESET PASSWORD"}},
        };

        // Two looks, each at two window sizes; "Windows" is the desktop look, "Android" the phone
        // look.
        const QList<QPair<QString, QList<QSize>>> looks = {
            {QStringLiteral("Windows"), {{1366, 768}, {1920, 1080}}},
            {QStringLiteral("Android"), {{360, 780}, {412, 900}}}};
        // Rows of one look and size are added together, so startLook runs once per look and size
        // instead of once per row.
        for (const auto& [look, sizes] : looks) {
            const QList<PageRow>& pages = look == QLatin1String("Windows") ? desktop : phone;
            for (const QSize& size : sizes) {
                for (const PageRow& page : pages) {
                    // Row names read like "desktop 1366x768 dashboard": the look, the size, then
                    // the page.
                    QTest::addRow("%s %dx%d %s",
                                  look == QLatin1String("Windows") ? "desktop" : "phone",
                                  size.width(), size.height(), page.name)
                        << look << size << page.open << page.shown << page.exceptions;
                }
            }
        }
    }

    void everyTextShowsWhole()
    {
        QFETCH(QString, look);
        QFETCH(QSize, size);
        QFETCH(Open, open);
        QFETCH(QStringList, shown);
        QFETCH(QList<TextException>, exceptions);
        // A row of the same look and size reuses the first page the last startLook set up.
        if (look != m_look || size != m_size)
            startLook(look, size);
        // Back to the look's first page: what a row pushed leaves; the frame keeps its content
        // page until the next row changes it.
        popAllTo(1);
        // Null means the row's steps did not reach the page within the waits.
        QWidget* page = open(m_app->navigator());
        QVERIFY2(page, "the page did not open");
        // The checks read geometry and text, so they run only once nothing moves any more.
        QVERIFY2(settle(), "the window did not come to rest");
        // Every check runs, and all their findings are joined into a single failure message, so
        // one run shows all problems on the page.
        QStringList faults = unreadableTexts(page, exceptions);
        faults << idleScrollBars(page) << pagesScrollingSideways(page)
               << cutFrames(page, exceptions) << paintedOver(page, exceptions);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // These texts, of widgets in sight on the page, are what the expected texts are looked for
        // in.
        const QStringList texts = textsInSight(page);
        // A page that opened blank, or did not open over the one before, shows nothing new.
        QVERIFY2(!texts.isEmpty(), "no text is in sight");
        for (const QString& text : shown) {
            // Long names push all but the first of the texts looked for out of sight, and show
            // a name as its beginning.
            const bool inSight =
                longNames() ? std::any_of(texts.begin(), texts.end(),
                                          [&](const QString& t) { return t.startsWith(text); })
                            : texts.contains(text);
            // The message names the text that was not found.
            QVERIFY2(inSight, qPrintable(text + " is not in sight"));
            if (longNames())
                break;
        }
    }
};

// QTEST_MAIN makes the application object that TestApp, the checks and the demo server all run
// inside, then runs every slot of the test class in order.
QTEST_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"
