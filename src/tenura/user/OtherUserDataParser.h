#pragma once

#include "tenura/user/UserData.h"

namespace zoltary {

class UserDataManager;
class PacketValues;

/// Reads the short user records of top lists, friend lists and present senders.
struct OtherUserDataParser {
    /// Updates the known records in place and stores the new ones.
    static UserList parse(const PacketValues& values, UserDataManager& users);

    /// Takes over what a user record says of the picture, and loads the picture if that changes it.
    static void applyPicture(UserData& user, const std::string& photoUrl, int32_t avatarIndex,
                             bool isUseAvatar);

    /// Gives the user his avatar's picture at once, or else queues the fetch of his photo, if he has one.
    static void loadPhoto(UserData& user);
};

} // namespace zoltary
