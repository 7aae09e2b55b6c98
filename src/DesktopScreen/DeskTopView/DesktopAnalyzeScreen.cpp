#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"

#include "Provider/AllAnalysisProvider.h"
#include "Provider/StateRegistry.h"

DesktopAnalyzeScreen::DesktopAnalyzeScreen() : PlaceholderPage(QStringLiteral("Analysis"))
{
    auto& object = state<AllAnalysisProvider>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
