/*
 * Builds the notifications page and the bell that opens it. The page watches the notifications
 * provider: each change reruns refresh, which picks the desktop or phone look and shows the
 * progress circle while loading. Otherwise it gives the lazy list a row count, a factory and a
 * rebind function, both of which read the provider's list by index. A tap on a row that opens an
 * address goes through open, which checks the index again before launching the link.
 */
#include "Screens/NotificationScreen.h"

#include "platform/Platform.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Notifications/NotificationRow.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/NotificationBell.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kRowGap = 6;
constexpr int kPhoneMargin = 0;
} // namespace

void NotificationScreen::loadAndOpen()
{
    // The load is only started, and the page is pushed at once; it shows its progress circle until
    // the provider reports that the load is done.
    state<NotificationsListProvider>().loadNotificationsList();
    Navigator::current().push(new NotificationScreen);
}

NotificationBell* NotificationScreen::bell(ChangeNotifier& source, std::function<int()> count)
{
    auto* bell = new NotificationBell;
    // The lambda owns the moved count function and runs once straight away, so the bell shows a
    // number before the source first changes.
    const auto show = [bell, count = std::move(count)] { bell->setCount(count()); };
    connect(&source, &ChangeNotifier::changed, bell, show);
    show();
    // The bell is the context of both connections, so they end when the bell is deleted.
    connect(bell, &QAbstractButton::clicked, bell, &NotificationScreen::loadAndOpen);
    return bell;
}

NotificationScreen::NotificationScreen(QWidget* parent)
    : Page(parent), m_appBar(new AppBar(QStringLiteral("Notifications"))),
      m_progress(new ProgressCircle), m_scroll(new QScrollArea), m_listColumn(nullptr),
      m_list(new LazyColumn), m_empty(emptyContaner2(0))
{
    setObjectName(QStringLiteral("NotificationScreen"));

    auto* content = new QWidget;
    // Kept as a member so refresh can reset its margins each time the look is picked.
    m_listColumn = new QVBoxLayout(content);
    m_listColumn->addWidget(m_empty);
    m_listColumn->addWidget(m_list);
    m_listColumn->addStretch();
    m_list->setSpacing(kRowGap);
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);
    column->addWidget(m_progress, 1, Qt::AlignCenter);
    column->addWidget(m_scroll, 1);

    connect(&state<NotificationsListProvider>(), &ChangeNotifier::changed, this,
            &NotificationScreen::refresh);
    refresh();
}

void NotificationScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // The empty view is sized from the window's height, not from the page's own height.
    m_empty->setAvailableHeight(window()->height());
}

void NotificationScreen::refresh()
{
    // The look is asked for at every build, as the rows are made anew at every build.
    const bool desktop = Session::isDesktopLook();
    m_desktop = desktop;
    Theme::fillBackground(this, desktop ? QColor(Qt::white) : Theme::mobileBackground);
    // Desktop gets 50 pixels at each side and the phone 0; top and bottom always get kRowGap, 6
    // pixels.
    const int margin = desktop ? kDesktopMargin : kPhoneMargin;
    m_listColumn->setContentsMargins(margin, kRowGap, margin, kRowGap);

    const auto& notices = state<NotificationsListProvider>();
    m_progress->setVisible(notices.isLoading);
    m_scroll->setVisible(!notices.isLoading);
    m_empty->setAvailableHeight(window()->height());
    // The empty view shows only on desktop, and only once loading has ended with no notices; the
    // phone look leaves the body empty.
    m_empty->setVisible(!notices.isLoading && desktop && notices.notifications.isEmpty());
    if (notices.isLoading) {
        // The rows are dropped while loading, and the early return skips setRows.
        m_list->clear();
        return;
    }
    // A reused row keeps the connection to open made by the factory, so the rebind lambda only
    // sets the new notice and index.
    m_list->setRows(
        int(notices.notifications.size()),
        [this, desktop](int index) {
            auto* row = new NotificationRow(desktop);
            connect(row, &NotificationRow::opened, this, &NotificationScreen::open);
            row->setNotice(index, state<NotificationsListProvider>().notifications[index]);
            return row;
        },
        [](QWidget* row, int index) {
            static_cast<NotificationRow*>(row)->setNotice(
                index, state<NotificationsListProvider>().notifications[index]);
        });
}

void NotificationScreen::open(int index)
{
    const auto& notices = state<NotificationsListProvider>().notifications;
    // An index outside the list, or a notice with no redirect_url, does nothing.
    if (index < 0 || index >= notices.size() || !notices[index].redirect_url)
        return;
    // Addresses from the back end open only as web addresses; an empty one fails there.
    Platform::current().links().launch(*notices[index].redirect_url, LinkOpener::Source::BackEnd);
}
