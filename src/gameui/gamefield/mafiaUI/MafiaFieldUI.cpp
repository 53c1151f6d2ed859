/*
 * Runs the confirming side of a raid on a mafia model it shares with the player cards. show()
 * locks the accept button and broadcasts that a victim may be picked; the cards store the pick in
 * the model and broadcast back, which unlocks the button. Accepting executes the raid command from
 * the model, cancelling clears the model, and both broadcast that the raid's UI is to be hidden.
 */
#include "gameui/gamefield/mafiaUI/MafiaFieldUI.h"

#include "tenura/core/MafiaModel.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/DealCommands.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr Size INFO_TEXT{170, 44};
constexpr double ABOVE_BUTTONS = 25;

} // namespace

void MafiaFieldUI::createChildren() {
    setScale(FULL_SCREEN_SCALE);
    infoText_ = addInfoText(textKey("mafiaUiSelectPlayerHint"), INFO_TEXT.width, INFO_TEXT.height);
    addButtons(textKey("mafiaUiAccept"), textKey("mafiaUiCancel"), 14);
    stretchButtons();
}

void MafiaFieldUI::initialize() {
    describe("game", "playerSelectedMafia", {this, &MafiaFieldUI::onPlayerSelected});
    selectPlayerStep();
}

void MafiaFieldUI::layoutChildren() {
    WizardBox::layoutChildren();
    setWidth(buttonsWidth() + 2 * MARGIN);
    placeIn(infoText_, area(), Anchor::TOP, MARGIN);
    // The height follows from the text's real height, so a shorter translation gives a lower box.
    setHeight(placeButtons(infoText_->y() + infoText_->textHeight() + ABOVE_BUTTONS) + MARGIN);
    drawBox({});
}

void MafiaFieldUI::show() {
    selectPlayerStep();
    broadcast("game", "showMafiaSelectPlayer");
}

void MafiaFieldUI::selectPlayerStep() {
    acceptButton->setDisabled(true);
}

// PlayersInfoPanelLayer::pick stores the victim before it broadcasts, so the model is already up
// to date here.
void MafiaFieldUI::onPlayerSelected() {
    acceptButton->setDisabled(!mafiaData_.playerToRaid);
}

void MafiaFieldUI::onAccept() {
    CommandsManager::execute<RaidCommand>(mafiaData_);
    for (const char* type : {"hideMafiaUi", "hideExchangeFields"})
        broadcast("game", type);
}

void MafiaFieldUI::onCancel() {
    for (const char* type : {"hideExchangeFields", "cancelMafiaUI", "hideMafiaUi"})
        broadcast("game", type);
    mafiaData_.clear();
}

} // namespace zoltary
