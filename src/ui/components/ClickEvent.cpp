/*
 * Picks the touch name only if the mobile flag is set and the device is handheld.
 */
#include "ui/components/ClickEvent.h"

#include "core/utils/FlashVars.h"
#include "platform/device/Device.h"

namespace zoltary {

PointerEventName::operator std::string_view() const {
    return FlashVars::isMobile() && Device::instance().isHandheld() ? touch : mouse;
}

} // namespace zoltary
