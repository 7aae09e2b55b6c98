#include "DesktopScreen/DeskTopView/Dashboard.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"

Dashboard::Dashboard() : PlaceholderPage(QStringLiteral("Home"))
{
    auto& object = state<HomeScreenProvider>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
