#pragma once

#include "Widgets/PlaceholderPage.h"

class OrderList : public PlaceholderPage {
    Q_OBJECT
public:
    OrderList();
};
