/*
 * An area with no handlers of its own: registering it adds nothing to the server.
 */
#include "DemoServer.h"

void addDemoHandlers(DemoServer&)
{
}
