/*
 * Fills the phone course list page with one order row per order from the order-list provider, and
 * again on every change of the provider. The empty view shows only when there are no orders. A
 * single bind lambda serves both new and reused rows, so every row gets the current window width
 * and the order at its index.
 */
#include "Screens/OrderList.h"

#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Courses/CourseRows.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"

OrderList::OrderList() : PhoneCourseListPage(QStringLiteral("My Courses"))
{
    connect(&state<OrderListProvider>(), &ChangeNotifier::changed, this, &OrderList::refresh);
    refresh();
}

void OrderList::refresh()
{
    const auto& orders = state<OrderListProvider>().orders;
    emptyView()->setVisible(orders.isEmpty());
    auto bind = [this](QWidget* row, int index) {
        auto* entry = static_cast<PhoneOrderRow*>(row);
        entry->applyWindowWidth(windowWidth());
        entry->bind(state<OrderListProvider>().orders.at(index));
    };
    auto make = [bind](int index) -> QWidget* {
        auto* entry = new PhoneOrderRow;
        bind(entry, index);
        return entry;
    };
    list()->setRows(int(orders.size()), make, bind);
}
