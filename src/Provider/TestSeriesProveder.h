#pragma once

#include "Provider/ChangeNotifier.h"

class TestSeriesProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
