#pragma once

#include "Widgets/Page.h"

// The exam runner of "Windows".
class StartExamScreen : public Page {
    Q_OBJECT
public:
    StartExamScreen();
};
