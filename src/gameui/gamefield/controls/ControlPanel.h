#pragma once

#include "gameui/gamefield/controls/PanelButtons.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class BgButton;

/// The action panel. The game screen enables its buttons and answers their presses.
class ControlPanel : public UIComponent {
public:
    /// Two columns, of buttons large enough for a finger.
    void fsMode();
    /// One column, for a narrow margin.
    void linearLayout();
    /// Labels larger than usual, for a panel that is shown smaller than its design.
    void enlargeLabels(double factor);
    /// Says on the end-turn button whether ending the turn loses the game.
    void showSurrender(bool isSurrender);

    std::shared_ptr<SpriteButton> upgradeButton;
    std::shared_ptr<SpriteButton> sellButton;
    std::shared_ptr<SpriteButton> mortgageButton;
    /// Buys a mortgaged field back.
    std::shared_ptr<SpriteButton> buyButton;
    std::shared_ptr<SpriteButton> exchangButton;
    std::shared_ptr<SpriteButton> drawButton;
    std::shared_ptr<BgButton> endTurnButton;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::shared_ptr<SpriteButton> addAction(std::string_view key);
    void setArrangement(bool isLinear);

    PanelButtons buttons_;
    std::optional<double> endTurnLabelSize_;
    bool isLinear_ = false;
};

} // namespace zoltary
