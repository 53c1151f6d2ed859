#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Caption;
class Label;
class SpriteButton;

/// A box in the middle of the board that asks the player something, with an accept and a cancel button below
/// its content.
class WizardBox : public UIComponent {
public:
    /// A hidden box gives up the keyboard.
    void setVisible(bool visible) override;

    std::shared_ptr<SpriteButton> acceptButton;
    std::shared_ptr<SpriteButton> cancelButton;

protected:
    static constexpr double FULL_SCREEN_SCALE = 2;
    static constexpr double MARGIN = 5;

    struct Shades {
        uint32_t top = 0xDEDFE0;
        uint32_t bottom = 0xC7C8C9;
    };

    void addButtons(Caption accept, Caption cancel, double fontSize);
    /// Centred, and in smaller letters whenever it would be higher than a `maxHeight` above 0.
    std::shared_ptr<Label> addInfoText(Caption text, double width, double maxHeight = 0);
    void stretchButtons(Size scale = {0.9, 2.9});
    /// Of both side by side.
    double buttonsWidth() const;
    /// Centres the visible buttons in the box's width. Gives their bottom edge.
    double placeButtons(double top);
    void drawBox(Shades shades);
    void centreInSquare();

    virtual void onAccept() = 0;
    virtual void onCancel() = 0;
};

} // namespace zoltary
