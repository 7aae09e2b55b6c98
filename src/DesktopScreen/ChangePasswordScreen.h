#pragma once

#include "Widgets/PlaceholderPage.h"

class ChangePasswordScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ChangePasswordScreen(const QString& email, int flag);
};
