#pragma once

#include "Widgets/PlaceholderPage.h"

class AllTestScreen : public PlaceholderPage {
    Q_OBJECT
public:
    AllTestScreen();
};
