#include "Provider/GetCartProvider.h"

void GetCartProvider::loadCartDetails()
{
}
