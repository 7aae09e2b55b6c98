#pragma once

#include "Widgets/PlaceholderPage.h"

class TextCategoryScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit TextCategoryScreen(int backToHome);
};
