/*
 * Stores chat lines by group and announces each new one.
 */
#include "tenura/lobby/ChatModel.h"

#include "core/ioc/Context.h"
#include "tenura/core/GameData.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

void ChatModel::describeClass(ClassBuilder<ChatModel>& type) {
    type.named("gameui.lobbyscene.chatLayer.datavalue.ChatModel")
        .property("userDataManager", &ChatModel::userDataManager)
        .property("gameData", &ChatModel::gameData);
}

void ChatModel::addMessage(const ChatMessage& message) {
    const ChatLogEvent event(message);
    // The first line for a group creates it. The line is stored before the event goes out, so a
    // listener can already find it here.
    groups_[message.group].push_back(message);
    dispatchEvent(event);
}

const std::vector<ChatMessage>* ChatModel::getGroupMessages(int32_t group) const {
    const auto found = groups_.find(group);
    // Adding other groups does not move this vector, as map nodes stay in place.
    return found == groups_.end() ? nullptr : &found->second;
}

} // namespace zoltary
