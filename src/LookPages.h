#pragma once

// The first pages of the two looks, chosen by the device type. Each call pushes a new page over
// the current one; nothing is replaced.

// The desktop login page on "Windows" and "MacOS", the phone login page otherwise.
void pushLoginPageOfLook();

// The signed-in first page: the desktop frame on "Windows" and "MacOS", the phone home page
// otherwise.
void pushHomePageOfLook();
