#pragma once

// The account deletion dialog of both looks (the frame's profile menu, the phone drawer): "Yes"
// asks the back end to delete the account and leaves the dialog open under whatever that brings
// (a snack bar, or the login page on success).
void openAccountDeletionDialog();
