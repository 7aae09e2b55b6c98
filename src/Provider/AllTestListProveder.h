#pragma once

#include "Provider/ChangeNotifier.h"

class AllTestListProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void loadGetExamData(int testType);
};
