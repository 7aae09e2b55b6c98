#pragma once

#include "Provider/ChangeNotifier.h"

class StateAndCityProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
