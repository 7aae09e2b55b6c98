#pragma once

#include "Widgets/PlaceholderPage.h"

class BlogScreen : public PlaceholderPage {
    Q_OBJECT
public:
    BlogScreen();
};
