#pragma once

#include "Widgets/PlaceholderPage.h"

class SingleTestAnalyze : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SingleTestAnalyze(int flag);
};
