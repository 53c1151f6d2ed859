/*
 * Builds five buttons in the full-screen stretch and lays them out two to a row, sizing the menu
 * to fit them.
 */
#include "gameui/gamefield/controls/OtherFunctionsMenu.h"

#include "ui/Toolkit.h"

namespace zoltary {

void OtherFunctionsMenu::createChildren() {
    setMouseEnabled(false);
    settingsButton = buttons_.add(*this, textKey("gameSettings"));
    gameInfoButton = buttons_.add(*this, textKey("gameInfo"));
    gameHelpButton = buttons_.add(*this, textKey("gameHelp"));
    leaveGameButton = buttons_.add(*this, textKey("gameExit"));
    shopButton = buttons_.add(*this, textKey("gameShop"));
    buttons_.stretch(PanelButtons::FULL_SCREEN);
}

void OtherFunctionsMenu::layoutChildren() {
    UIComponent::layoutChildren();
    const Size extent = buttons_.arrange(2);
    setSize(extent.width, extent.height);
    // The fifth button has index 4 and so stands alone in the third row, at the left. It is
    // centred once the size is known.
    centreX(shopButton, area());
}

} // namespace zoltary
