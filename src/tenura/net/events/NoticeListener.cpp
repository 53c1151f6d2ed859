/*
 * Holds what the packet listeners share: the links to the models, the check of dice and the
 * helpers that address the views. Messages for views go out under "game", while a change of scene
 * goes out under "global".
 */
#include "tenura/net/events/NoticeListener.h"

#include "tenura/core/events/UserDataEvent.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/services/FieldOperationsService.h"

namespace zoltary {

void NoticeListener::describeClass(ClassBuilder<NoticeListener>& type) {
    type.extends<BytePacketEvent>()
        .property("userDataManager", &NoticeListener::userDataManager)
        .property("gameData", &NoticeListener::gameData)
        .property("gameField", &NoticeListener::gameField)
        .property("chatModel", &NoticeListener::chatModel)
        .property("tableLayerModel", &NoticeListener::tableLayerModel)
        .property("fieldOperationsService", &NoticeListener::fieldOperationsService);
}

void NoticeListener::announceUser(int32_t userId) const {
    if (userDataManager->isLocalUser(userId))
        broadcast("game", "updateUserInfo");
    broadcast("game", updateUserEventType(userId));
}

bool NoticeListener::storeDice(int32_t dice1, int32_t dice2) const {
    // Both dice are checked before either is stored, so a bad pair leaves the last roll intact.
    // Callers can count on a total from 2 to 12.
    if (dice1 < 1 || dice1 > 6 || dice2 < 1 || dice2 > 6)
        return false;
    gameData->rollData = {dice1, dice2};
    return true;
}

void requestScene(const std::string& sceneId) {
    broadcast("global", DataBusEvent("sceneChange", sceneId));
}

} // namespace zoltary
