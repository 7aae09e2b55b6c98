#include "Provider/LookPages.h"

#include "DesktopScreen/DeskTopView/ExamQuestionAnswerDesktop.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/CoursesScreen.h"
#include "Screens/ExamQuestionsAnswerMobile.h"
#include "Screens/Home.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/SpeedMathTestScreen.h"
#include "Screens/Start/NewUpdateDialog.h"
#include "Screens/StartTest.h"
#include "Screens/TestQuestions.h"
#include "Screens/TextCategoryScreen.h"
#include "Screens/VocabularyScoreScreen.h"
#include "Screens/VocabularyTestScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

namespace {
bool isWindows()
{
    return Session::deviceType == QLatin1String("Windows");
}
} // namespace

void pushLoginPageOfLook()
{
    if (Session::isDesktopLook())
        Navigator::current().push(new NewLoginScreen);
    else
        Navigator::current().push(new LoginScreen);
}

void pushHomePageOfLook()
{
    if (Session::isDesktopLook())
        Navigator::current().push(new LayoutScreen);
    else
        Navigator::current().push(new Home);
}

bool pushCourseOfferOfLook()
{
    if (Session::deviceType == QLatin1String("iOS"))
        return false;
    if (isWindows()) {
        Navigator::current().push(new LayoutScreen);
        state<MenueProveder>().updateScreen(PageName::CourseList);
    } else {
        Navigator::current().push(new CoursesScreen(QString()));
    }
    return true;
}

void pushExamRunnerOfLook()
{
    if (isWindows())
        Navigator::current().push(new StartExamScreen);
    else
        Navigator::current().push(new QuestionsPage);
}

void pushPausedTestExitOfLook()
{
    if (isWindows()) {
        state<MenueProveder>().testTypeData(QString());
        Navigator::current().push(new LayoutScreen);
    } else {
        Navigator::current().push(new TextCategoryScreen(1));
    }
}

void pushSubmittedTestAnalysisOfLook()
{
    if (Session::isDesktopLook()) {
        Navigator::current().push(new LayoutScreen);
        state<MenueProveder>().updateScreen(PageName::SingleTestAnalyze);
    } else {
        Navigator::current().push(new SingleTestAnalyze(1));
    }
}

void showDrillPageOfLook(DrillKind drill)
{
    const bool speedMath = drill == DrillKind::SpeedMath;
    if (Session::isDesktopLook()) {
        state<MenueProveder>().updateScreen(speedMath ? PageName::SpeedMath
                                                      : PageName::VocabularyQuestions);
    } else if (speedMath) {
        Navigator::current().push(new SpeedMathTestScreen);
    } else {
        Navigator::current().push(new VocabularyTestScreen);
    }
}

void pushDrillScorePage(int correct, int total, const QString& title)
{
    Navigator::current().push(new VocabularyScoreScreen(correct, total, title));
}

void pushAnswerReviewOfLook(QList<ExamAnalysisModel::Sections>& sections)
{
    if (Session::isDesktopLook())
        Navigator::current().push(new ExamQuestionAnswerDesktop(sections));
    else
        Navigator::current().push(new ExamQuestionsAnswerMobile(sections));
}

void pushNewUpdateDialog(const QString& message, bool urgent, const QString& address)
{
    Navigator::current().push(new NewUpdateDialog(message, urgent, address));
}
