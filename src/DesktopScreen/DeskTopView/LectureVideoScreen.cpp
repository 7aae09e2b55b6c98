#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"

#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"

LectureVideoScreen::LectureVideoScreen() : PlaceholderPage(QStringLiteral("Lecture Video"))
{
    auto& object = state<LectureProveder>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
