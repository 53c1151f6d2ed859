/*
 * Gives out a shared device or its replacement, and defers notices to the clock.
 */
#include "platform/ads/Advertising.h"

#include "platform/time/Clock.h"

namespace zoltary {
namespace {

Advertising* replacement = nullptr;

} // namespace

Advertising& Advertising::instance() {
    static Advertising& device = *new Advertising;
    return replacement ? *replacement : device;
}

void Advertising::setInstance(Advertising* advertising) {
    replacement = advertising;
}

void Advertising::notify(std::string_view type) {
    // The type is copied, since its text may be gone when the clock runs this.
    callLater(0, {this, [this, type = std::string(type)] { dispatchEvent(type); }});
}

} // namespace zoltary
