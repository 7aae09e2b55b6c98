#pragma once

#include "Provider/ChangeNotifier.h"

class MenueProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
