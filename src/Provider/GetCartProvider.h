#pragma once

#include "Provider/ChangeNotifier.h"

class GetCartProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void loadCartDetails();
};
