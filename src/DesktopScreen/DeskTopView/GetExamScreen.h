#pragma once

#include "Widgets/PlaceholderPage.h"

class GetExamScreen : public PlaceholderPage {
    Q_OBJECT
public:
    GetExamScreen();
};
