#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/events/EventSource.h"
#include "platform/events/Link.h"
#include "tenura/core/events/ChatLogEvent.h"

namespace zoltary {

class GameData;
class UserDataManager;

/// The lines of the lobby chat and of each game's chat, in order of arrival.
class ChatModel : public EventSource {
public:
    static void describeClass(ClassBuilder<ChatModel>& type);

    /// Sends a ChatLogEvent.
    void addMessage(const ChatMessage& message);
    /// Absent for a group that was never created. Valid until clear().
    const std::vector<ChatMessage>* getGroupMessages(int32_t group) const;

    void clarGroup(int32_t group) { groups_[group].clear(); }
    void clear() { groups_.clear(); }

    Link<UserDataManager> userDataManager;
    Link<GameData> gameData;

private:
    std::map<int32_t, std::vector<ChatMessage>> groups_;
};

} // namespace zoltary
