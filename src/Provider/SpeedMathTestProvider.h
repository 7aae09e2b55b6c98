#pragma once

#include "Provider/ChangeNotifier.h"

class SpeedMathTestProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void closeTimer();
};
