#pragma once

#include "Widgets/PlaceholderPage.h"

class LoginScreen : public PlaceholderPage {
    Q_OBJECT
public:
    LoginScreen();
};
