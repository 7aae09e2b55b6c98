#pragma once

#include "Screens/Courses/PhoneCourseListPage.h"

// The student's bought courses on phones ("My Courses"). It has no progress circle: while the
// orders load it shows its empty view.
class OrderList : public PhoneCourseListPage {
    Q_OBJECT
public:
    OrderList();

private:
    void refresh();
};
