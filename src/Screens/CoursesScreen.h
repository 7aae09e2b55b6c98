#pragma once

#include "Screens/Courses/PhoneCourseListPage.h"

// The course catalogue of the exam category on phones: one card per course, each leading to the
// course's details. It shows what the catalogue holds, and its empty view until courses arrive.
class CoursesScreen : public PhoneCourseListPage {
    Q_OBJECT
public:
    explicit CoursesScreen(const QString& title);

    const QString title;

private:
    void refresh();
    void openCourse(int index);
};
