#include "Provider/AllAnalysisProvider.h"

void AllAnalysisProvider::loadGetExamData()
{
}
