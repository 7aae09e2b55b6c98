#pragma once

// The desktop window control: asks the system to show the application window full screen. The
// request is not waited for, and nothing in the client switches the window back.
void switchWindowToFullScreen();
