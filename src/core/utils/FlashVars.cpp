/*
 * Looks up launch values by key, through one template that picks the kind to read.
 */
#include "core/utils/FlashVars.h"

namespace zoltary {
namespace {

template <class T>
T valueOf(std::string_view key) {
    // find() adds nothing, whereas operator[] would insert the key and make version() take it for
    // present.
    const auto found = FlashVars::vars.find(key);
    const T* value = found == FlashVars::vars.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

} // namespace

bool FlashVars::flag(std::string_view key) {
    return valueOf<bool>(key);
}

std::string FlashVars::text(std::string_view key) {
    return valueOf<std::string>(key);
}

} // namespace zoltary
