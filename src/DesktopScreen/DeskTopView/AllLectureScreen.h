#pragma once

#include "Widgets/PlaceholderPage.h"

class AllLectureScreen : public PlaceholderPage {
    Q_OBJECT
public:
    AllLectureScreen();
};
