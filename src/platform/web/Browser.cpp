/*
 * Hands out the Browser in use: the replacement if one is set, otherwise an engine built the first
 * time it is needed.
 */
#include "platform/web/Browser.h"

#include "platform/web/EmbeddedBrowser.h"

namespace zoltary {
namespace {

Browser* replacement = nullptr;

} // namespace

Browser& Browser::instance() {
    if (replacement)
        return *replacement;
    static Browser& device = *new EmbeddedBrowser;
    return device;
}

void Browser::setInstance(Browser* browser) {
    replacement = browser;
}

} // namespace zoltary
