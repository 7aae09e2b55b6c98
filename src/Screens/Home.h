#pragma once

#include "Widgets/PlaceholderPage.h"

class Home : public PlaceholderPage {
    Q_OBJECT
public:
    Home();
};
