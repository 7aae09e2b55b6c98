/*
 * Shows the course catalogue held by CoursesDetailsProveder in the base page's lazy list,
 * rebuilding the rows whenever that state announces a change. A tap on a row opens the course's
 * detail page.
 */
#include "Screens/CoursesScreen.h"

#include "Provider/CoursesDetailsProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/CourseDetails.h"
#include "Screens/Courses/CourseRows.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"

CoursesScreen::CoursesScreen(const QString& titleText)
    : PhoneCourseListPage(titleText + QStringLiteral(" Courses")), title(titleText)
{
    connect(&state<CoursesDetailsProveder>(), &ChangeNotifier::changed, this,
            &CoursesScreen::refresh);
    refresh();
}

void CoursesScreen::refresh()
{
    const auto& courses = state<CoursesDetailsProveder>().courses;
    emptyView()->setVisible(courses.isEmpty());
    // Each row reads its course from the state when it is bound, not from a captured copy, and
    // takes the current window width before its texts.
    auto bind = [this](QWidget* row, int index) {
        auto* card = static_cast<PhoneCourseRow*>(row);
        card->applyWindowWidth(windowWidth());
        card->bind(index, state<CoursesDetailsProveder>().courses.at(index));
    };
    auto make = [this, bind](int index) -> QWidget* {
        auto* card = new PhoneCourseRow;
        connect(card, &QAbstractButton::clicked, this, [this, card] { openCourse(card->index()); });
        bind(card, index);
        return card;
    };
    list()->setRows(int(courses.size()), make, bind);
}

void CoursesScreen::openCourse(int index)
{
    const auto& courses = state<CoursesDetailsProveder>().courses;
    // The index comes from the row's last bind, so it is checked against the list as it is now.
    if (index < 0 || index >= courses.size())
        return;
    const CoursesListModel& course = courses.at(index);
    Navigator::current().push(new CourseDetails(course.course_name, course));
}
