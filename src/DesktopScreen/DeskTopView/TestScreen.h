#pragma once

#include "Widgets/PlaceholderPage.h"

class TestScreen : public PlaceholderPage {
    Q_OBJECT
public:
    TestScreen();
};
