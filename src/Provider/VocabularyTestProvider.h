#pragma once

#include "Provider/ChangeNotifier.h"

class VocabularyTestProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void closeTimer();
};
