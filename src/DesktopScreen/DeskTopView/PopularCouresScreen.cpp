/*
 * A "My Courses" placeholder page that shows as busy while the order list loads.
 */
#include "DesktopScreen/DeskTopView/PopularCouresScreen.h"

#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"

PopularCouresScreen::PopularCouresScreen() : PlaceholderPage(QStringLiteral("My Courses"))
{
    auto& object = state<OrderListProvider>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
