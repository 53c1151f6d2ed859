/*
 * Sends the friend request and keeps the local friends list in step with a removal.
 */
#include "tenura/core/commands/ProfileCommands.h"

#include "core/ioc/Context.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

void AddFriendCommand::describeClass(ClassBuilder<AddFriendCommand>& type) {
    type.extends<BaseNetCommand>().property("userDataManager", &AddFriendCommand::userDataManager);
}

void AddFriendCommand::execute(int32_t userId) {
    // Takes out a present friend at once. For anyone else nothing is erased, and the new friend is
    // not added here.
    std::erase_if(userDataManager->localUser().friendsList,
                  [&](const auto& user) { return user->userId == userId; });
    send({userId, ADD_OPERATION});
}

} // namespace zoltary
