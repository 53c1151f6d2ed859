#pragma once

#include "ui/controls/SpriteButton.h"
#include "ui/text/Font.h"

namespace zoltary {

/// A tab of the profile window. The selected one has no face of its own, and so reads as part of the page.
class ProfileWindowPageButton : public SpriteButton {
public:
    explicit ProfileWindowPageButton(Caption textLabel)
        : SpriteButton("profile_page_button", std::move(textLabel), boldFormat(13, 0xFFFFFF)) {}

    bool selected() const { return !background->visible(); }
    void setSelected(bool selected) { background->setVisible(!selected); }
};

} // namespace zoltary
