/*
 * Lists the student's orders as cards, with a progress circle while they load and an empty view
 * when there are none. A single column holds a top spacer, the circle, the empty view and a lazy
 * list. refresh runs on every change of the order list state and once at construction. It sets
 * which of the three shows and rebinds the list through make and bind callbacks. A card's details
 * press pushes a details page for that order, and resizeEvent resets the margins and top gap from
 * the window size.
 */
#include "DesktopScreen/DeskTopView/MyCouresScreen.h"

#include "DesktopScreen/DeskTopView/MyCouresDetails.h"
#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Courses/CourseRows.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/WindowSize.h"

#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kCardGap = 10;
// Side margins: wide from this window width on, narrow below it.
constexpr int kWideMarginsFrom = 800;
constexpr int kWideMargin = 80;
constexpr int kNarrowMargin = 30;
// The gap above the orders: a share of the window height, from this window width on.
constexpr int kTopGapFrom = 600;
// A 700 px tall window gives a gap of round(21.0) = 21 px.
constexpr double kTopGapShare = 0.03;
} // namespace

// The top spacer starts at zero height; resizeEvent gives it its real size.
PopularCouresScreen::PopularCouresScreen()
    : m_column(nullptr), m_topGap(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed)),
      m_progress(new ProgressCircle), m_empty(emptyContaner(0)), m_list(new LazyColumn)
{
    setObjectName(QStringLiteral("PopularCouresScreen"));
    m_list->setSpacing(kCardGap);

    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_column->addSpacerItem(m_topGap);
    m_column->addWidget(m_progress, 0, Qt::AlignHCenter);
    m_column->addWidget(m_empty);
    m_column->addWidget(m_list);
    m_column->addSpacing(kCardGap);
    m_column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollBody(content, Qt::white));

    // Connected before the first refresh, so no change made after construction is missed.
    connect(&state<OrderListProvider>(), &ChangeNotifier::changed, this,
            &PopularCouresScreen::refresh);
    refresh();
}

int PopularCouresScreen::sideMargin() const
{
    // An 800 px window gets 80 px margins, a 799 px window 30 px.
    return WindowSize::width(this) >= kWideMarginsFrom ? kWideMargin : kNarrowMargin;
}

int PopularCouresScreen::topGap() const
{
    return WindowSize::width(this) >= kTopGapFrom ? qRound(WindowSize::height(this) * kTopGapShare)
                                                  : 0;
}

void PopularCouresScreen::refresh()
{
    const auto& orders = state<OrderListProvider>();
    m_progress->setVisible(orders.isLoading);
    // The empty view shows only once loading is done and the list holds no orders.
    m_empty->setVisible(!orders.isLoading && orders.orders.isEmpty());
    m_list->setVisible(!orders.isLoading);
    const int count = orders.isLoading ? 0 : int(orders.orders.size());
    // bind reads the order from the state at call time, so a reused row shows the list's current
    // entry at that index.
    auto bind = [](QWidget* row, int index) {
        static_cast<DesktopListRow*>(row)->bind(index, state<OrderListProvider>().orders.at(index));
    };
    auto make = [this, bind](int index) -> QWidget* {
        auto* card = new DesktopListRow;
        connect(card, &DesktopListRow::detailsPressed, this, &PopularCouresScreen::openOrder);
        bind(card, index);
        return card;
    };
    m_list->setRows(count, make, bind);
}

void PopularCouresScreen::openOrder(int index)
{
    const auto& orders = state<OrderListProvider>().orders;
    // A press can arrive after the list has changed, so an index outside it is ignored.
    if (index < 0 || index >= orders.size())
        return;
    const MyOrdersCoursesModel& order = orders.at(index);
    // The details page keeps its own copy of the order, so later list changes do not alter an open
    // page.
    Navigator::current().push(new PopularCouresDetails(order.id, order));
}

void PopularCouresScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int side = sideMargin();
    m_column->setContentsMargins(side, 0, side, 0);
    // Changing a spacer's size does not redo the layout, so the column is invalidated next.
    m_topGap->changeSize(0, topGap(), QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_column->invalidate();
    m_empty->setAvailableHeight(WindowSize::height(this));
}
