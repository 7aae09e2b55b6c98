#include "Screens/TestQuestions.h"

QuestionsPage::QuestionsPage() {}
