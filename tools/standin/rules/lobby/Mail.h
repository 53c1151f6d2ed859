#pragma once

#include "standin/rules/world/World.h"

#include <array>

namespace standin {

// Offline messages. Sender and receiver each delete their own copy.
class Mail {
public:
    enum Folder : int32_t { INBOX, OUTBOX };

    struct Message {
        int32_t id;
        UserId sender;
        UserId receiver;
        Millis sent;
        std::string text;
        bool isRead = false;
        std::array<bool, 2> deletedFrom{}; // by folder
    };

    explicit Mail(World& world) : world_(world), random_(world.random(World::MAIL)) {}

    // Newest first.
    std::vector<Message> folder(UserId user, Folder folder) const;
    void sendCounts(UserId user);

    void write(Account& sender, UserId receiver, const std::string& text);
    void page(Account& account, int32_t folder, int32_t first, int32_t count);
    void apply(Account& account, int32_t messageId, int32_t operation);

private:
    World& world_;
    Random random_;
    std::vector<Message> messages_; // message n is at n - 1
};

} // namespace standin
