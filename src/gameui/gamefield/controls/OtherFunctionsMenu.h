#pragma once

#include "gameui/gamefield/controls/PanelButtons.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// The buttons that open the game screen's windows.
class OtherFunctionsMenu : public UIComponent {
public:
    std::shared_ptr<SpriteButton> settingsButton;
    std::shared_ptr<SpriteButton> gameInfoButton;
    std::shared_ptr<SpriteButton> gameHelpButton;
    std::shared_ptr<SpriteButton> leaveGameButton;
    std::shared_ptr<SpriteButton> shopButton;

    /// Labels larger than usual, for a menu that is shown smaller than its design.
    void enlargeLabels(double factor) { buttons_.enlargeLabels(factor); }

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    PanelButtons buttons_;
};

} // namespace zoltary
