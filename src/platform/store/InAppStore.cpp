/*
 * Picks the store that the program uses, and answers each request as a device without a store
 * does. Every answer goes through notify, which posts it to the clock, so no listener runs inside
 * the request itself.
 */
#include "platform/store/InAppStore.h"

#include "platform/device/Settings.h"
#include "platform/store/SandboxStore.h"
#include "platform/time/Clock.h"

namespace zoltary {
namespace {

InAppStore* replacement = nullptr;

} // namespace

InAppStore& InAppStore::instance() {
    if (replacement)
        return *replacement;
    // The settings are read once, at the first call that finds no replacement. The store is never
    // deleted.
    static InAppStore& device = Settings::instance().sandboxStore ? *new SandboxStore : *new InAppStore;
    return device;
}

void InAppStore::setInstance(InAppStore* store) {
    replacement = store;
}

void InAppStore::initialize(const std::string&) {
    notify(StoreEvent::PURCHASES_DISABLED);
}

void InAppStore::buy(const std::string&) {
    notify(StoreEvent::PURCHASE_FAILED, R"({"reason":"This device has no store"})");
}

void InAppStore::requestProductDetails(const std::vector<std::string>&) {
    notify(StoreEvent::PRODUCT_DETAILS, R"({"details":{}})");
}

void InAppStore::restorePurchases() {
    notify(StoreEvent::PURCHASES_RESTORED, R"({"purchases":[]})");
}

void InAppStore::consume(const std::string&, const std::string&) {}

// The type is copied into a string, since the view may be gone when the event is sent.
void InAppStore::notify(std::string_view type, std::string data) {
    callLater(0, {this, [this, type = std::string(type), data] { dispatchEvent(StoreEvent(type, data)); }});
}

} // namespace zoltary
