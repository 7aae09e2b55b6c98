#pragma once

#include "Widgets/PlaceholderPage.h"

class SupportScreen : public PlaceholderPage {
    Q_OBJECT
public:
    SupportScreen();
};
