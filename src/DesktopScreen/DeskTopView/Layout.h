#pragma once

#include "Widgets/PlaceholderPage.h"

class LayoutScreen : public PlaceholderPage {
    Q_OBJECT
public:
    LayoutScreen();
};
