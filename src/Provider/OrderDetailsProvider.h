/*
 * A shared state with nothing of its own beyond ChangeNotifier.
 */
#pragma once

#include "Provider/ChangeNotifier.h"

class OrderDetailsProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
