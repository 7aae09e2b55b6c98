#pragma once

class QApplication;

// Return and Enter press the focused button, as Space does, in every window of the application:
// desktop users expect it, and Qt gives it to push buttons inside a QDialog only. It holds for
// every button kind (push, tool and painted buttons, cards and tiles that are buttons); check
// boxes and radio buttons are left out, since Return there belongs to the dialog around them.
// Holding the key down presses once. Installed by the navigator.
namespace ReturnKey {

void install(QApplication& app);

} // namespace ReturnKey
