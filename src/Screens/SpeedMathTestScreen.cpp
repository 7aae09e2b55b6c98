#include "Screens/SpeedMathTestScreen.h"

#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"

SpeedMathTestScreen::SpeedMathTestScreen() : PlaceholderPage(QStringLiteral("Speed Math"))
{
    auto& object = state<SpeedMathTestProvider>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
