#pragma once

#include "Model/ExamAnalysisModel.h"

#include <QList>

class QString;

// Which page of which look comes next. State objects call these when an operation must open a
// page; the pages themselves are chosen here (defined with the pages), so that no state object
// knows a page or tests the device type to pick one. Each call pushes a new page over the current
// one; nothing is replaced.

// The desktop login page on "Windows" and "MacOS", the phone login page otherwise.
void pushLoginPageOfLook();

// The signed-in first page: the desktop frame on "Windows" and "MacOS", the phone home page
// otherwise.
void pushHomePageOfLook();

// The course offer shown when a test is not bought: the frame on its "CourseList" page on
// "Windows", the phone course page on the other systems except iOS, which shows nothing.
// Returns whether a page was opened.
bool pushCourseOfferOfLook();

// The runner of the started test: the "Windows" runner there, the phones' runner everywhere else.
void pushExamRunnerOfLook();

// After a pause: a new frame showing the exam categories on "Windows", the phone test-type page
// on the other systems.
void pushPausedTestExitOfLook();

// After a submit: a new frame on its "SingleTestAnalyze" page on "Windows" and "MacOS", the
// phone one-test analysis page otherwise.
void pushSubmittedTestAnalysisOfLook();

// The two drills, for the page choices below.
enum class DrillKind { SpeedMath, Vocabulary };

// The page of a drill run: on "Windows" and "MacOS" the frame switches to its "speed-math" or
// "vocabulary-questions" page, which stops both drills' timers on the way; the phones push the
// drill page.
void showDrillPageOfLook(DrillKind drill);

// The score page of a drill run, pushed over whatever shows, in both looks.
void pushDrillScorePage(int correct, int total, const QString& title);

// The solution review of the analysed test, over the whole window: the desktop review on
// "Windows" and "MacOS", the phone review otherwise. The review reads `sections`, the analysis
// state's own list, for its section drop-down; it is not copied, so a load still filling it
// shows there.
void pushAnswerReviewOfLook(QList<ExamAnalysisModel::Sections>& sections);

// The "New Update" dialog over whatever shows, in both looks: the back end's message, "IGNORE"
// unless the update is urgent, and "UPDATE NOW", which opens `address`.
void pushNewUpdateDialog(const QString& message, bool urgent, const QString& address);
