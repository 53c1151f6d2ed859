/*
 * Takes in lists about users: the top lists, a user's friends and the presents he has received.
 * The parsers are given the user manager, so users named in a list become known to it. Top lists
 * are handed to the views inside their event, while friends and presents are stored with their
 * owner and the views are told to read them again.
 */
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/net/events/NoticeListener.h"
#include "tenura/user/OtherUserDataParser.h"
#include "tenura/user/PresentsDataParser.h"

namespace zoltary {

namespace {

class TopListEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        TopListEvent::Lists lists;
        for (size_t list = 0; list < lists.size(); ++list)
            lists[list] = OtherUserDataParser::parse(values.listAt(list), *userDataManager);
        broadcast("game", TopListEvent(std::move(lists)));
    }
};

/// Only ever adds friends.
class FriendsListEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // Parsed before the owner is looked up, so the listed users are taken in even when the
        // owner is unknown and the notice goes no further.
        const UserList friends = OtherUserDataParser::parse(values.listAt(1), *userDataManager);
        const auto owner = userDataManager->findUser(values.intAt(0));
        if (!owner)
            return;
        for (const auto& user : friends) {
            // Asked afresh for each entry, so a user listed twice is added once.
            if (!owner->hasFriend(user->userId))
                owner->friendsList.push_back(user);
        }
        broadcast("game", "updateFriendsList");
    }
};

class PresentsListEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // Returns before getOrAddUser, so that an empty list does not create a record for an
        // unknown user.
        if (values.listAt(1).empty())
            return;
        auto& received = userDataManager->getOrAddUser(values.intAt(0))->presentsList;
        for (const PresentData& present : PresentsDataParser::parse(values.listAt(1), *userDataManager))
            received.push_back(present);
        broadcast("game", "updatePresentsList");
    }
};

/// The senders of the presents that the next notice lists.
class PresentsUsersListEventListener : public NoticeListener {
    // The result is dropped on purpose: what counts is that the manager knows the senders before
    // their presents are parsed.
    void apply(const PacketValues& values) override { OtherUserDataParser::parse(values, *userDataManager); }
};

} // namespace

void addSocialListeners(ClassRegistry& registry) {
    registry.addPackage<TopListEventListener, FriendsListEventListener, PresentsListEventListener,
                        PresentsUsersListEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
