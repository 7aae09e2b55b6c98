#pragma once

#include "Provider/ChangeNotifier.h"

class SingleTestAnalysisProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    bool isLoading = false;

    void loadData(int testId);
};
