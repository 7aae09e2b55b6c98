#pragma once

#include "Widgets/PlaceholderPage.h"

// The analysis of one test. The flag is 1 when a phone opens it right after a submit: back then
// leads to the "Choose Test" page instead of the runner below.
class SingleTestAnalyze : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SingleTestAnalyze(int flag);

    const int flag;

    bool canPop() override;
};
