/*
 * Keeps one static table that maps frame pages (a page name with an optional sub-page name) to
 * content-page choices, and answers three queries on it: an exact lookup, the list of all pages,
 * and the choice for the menu's current state. Each choice carries the page's type_index, so a
 * caller can compare it with the page on show, and a factory that makes a new instance.
 */
#include "DesktopScreen/DeskTopView/FrameContent.h"

#include "DesktopScreen/DeskTopView/ABC_AnalysisDesktop.h"
#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/BlogScreen.h"
#include "DesktopScreen/DeskTopView/CoursesListScreen.h"
#include "DesktopScreen/DeskTopView/Dashboard.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "DesktopScreen/DeskTopView/MyCouresScreen.h"
#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"
#include "DesktopScreen/DeskTopView/SupportScreen.h"
#include "DesktopScreen/DeskTopView/TestScreen.h"
#include "Provider/MenueProveder.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/SpeedMathTestScreen.h"
#include "Screens/VocabularyTestScreen.h"

#include <QList>

namespace FrameContent {

namespace {

// Works only for default-constructible page types; typeid supplies the type to compare.
template <class T> Choice contentPage()
{
    return {typeid(T), [] { return new T; }};
}

struct Row {
    FramePage page;
    Choice content;
};

// A function-local static, so the table is built once on first use and lives until exit.
const QList<Row>& table()
{
    namespace Name = PageName;
    static const QList<Row> rows = {
        {{Name::Home}, contentPage<Dashboard>()},
        {{Name::Test, Name::TestList}, contentPage<AllTestScreen>()},
        {{Name::Test, Name::SectionList}, contentPage<TestScreen>()},
        {{Name::Test}, contentPage<GetExamScreen>()},
        {{Name::Analysis}, contentPage<DesktopAnalyzeScreen>()},
        {{Name::SingleTestAnalyze},
         {typeid(SingleTestAnalyze), [] { return new SingleTestAnalyze(0); }}},
        {{Name::ABCAnalyze}, contentPage<ABC_AnalysisDesktop>()},
        {{Name::Learn, Name::PlayVideo}, contentPage<LectureVideoScreen>()},
        {{Name::Learn}, contentPage<AllLectureScreen>()},
        {{Name::Notes}, contentPage<StudyMateralsDesktopPage>()},
        {{Name::Blog}, contentPage<BlogScreen>()},
        {{Name::Support}, contentPage<SupportScreen>()},
        {{Name::MyCourse}, contentPage<PopularCouresScreen>()},
        {{Name::CourseList}, contentPage<CoursesListScreen>()},
        {{Name::SpeedMath}, contentPage<SpeedMathTestScreen>()},
        {{Name::VocabularyQuestions}, contentPage<VocabularyTestScreen>()},
    };
    return rows;
}

// Names are compared exactly, case and blanks included.
const Choice* lookUp(const QString& name, const QString& subPage)
{
    const Choice* anySubPage = nullptr;
    for (const Row& row : table()) {
        if (row.page.name != name)
            continue;
        if (row.page.subPage.isEmpty())
            anySubPage = &row.content;
        else if (row.page.subPage == subPage)
            return &row.content;
    }
    return anySubPage;
}

} // namespace

// Unlike lookUp, the sub-page must match exactly: {Test, ""} finds GetExamScreen, but {Test, "x"}
// finds nothing.
const Choice* find(const FramePage& page)
{
    for (const Row& row : table()) {
        if (row.page.name == page.name && row.page.subPage == page.subPage)
            return &row.content;
    }
    return nullptr;
}

// Pages come out in table order.
QList<FramePage> pages()
{
    QList<FramePage> out;
    for (const Row& row : table())
        out << row.page;
    return out;
}

// When lookUp finds nothing, the exam-category page is returned.
Choice choose(const MenueProveder& menu)
{
    if (const Choice* choice = lookUp(menu.screenName, menu.subPageName()))
        return *choice;
    return contentPage<GetExamScreen>();
}

} // namespace FrameContent
