#pragma once

#include "Provider/ChangeNotifier.h"

class OrderListProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void loadAllOrderList();
};
