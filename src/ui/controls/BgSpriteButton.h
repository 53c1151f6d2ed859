#pragma once

#include "platform/symbols/SymbolClip.h"
#include "ui/controls/Button.h"

namespace zoltary {

/// A library symbol with no label.
class BgSpriteButton : public Button {
public:
    explicit BgSpriteButton(std::string bgPath) : Button(Sound::Click), bgPath_(std::move(bgPath)) {}

    std::shared_ptr<SymbolClip> background;

protected:
    void createChildren() override;
    void updateDisplayList() override { addChild(background); }
    void layoutChildren() override;

private:
    std::string bgPath_;
};

/// Adds the usual close button, 10 units from the top right corner of the window's present size.
std::shared_ptr<BgSpriteButton> addCloseButton(UIComponent& window, Handler onClose);
/// The same; a press takes the window out of its parent.
std::shared_ptr<BgSpriteButton> addCloseButton(UIComponent& window);

} // namespace zoltary
