#pragma once

#include "Widgets/PlaceholderPage.h"

class DesktopAnalyzeScreen : public PlaceholderPage {
    Q_OBJECT
public:
    DesktopAnalyzeScreen();
};
