#pragma once

#include <QLatin1String>

#include <array>

// The names of the desktop frame's pages, as MenueProveder holds them: the page name, and the
// sub-page names of "Test" and "Learn". The frame compares them exactly, case and blanks
// included, so code names a page only through these constants, never by a text of its own.
namespace PageName {
inline constexpr QLatin1String Home("Home");
inline constexpr QLatin1String Test("Test");
inline constexpr QLatin1String Analysis("Analysis");
inline constexpr QLatin1String SingleTestAnalyze("SingleTestAnalyze");
inline constexpr QLatin1String ABCAnalyze("ABCAnalyze");
inline constexpr QLatin1String Learn("Learn");
inline constexpr QLatin1String Notes("Notes");
inline constexpr QLatin1String Blog("Blog");
inline constexpr QLatin1String Support("support");
inline constexpr QLatin1String MyCourse("My Course");
inline constexpr QLatin1String CourseList("CourseList");
inline constexpr QLatin1String SpeedMath("speed-math");
inline constexpr QLatin1String VocabularyQuestions("vocabulary-questions");

// Sub-pages of "Test" (MenueProveder.testScreenName): the test list and the section list.
inline constexpr QLatin1String TestList("all_test_screen");
inline constexpr QLatin1String SectionList("all_test_screen1");
// Sub-page of "Learn" (MenueProveder.videoScreenName): the lecture video.
inline constexpr QLatin1String PlayVideo("play_video");
} // namespace PageName

// The side menu's test types, by label and code. A label is also a Test sub-page name: like any
// sub-page name but the two lists', it shows the exam categories.
struct TestType {
    QLatin1String label;
    int code;
};
inline constexpr std::array testTypes = {
    TestType{QLatin1String("Area Test"), 1},
    TestType{QLatin1String("Sectional"), 2},
    TestType{QLatin1String("Mini Mock"), 4},
    TestType{QLatin1String("Full Mock"), 5},
};

// The label of a test type's code; "Area Test" for a code that is none of them.
constexpr QLatin1String testTypeLabel(int code)
{
    for (const TestType& type : testTypes) {
        if (type.code == code)
            return type.label;
    }
    return testTypes.front().label;
}

// One page of the frame: a page name, and the sub-page name that picks it among the pages of
// that name. Without a sub-page name it is the page for every other sub-page name.
struct FramePage {
    QLatin1String name;
    QLatin1String subPage = {};
};

// Every page the frame shows, in one list. The frame's table of content pages has one page for
// each of these and for nothing else; a name the list lacks shows the exam categories.
inline constexpr std::array framePages = {
    FramePage{PageName::Home},
    FramePage{PageName::Test, PageName::TestList},
    FramePage{PageName::Test, PageName::SectionList},
    FramePage{PageName::Test},
    FramePage{PageName::Analysis},
    FramePage{PageName::SingleTestAnalyze},
    FramePage{PageName::ABCAnalyze},
    FramePage{PageName::Learn, PageName::PlayVideo},
    FramePage{PageName::Learn},
    FramePage{PageName::Notes},
    FramePage{PageName::Blog},
    FramePage{PageName::Support},
    FramePage{PageName::MyCourse},
    FramePage{PageName::CourseList},
    FramePage{PageName::SpeedMath},
    FramePage{PageName::VocabularyQuestions},
};
