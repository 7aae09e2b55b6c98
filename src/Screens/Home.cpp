#include "Screens/Home.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Drawer.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"

#include <QCoreApplication>
#include <QToolButton>

Home::Home() : PlaceholderPage(QStringLiteral("Home"))
{
    auto& home = state<HomeScreenProvider>();
    showBusyOf(home, [&home] { return home.isLoading; });
    // The way on is the drawer; back asks whether to end the application.
    setBackBarAllowed(false);

    auto* menu = new QToolButton(this);
    menu->setObjectName(QStringLiteral("drawerButton"));
    menu->setAccessibleName(QStringLiteral("Menu"));
    menu->setIcon(outlineIcon(OutlineIcon::Menu, Qt::black));
    menu->setIconSize(QSize(24, 24));
    menu->setAutoRaise(true);
    menu->move(8, 8);
    connect(menu, &QToolButton::clicked, this, [this] { m_drawer = MainDrawer::open(this); });
}

bool Home::canPop()
{
    if (m_drawer && m_drawer->isVisible()) {
        m_drawer->close();
        return false;
    }
    Navigator::current().push(new ConfirmDialog(QStringLiteral("Exit App"),
                                                QStringLiteral("Do you want to exit an App?"),
                                                [] { QCoreApplication::exit(0); }));
    return false;
}
