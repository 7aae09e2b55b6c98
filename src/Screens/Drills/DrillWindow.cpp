/*
 * Checks the session's device type on every call; only "Windows" switches the window.
 */
#include "Screens/Drills/DrillWindow.h"

#include "Session/Session.h"
#include "Widgets/WindowControl.h"

void enableFullScreen()
{
    if (Session::deviceType == QLatin1String("Windows"))
        switchWindowToFullScreen();
}
