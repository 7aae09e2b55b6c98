#include "Provider/OrderListProvider.h"

void OrderListProvider::loadAllOrderList()
{
}
