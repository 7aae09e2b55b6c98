/*
 * Puts the current navigator's window into full screen, keeping its other state flags.
 */
#include "Widgets/WindowControl.h"

#include "Widgets/Navigator.h"

void switchWindowToFullScreen()
{
    QWidget* window = Navigator::current().window();
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}
