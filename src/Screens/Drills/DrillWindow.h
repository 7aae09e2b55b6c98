#pragma once

// The drill pages and the drill score page show the application window full screen when they open
// on "Windows"; on every other system they leave it as it is.
void enableFullScreen();
