#include "Provider/AllTestListProveder.h"

void AllTestListProveder::loadGetExamData(int testType)
{
    Q_UNUSED(testType);
}
