#pragma once

#include <QString>

// What the system and the package tell about this device and this build.
namespace DeviceInfo {

// The machine id; a stable value derived from the host when the system has none.
QString deviceId();
// The system's product name (the hardware model where the firmware names it).
QString model();

QString appVersion();
QString appBuildNumber();

} // namespace DeviceInfo
