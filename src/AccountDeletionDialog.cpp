#include "AccountDeletionDialog.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"

void openAccountDeletionDialog()
{
    Navigator::current().push(new ConfirmDialog(
        QStringLiteral("Delete Account"), QStringLiteral("Do you want to delete your Account?"),
        [] { state<HomeScreenProvider>().deleteAccountDetails(); }));
}
