#pragma once

#include "core/broadcasting/Bus.h"
#include "core/ioc/ClassRegistry.h"
#include "core/net/BytePacket.h"
#include "core/net/BytePacketEvent.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/net/events/Listeners.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

class ChatModel;
class FieldOperationsService;
class TableLayerModel;

/// Applies one type of server notice. Notices may come in any state and hold any value: what cannot be
/// applied is skipped. Of the models, a listener has those that its bean names.
class NoticeListener : public BytePacketEvent {
public:
    static void describeClass(ClassBuilder<NoticeListener>& type);

    void handle(BytePacket& packet) final { apply(packet.output); }

protected:
    virtual void apply(const PacketValues& values) = 0;

    /// Tells the views of that user, and first those of the local user if it is he.
    void announceUser(int32_t userId) const;
    /// False, with nothing stored, for dice that no roll gives.
    bool storeDice(int32_t dice1, int32_t dice2) const;

    Link<UserDataManager> userDataManager;
    Link<GameData> gameData;
    Link<GameField> gameField;
    Link<ChatModel> chatModel;
    Link<TableLayerModel> tableLayerModel;
    Link<FieldOperationsService> fieldOperationsService;
};

void requestScene(const std::string& sceneId);

} // namespace zoltary
