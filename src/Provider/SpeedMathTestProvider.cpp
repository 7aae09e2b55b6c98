#include "Provider/SpeedMathTestProvider.h"

void SpeedMathTestProvider::closeTimer()
{
}
