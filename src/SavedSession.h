#pragma once

// The saved session: the part of the session values that survives a restart.

// Empties the whole preference store and the protected entries of the saved session. Not awaited.
void clearSavedSession();
