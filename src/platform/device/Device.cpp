/*
 * Holds the one shared Device and answers questions about the system through Qt. runtimeVersion()
 * follows the platform being played, while the architecture, manufacturer and operating system are
 * those of the real machine.
 */
#include "platform/device/Device.h"

#include <QDateTime>
#include <QSysInfo>

#include <cmath>

namespace zoltary {

Device& Device::instance() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static Device& device = *new Device;
    return device;
}

std::string Device::cpuArchitecture() const {
    return QSysInfo::currentCpuArchitecture().toStdString();
}

std::string Device::manufacturer() const {
    return QSysInfo::productType().toStdString();
}

std::string Device::operatingSystem() const {
    return (QSysInfo::prettyProductName() + ", " + QSysInfo::kernelVersion()).toStdString();
}

std::string Device::runtimeVersion() const {
    const QString code = isAndroid() ? "AND " : isIos() ? "IOS " : "LNX ";
    return (code + QString(qVersion()).replace('.', ',') + ",0").toStdString();
}

std::string Device::dayOf(double moment) const {
    return QDateTime::fromMSecsSinceEpoch(std::llround(moment)).toString("dd.MM.yyyy").toStdString();
}

std::string Device::timeOfDay(double moment) const {
    return QDateTime::fromMSecsSinceEpoch(std::llround(moment)).toString("HH:mm:ss").toStdString();
}

} // namespace zoltary
