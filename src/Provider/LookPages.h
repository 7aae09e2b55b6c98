#pragma once

#include "Model/ExamAnalysisModel.h"

#include <QList>

#include <memory>
#include <optional>

class QString;

// The two drills, for the page choices below.
enum class DrillKind { SpeedMath, Vocabulary };

// Which page of which look comes next. State objects call these when an operation must open a
// page, and so do pages whose next page belongs to the look: no state object knows a page, and
// no page tests the device type to pick the next one. A call pushes a new page over the current
// one, or, where it says so, turns the desktop frame to another page; nothing is replaced.
//
// The pages sit above the state objects, so the page library makes the choices and installs
// them at start-up, before the first page (installClientLookPages); tests install them the same
// way.
class LookPages {
public:
    virtual ~LookPages() = default;

    // The installed choices; installing again replaces them.
    static LookPages& current();
    static void install(std::unique_ptr<LookPages> pages);

    // iOS offers no courses: no course block on the phone home page, no "My Courses" in the
    // drawer, and nothing at all when a test turns out not to be bought.
    static bool offersCourses();

    // The desktop login page on "Windows" and "MacOS", the phone login page otherwise.
    virtual void pushLoginPage() = 0;

    // The signed-in first page: the desktop frame, on the page chosen last, on "Windows" and
    // "MacOS"; the phone home page otherwise.
    virtual void pushHomePage() = 0;

    // The way home from a page over the frame: a new frame on its "Home" page on "Windows" and
    // "MacOS", the phone home page otherwise.
    virtual void pushDashboard() = 0;

    // The course offer shown when a test is not bought, where the look offers courses: the frame
    // on its "CourseList" page on "Windows", the phone course page on the other systems.
    virtual void pushCourseOffer() = 0;

    // The runner of the started test: the "Windows" runner there, the phones' runner everywhere
    // else.
    virtual void pushExamRunner() = 0;

    // After a pause: a new frame showing the exam categories on "Windows", the phone test-type
    // page on the other systems.
    virtual void pushPausedTestExit() = 0;

    // After a submit: a new frame on its "SingleTestAnalyze" page on "Windows" and "MacOS", the
    // phone one-test analysis page otherwise.
    virtual void pushSubmittedTestAnalysis() = 0;

    // The page of a drill run: on "Windows" and "MacOS" the frame switches to its "speed-math" or
    // "vocabulary-questions" page, which stops both drills' timers on the way; the phones push
    // the drill page.
    virtual void showDrillPage(DrillKind drill) = 0;

    // The score page of a drill run, pushed over whatever shows, in both looks.
    virtual void pushDrillScorePage(int correct, int total, const QString& title) = 0;

    // The solution review of the analysed test, over the whole window: the desktop review on
    // "Windows" and "MacOS", the phone review otherwise. The review reads `sections`, the
    // analysis state's own list, for its section drop-down; it is not copied, so a load still
    // filling it shows there.
    virtual void pushAnswerReview(QList<ExamAnalysisModel::Sections>& sections) = 0;

    // The "New Update" dialog over whatever shows, in both looks: the back end's message,
    // "IGNORE" unless the update is urgent, and "UPDATE NOW", which opens `address`.
    virtual void pushNewUpdateDialog(const QString& message, bool urgent,
                                     const QString& address) = 0;
};
