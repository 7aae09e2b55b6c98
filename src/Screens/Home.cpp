#include "Screens/Home.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"

#include <QCoreApplication>

Home::Home() : PlaceholderPage(QStringLiteral("Home"))
{
    auto& home = state<HomeScreenProvider>();
    showBusyOf(home, [&home] { return home.isLoading; });
}

bool Home::canPop()
{
    Navigator::current().push(new ConfirmDialog(QStringLiteral("Exit App"),
                                                QStringLiteral("Do you want to exit an App?"),
                                                [] { QCoreApplication::exit(0); }));
    return false;
}
