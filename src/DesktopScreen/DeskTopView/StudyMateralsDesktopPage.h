#pragma once

#include "Widgets/PlaceholderPage.h"

class StudyMateralsDesktopPage : public PlaceholderPage {
    Q_OBJECT
public:
    StudyMateralsDesktopPage();
};
