#pragma once

#include "Widgets/PlaceholderPage.h"

class Dashboard : public PlaceholderPage {
    Q_OBJECT
public:
    Dashboard();
};
