#pragma once

#include "Widgets/Page.h"

// The exam runner of every system but "Windows".
class QuestionsPage : public Page {
    Q_OBJECT
public:
    QuestionsPage();

    bool canPop() override { return false; }
};
