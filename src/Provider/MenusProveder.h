#pragma once

#include "Provider/ChangeNotifier.h"

class MenusProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
