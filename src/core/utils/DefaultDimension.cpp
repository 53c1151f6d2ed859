/*
 * Takes the screen's size from the device on a handheld and fixes it at 1024 by 768 elsewhere,
 * where bgDelta() comes to about 126.7.
 */
#include "core/utils/DefaultDimension.h"

#include "platform/device/Device.h"

namespace zoltary {

double DefaultDimension::width() {
    return Device::instance().isHandheld() ? Device::instance().screen.width : 1024;
}

double DefaultDimension::height() {
    return Device::instance().isHandheld() ? Device::instance().screen.height : 768;
}

} // namespace zoltary
