#pragma once

#include "ui/text/TextFieldUtil.h"

namespace zoltary {

/// "icons/gift" names the picture "res/tenura/ui/lobby/dailyBonus/icons/gift.png".
inline std::string dailyBonusPath(const std::string& name) {
    return "res/tenura/ui/lobby/dailyBonus/" + name + ".png";
}

/// The window's texts are read once, so each keeps the font of the language that it was read in.
inline std::shared_ptr<Label> dailyBonusLabel(const std::string& text, const TextFormat& format) {
    return TextFieldUtil::createTextField(text, format, textShadow(), false, true);
}

} // namespace zoltary
