#include "platform/DeviceInfo.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace DeviceInfo {

QString deviceId()
{
    // The system's machine id must not go out on the network as it is: the client sends a keyed
    // hash of it under a key of its own, which stays the same from run to run but tells nothing
    // about the id that other programs see.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty()) {
        // No machine id: the host's name and kernel stay the same from run to run too.
        machine = QSysInfo::machineHostName().toUtf8() + QSysInfo::kernelVersion().toUtf8();
    }
    const QByteArray id = QMessageAuthenticationCode::hash(
        QByteArrayLiteral("zentrova-student device id"), machine, QCryptographicHash::Sha256);
    return QString::fromLatin1(id.toHex().left(32));
}

QString model()
{
    QFile productName(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (productName.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(productName.readAll()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QSysInfo::prettyProductName();
}

QString appVersion()
{
    return QString::fromUtf8(BuildSettings::appVersion);
}

QString appBuildNumber()
{
    return QString::fromUtf8(BuildSettings::appBuildNumber);
}

} // namespace DeviceInfo
