/*
 * Drops the saved session by clearing the platform's preference store.
 */
#include "SavedSession.h"

#include "platform/Platform.h"

void clearSavedSession()
{
    Platform::current().preferences().clear();
}
