/*
 * Asks for confirmation before leaving, and acts on the answer according to whether the user still
 * has a living part in the game. If he has none, OK closes the box and goes to the lobby at once;
 * otherwise the box stays open with its buttons dead. The leave packet is sent in both cases.
 */
#include "gameui/gamefield/gamePopUps/LeaveGamePopup.h"

#include "tenura/core/GameData.h"
#include "ui/Toolkit.h"

namespace zoltary {

LeaveGamePopup::LeaveGamePopup(GameData& gameData)
    : GamePopup({"leaveGamePopUpHeader", 0.3, 1.5}), gameData_(&gameData) {}

void LeaveGamePopup::createChildren() {
    GamePopup::createChildren();
    headerIcon_ = addChild(createPicture("res/tenura/ui/game/lose_popup/icons/giveup.png"));
    infoText_ = addParagraph("leaveGamePopUpInfo", 21, 150);
    addWaysOut();
}

void LeaveGamePopup::layoutChildren() {
    GamePopup::layoutChildren();
    // The base has just centred the text alone; icon and text now share that frame as one row.
    placeRow({headerIcon_, headerText_}, 8, frameOf(headerText_));
    centreIn(infoText_, body());
}

void LeaveGamePopup::show() {
    // Undoes the lock that confirm() sets, so the box answers again when it is shown anew.
    setMouseChildren(true);
    onResize();
}

bool LeaveGamePopup::isPlaying() const {
    return gameData_->myPlayerData && !gameData_->myPlayerData->leaved;
}

void LeaveGamePopup::confirm() {
    if (!isPlaying())
        close();
    gameData_->isLeave = true;
    setMouseChildren(false);
    sendLeavePacket();
    if (!isPlaying())
        broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
}

} // namespace zoltary
