#pragma once

#include "Widgets/PlaceholderPage.h"

class CoursesListScreen : public PlaceholderPage {
    Q_OBJECT
public:
    CoursesListScreen();
};
