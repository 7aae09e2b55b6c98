#pragma once

#include "Widgets/PlaceholderPage.h"

class CoursesScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit CoursesScreen(const QString& title);
};
