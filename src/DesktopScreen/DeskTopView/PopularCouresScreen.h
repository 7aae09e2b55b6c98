/*
 * Declares the "My Courses" placeholder page, made with no arguments.
 */
#pragma once

#include "Widgets/PlaceholderPage.h"

class PopularCouresScreen : public PlaceholderPage {
    Q_OBJECT
public:
    PopularCouresScreen();
};
