/*
 * Draws an avatar's symbol into a square bitmap at its first request and hands the same shared
 * bitmap to later callers.
 */
#include "tenura/user/Avatars.h"

#include "platform/display/BitmapData.h"
#include "platform/symbols/SymbolClip.h"
#include "platform/symbols/SymbolRegistry.h"

namespace zoltary {

namespace {

constexpr double SIDE = 160;
constexpr double SYMBOL_SCALE = 2;

} // namespace

Avatars& Avatars::instance() {
    static Avatars& avatars = *new Avatars;
    return avatars;
}

std::shared_ptr<BitmapData> Avatars::getAvatar(int32_t index) {
    const std::string_view name = allAvatarsList[validIndex(index)];
    // A user's record may arrive before the asset libraries have been read.
    if (!SymbolRegistry::instance().contains(name))
        return make<BitmapData>(SIDE, SIDE);

    // The blank picture returned above is not stored, so a later call can still draw the real one.
    // The key is the symbol name, so ids 1 and 7 share one bitmap.
    auto& picture = pictures_[name];
    if (!picture) {
        picture = make<BitmapData>(SIDE, SIDE);
        picture->draw(*SymbolRegistry::instance().create(name), Matrix().scaled(SYMBOL_SCALE, SYMBOL_SCALE));
    }
    return picture;
}

} // namespace zoltary
