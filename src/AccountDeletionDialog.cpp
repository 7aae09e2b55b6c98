#include "AccountDeletionDialog.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"

#include <QPushButton>

void openAccountDeletionDialog()
{
    auto* dialog = new ConfirmDialog(QStringLiteral("Delete Account"),
                                     QStringLiteral("Do you want to delete your Account?"),
                                     [] { state<HomeScreenProvider>().deleteAccountDetails(); });
    // Deleting cannot be undone: a Return pressed out of habit keeps the account.
    dialog->setMainButton(dialog->noButton());
    Navigator::current().push(dialog);
}
