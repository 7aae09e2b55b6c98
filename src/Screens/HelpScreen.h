#pragma once

#include "Widgets/PlaceholderPage.h"

class HelpScreen : public PlaceholderPage {
    Q_OBJECT
public:
    HelpScreen();
};
