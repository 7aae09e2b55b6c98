#include "Screens/OrderList.h"

OrderList::OrderList() : PlaceholderPage(QStringLiteral("My Courses")) {}
