/*
 * Answers a client's requests for rankings, friends and presents, and lets a user change his
 * friends and avatar. The lists go only to the one who asked, while a new avatar is sent to all.
 * Requests about unknown users get no answer.
 */
#include "standin/rules/lobby/Profiles.h"

namespace standin {

namespace {

constexpr size_t TOP_LIST_LENGTH = 20;

} // namespace

void Profiles::sendTopLists(Account& account, int32_t, int32_t) {
    Frame frame(Packet::TopLists);
    // The lists carry no names of their own, so their order matters: four rankings, then the
    // friends.
    for (Ranking ranking : {Ranking::WeeklyWinRate, Ranking::WinRate, Ranking::Money, Ranking::Gold})
        world_.accounts.addShortRecords(frame, world_.accounts.top(ranking, TOP_LIST_LENGTH));
    world_.accounts.addShortRecords(frame, account.friends);
    world_.post.send(account.id, frame);
}

void Profiles::sendFriends(Account& account, UserId ownerId) {
    const Account* owner = world_.accounts.find(ownerId);
    if (!owner)
        return;
    Frame frame(Packet::Friends, ownerId);
    world_.accounts.addShortRecords(frame, owner->friends);
    world_.post.send(account.id, frame);
}

void Profiles::sendPresents(Account& account, UserId ownerId) {
    const Account* owner = world_.accounts.find(ownerId);
    if (!owner)
        return;
    Integers records;
    // Three values for each present, in one flat list.
    for (const Present& present : owner->presents)
        records.insert(records.end(), {present.sender, ownerId, present.id});
    world_.post.send(account.id, Frame(Packet::Presents, ownerId, records));
}

// Changes only the user's own list, not that of the other. Both frames are sent again because the
// top lists end with the friends too.
void Profiles::toggleFriend(Account& account, UserId other, int32_t) {
    if (other == account.id || !world_.accounts.find(other))
        return;
    if (std::erase(account.friends, other) == 0)
        account.friends.push_back(other);
    sendFriends(account, account.id);
    sendTopLists(account, 0, 0);
}

void Profiles::chooseAvatar(Account& account, int32_t avatar, int32_t isUsed) {
    if (avatar < 0 || avatar > Account::LAST_AVATAR)
        return;
    account.avatar = avatar;
    // The chosen avatar is stored even when it isn't used; any value but 1 means unused.
    account.usesAvatar = isUsed == 1;
    world_.post.sendToAll(Frame(Packet::Avatar, account.id, avatar, account.usesAvatar));
}

} // namespace standin
