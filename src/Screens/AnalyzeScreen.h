#pragma once

#include "Widgets/PlaceholderPage.h"

class AnalyzeScreen : public PlaceholderPage {
    Q_OBJECT
public:
    AnalyzeScreen();
};
