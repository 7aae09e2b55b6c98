/*
 * An empty change notifier that only inherits ChangeNotifier's constructors.
 */
#pragma once

#include "Provider/ChangeNotifier.h"

class StartTestProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
