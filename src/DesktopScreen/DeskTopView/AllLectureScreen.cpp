#include "DesktopScreen/DeskTopView/AllLectureScreen.h"

#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"

AllLectureScreen::AllLectureScreen() : PlaceholderPage(QStringLiteral("Lectures"))
{
    auto& object = state<LectureProveder>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
