#pragma once

#include "Screens/Drills/DrillQuestionPage.h"

// The speed-math drill: an equation to solve from its options.
class SpeedMathTestScreen : public DrillQuestionPage {
    Q_OBJECT
public:
    SpeedMathTestScreen();
};
