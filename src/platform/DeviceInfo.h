#pragma once

#include <QString>

// What the system and the package tell about this device and this build.
namespace DeviceInfo {

// A stable id of this machine for this client: a keyed hash of the system's machine id (or of
// the host when the system has none), never the machine id itself.
QString deviceId();
// The system's product name (the hardware model where the firmware names it).
QString model();

QString appVersion();
QString appBuildNumber();

} // namespace DeviceInfo
