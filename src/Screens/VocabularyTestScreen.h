#pragma once

#include "Widgets/PlaceholderPage.h"

class VocabularyTestScreen : public PlaceholderPage {
    Q_OBJECT
public:
    VocabularyTestScreen();
};
