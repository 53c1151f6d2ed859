#pragma once

#include "ui/controls/SpriteButton.h"
#include "ui/text/Font.h"

namespace zoltary {

/// The flat cream button, stretched to a height that a finger hits.
inline std::shared_ptr<SpriteButton>
tallButton(Caption label, const TextFormat& format = boldFormat(14, 0x3F3F3F), double scaleX = 0.9) {
    auto button = make<SpriteButton>("game_chat_button", std::move(label), format);
    button->scaleBackground(scaleX, 2.9);
    button->disabledColor = 0xB3A98F;
    return button;
}

} // namespace zoltary
