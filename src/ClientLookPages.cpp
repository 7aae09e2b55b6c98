/*
 * Installs the client's LookPages, which choose between the desktop and phone pages whenever
 * navigation asks for one. Most choices follow Session::isDesktopLook, but the course offer, exam
 * runner and paused-test exit follow whether the device type is "Windows". Several desktop
 * branches push the LayoutScreen frame and tell MenueProveder which page to show inside it, rather
 * than pushing the page itself.
 */
#include "ClientLookPages.h"

#include "DesktopScreen/DeskTopView/ExamQuestionAnswerDesktop.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "Provider/LookPages.h"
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
    // Only the exact text "Windows" counts; any other device type takes the phone pages.
    return Session::deviceType == QLatin1String("Windows");
}

void push(Page* page)
{
    Navigator::current().push(page);
}

class ClientLookPages final : public LookPages {
public:
    void pushLoginPage() override
    {
        if (Session::isDesktopLook())
            push(new NewLoginScreen);
        else
            push(new LoginScreen);
    }

    void pushHomePage() override
    {
        if (Session::isDesktopLook())
            push(new LayoutScreen);
        else
            push(new Home);
    }

    void pushDashboard() override
    {
        if (Session::isDesktopLook()) {
            // The frame's page is set to Home before the frame is pushed; pushCourseOffer and
            // pushSubmittedTestAnalysis set theirs after pushing.
            state<MenueProveder>().updateScreen(PageName::Home);
            push(new LayoutScreen);
        } else {
            push(new Home);
        }
    }

    void pushCourseOffer() override
    {
        if (isWindows()) {
            push(new LayoutScreen);
            state<MenueProveder>().updateScreen(PageName::CourseList);
        } else {
            push(new CoursesScreen(QString()));
        }
    }

    void pushExamRunner() override
    {
        if (isWindows())
            push(new StartExamScreen);
        else
            push(new QuestionsPage);
    }

    void pushPausedTestExit() override
    {
        if (isWindows()) {
            // The test type is cleared before the frame is pushed.
            state<MenueProveder>().testTypeData(QString());
            push(new LayoutScreen);
        } else {
            push(new TextCategoryScreen(1));
        }
    }

    void pushSubmittedTestAnalysis() override
    {
        if (Session::isDesktopLook()) {
            push(new LayoutScreen);
            state<MenueProveder>().updateScreen(PageName::SingleTestAnalyze);
        } else {
            push(new SingleTestAnalyze(1));
        }
    }

    void showDrillPage(DrillKind drill) override
    {
        const bool speedMath = drill == DrillKind::SpeedMath;
        // On the desktop nothing is pushed: only MenueProveder's current page changes.
        if (Session::isDesktopLook()) {
            state<MenueProveder>().updateScreen(speedMath ? PageName::SpeedMath
                                                          : PageName::VocabularyQuestions);
        } else if (speedMath) {
            push(new SpeedMathTestScreen);
        } else {
            push(new VocabularyTestScreen);
        }
    }

    void pushDrillScorePage(int correct, int total, const QString& title) override
    {
        // The score page is the same in both looks.
        push(new VocabularyScoreScreen(correct, total, title));
    }

    void pushAnswerReview(QList<ExamAnalysisModel::Sections>& sections) override
    {
        // Both review pages get the same sections list by reference.
        if (Session::isDesktopLook())
            push(new ExamQuestionAnswerDesktop(sections));
        else
            push(new ExamQuestionsAnswerMobile(sections));
    }

    void pushNewUpdateDialog(const QString& message, bool urgent, const QString& address) override
    {
        push(new NewUpdateDialog(message, urgent, address));
    }
};

} // namespace

void installClientLookPages()
{
    // Ownership of the new instance passes to LookPages::install.
    LookPages::install(std::make_unique<ClientLookPages>());
}
