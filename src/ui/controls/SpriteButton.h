#pragma once

#include "platform/symbols/SymbolClip.h"
#include "ui/controls/Button.h"

namespace zoltary {

/// A library symbol with a centred label, which shrinks to fit it.
class SpriteButton : public Button {
public:
    SpriteButton(std::string bgPath, Caption label, TextFormat textStyle = defaultTextStyle());

    std::string label() const { return labelView->text(); }
    void setLabel(Caption label);
    bool disabled() const { return disabled_; }
    virtual void setDisabled(bool disabled);
    /// Stretches the background, and not the label.
    void scaleBackground(double scaleX, double scaleY);

    std::shared_ptr<SymbolClip> background;
    std::shared_ptr<Label> labelView;
    uint32_t disabledColor = 0xCCCCCC;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void layoutChildren() override;

    std::string bgPath;
    Caption label_;
    TextFormat textStyle;

private:
    bool disabled_ = false;
};

} // namespace zoltary
