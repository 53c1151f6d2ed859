#pragma once

#include "platform/symbols/SymbolClip.h"
#include "ui/controls/Button.h"

namespace zoltary {

/// A library symbol with an icon and a label beside it. It makes no sound.
class IconSpriteButton : public Button {
public:
    IconSpriteButton(std::string bgPath, std::string iconPath, Caption label,
                     TextFormat textStyle = defaultTextStyle());

    std::string label() const { return labelView_->text(); }
    void setLabel(Caption label);
    /// Stretches the background, and neither the icon nor the label.
    void scaleBackground(double scaleX, double scaleY);

    std::shared_ptr<SymbolClip> background;
    std::shared_ptr<SymbolClip> icon;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void layoutChildren() override;

private:
    std::string bgPath_;
    std::string iconPath_;
    Caption firstLabel_;
    TextFormat textStyle_;
    std::shared_ptr<Label> labelView_;
};

} // namespace zoltary
