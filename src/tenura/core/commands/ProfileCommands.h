/*
 * Declares requests about other users' friends, presents and bans. Apart from AddFriendCommand,
 * which also edits the local friends list, they only forward their arguments.
 */
#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

class UserDataManager;

/// The server takes the same request for a friend as his removal.
class AddFriendCommand : public BaseNetCommand {
public:
    // Sent for adding and for removing alike, as the second value.
    static constexpr int32_t ADD_OPERATION = 0;

    static void describeClass(ClassBuilder<AddFriendCommand>& type);

    void execute(int32_t userId);

    Link<UserDataManager> userDataManager;
};

class RequestFriendsCommand : public BaseNetCommand {
public:
    void execute(int32_t userId) { send({userId}); }
};

class RequestPresentsCommand : public BaseNetCommand {
public:
    void execute(int32_t userId) { send({userId}); }
};

class BanCommand : public BaseNetCommand {
public:
    // The duration travels as a double, unlike the integer id before it; one hour is 3600.0.
    void execute(int32_t userId, double seconds) { send({userId, seconds}); }
};

class BanChatCommand : public BaseNetCommand {
public:
    void execute(int32_t userId, double seconds) { send({userId, seconds}); }
};

} // namespace zoltary
