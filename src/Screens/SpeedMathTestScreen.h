#pragma once

#include "Widgets/PlaceholderPage.h"

class SpeedMathTestScreen : public PlaceholderPage {
    Q_OBJECT
public:
    SpeedMathTestScreen();
};
