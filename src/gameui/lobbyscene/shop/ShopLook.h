#pragma once

#include "ui/components/Chores.h"

#include <string>

namespace zoltary {

/// The colours of the shops' texts, which all stand on a dark ground.
struct ShopColors {
    static constexpr uint32_t GOLD = 0xFCB23B;
    static constexpr uint32_t PLAIN = 0xFFFFFF;
    static constexpr uint32_t INFO = 0xDCEEF2;
};

/// "icons/gold" names the picture "res/tenura/ui/game/shop/icons/gold.png".
inline std::string shopPath(const std::string& name) {
    return "res/tenura/ui/game/shop/" + name + ".png";
}

inline std::shared_ptr<Bitmap> shopPicture(const std::string& name) {
    return createPicture(shopPath(name));
}

} // namespace zoltary
