#pragma once

#include "Widgets/PlaceholderPage.h"

class NewLoginScreen : public PlaceholderPage {
    Q_OBJECT
public:
    NewLoginScreen();
};
