#pragma once

#include "Widgets/PlaceholderPage.h"

class NotificationScreen : public PlaceholderPage {
    Q_OBJECT
public:
    NotificationScreen();
};
