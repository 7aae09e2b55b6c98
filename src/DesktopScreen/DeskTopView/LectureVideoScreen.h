#pragma once

#include "Widgets/PlaceholderPage.h"

class LectureVideoScreen : public PlaceholderPage {
    Q_OBJECT
public:
    LectureVideoScreen();
};
