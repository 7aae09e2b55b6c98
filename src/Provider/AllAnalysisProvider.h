#pragma once

#include "Provider/ChangeNotifier.h"

class AllAnalysisProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    bool isLoading = false;

    void loadGetExamData();
};
