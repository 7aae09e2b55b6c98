#include "Provider/SpeedMathTestProvider.h"

void SpeedMathTestProvider::closeTimer()
{
    questionTimer.stop();
    pauseTimer.stop();
    notifyListeners();
}

void SpeedMathTestProvider::forgetStudentData()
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
