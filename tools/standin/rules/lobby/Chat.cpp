/*
 * Passes chat lines to the online users who are in the same group, which is either the lobby or
 * one game. The group follows from the game a user attends at that moment, as Games reports it.
 * With ambience on, computer players also talk in the lobby, both on a repeating schedule and in
 * reply to people.
 */
#include "standin/rules/lobby/Chat.h"

namespace standin {

namespace {

constexpr int32_t LAST_COLOR = 6;
constexpr UserId SYSTEM_SENDER = -1;

} // namespace

Chat::Chat(World& world, Games& games)
    : world_(world), games_(games), random_(world.random(World::CHAT)), reply_(world.scheduler) {
    if (world.options.ambience)
        keepTalking();
}

// A game screen shows every line it gets, whatever the group.
int32_t Chat::groupOf(UserId user) const {
    const Game* game = games_.attendedBy(user);
    return game ? game->id() : LOBBY;
}

// A silenced sender is told so, and a person's line for a group he isn't in is dropped. Computer
// players skip that check.
void Chat::say(Account& account, int32_t group, const std::string& text) {
    if (world_.now() < account.silencedUntil)
        return tell(account.id, "chatUserMuted", account);
    if (!account.isComputer && group != groupOf(account.id))
        return;
    for (UserId user : world_.post.online())
        if (user != account.id && groupOf(user) == group)
            world_.post.send(user, Frame(Packet::Chat, account.id, group, text));

    // Only a person's line brings a reply. The reply comes back through say, so without this test
    // the computer players would keep answering each other.
    if (world_.options.ambience && group == LOBBY && !account.isComputer)
        reply_.start(2 * SECOND, [this] { sayAsComputer(Occasion::Reply); });
}

void Chat::chooseColor(Account& account, int32_t color) {
    if (color < 0 || color > LAST_COLOR)
        return;
    account.typingColor = color;
    world_.post.sendToAll(Frame(Packet::TypingColor, account.id, color));
}

void Chat::welcome(const Account& account) {
    if (world_.options.ambience && groupOf(account.id) == LOBBY)
        tell(account.id, "chatWelcome", account);
}

void Chat::announce(const std::string& key, const Account& about) {
    for (UserId user : world_.post.online())
        if (groupOf(user) == LOBBY)
            tell(user, key, about);
}

void Chat::tell(UserId user, const std::string& key, const Account& about) {
    world_.post.send(user, Frame(Packet::Chat, SYSTEM_SENDER, groupOf(user), key + ", " + about.name));
}

void Chat::sayAsComputer(Occasion occasion) {
    std::string_view line = lastLine_;
    // Draws again until the line differs from the one said last.
    while (line == lastLine_)
        line = smallTalk(occasion, random_);
    lastLine_ = line;
    say(world_.accounts.at(random_.pick(world_.accounts.computers())), LOBBY, std::string(line));
}

// Each run plans the next with a new delay. The task holds this, so the Chat must exist as long as
// the scheduler may run it.
void Chat::keepTalking() {
    world_.scheduler.after(random_.between(6, 18) * SECOND, [this] {
        sayAsComputer(Occasion::Lobby);
        keepTalking();
    });
}

} // namespace standin
