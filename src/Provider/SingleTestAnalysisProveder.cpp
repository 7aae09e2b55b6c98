#include "Provider/SingleTestAnalysisProveder.h"

void SingleTestAnalysisProveder::loadData(int testId)
{
    Q_UNUSED(testId);
}
