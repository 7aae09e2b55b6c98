#include "platform/DeviceInfo.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>

namespace DeviceInfo {

QString deviceId()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    if (!id.isEmpty())
        return QString::fromLatin1(id);
    // No machine id: a hash of the host's name stays the same from run to run.
    const QByteArray host = QSysInfo::machineHostName().toUtf8() + QSysInfo::kernelVersion().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(host, QCryptographicHash::Sha256).toHex().left(32));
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
