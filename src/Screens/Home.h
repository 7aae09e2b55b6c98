#pragma once

#include "Widgets/PlaceholderPage.h"

class Home : public PlaceholderPage {
    Q_OBJECT
public:
    Home();

    // Back asks whether to end the application; the page itself never leaves.
    bool canPop() override;
};
