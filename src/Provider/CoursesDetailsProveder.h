#pragma once

#include "Provider/ChangeNotifier.h"

class CoursesDetailsProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void loadCoursesDetails(int categoryId);
};
