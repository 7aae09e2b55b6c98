#pragma once

#include "Screens/Drills/DrillQuestionPage.h"

// The vocabulary drill: the meaning of a word, and the word to pick among its options. The phones
// write both with a capital first letter only.
class VocabularyTestScreen : public DrillQuestionPage {
    Q_OBJECT
public:
    VocabularyTestScreen();
};
