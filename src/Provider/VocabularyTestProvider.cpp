#include "Provider/VocabularyTestProvider.h"

void VocabularyTestProvider::closeTimer()
{
    questionTimer.stop();
    pauseTimer.stop();
    notifyListeners();
}

void VocabularyTestProvider::forgetStudentData()
{
    questionTimer.stop();
    pauseTimer.stop();
    statusList.clear();
    totalQuestions = 0;
    isLoading = false;
    correctAnswers = 0;
    attemptedQuestions = 0;
    notifyListeners();
}
