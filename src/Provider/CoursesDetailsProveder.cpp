#include "Provider/CoursesDetailsProveder.h"

void CoursesDetailsProveder::loadCoursesDetails(int categoryId)
{
    Q_UNUSED(categoryId);
}
