#include "Screens/StartTest.h"

StartExamScreen::StartExamScreen() {}
