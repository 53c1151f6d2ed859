#pragma once

#include "standin/rules/Server.h"

#include <variant>

namespace standin {

// A received frame with its lists spliced in: each list is its count, then its values.
struct Notice {
    Packet type;
    std::vector<std::variant<int32_t, double, std::string>> values;

    int32_t integer(size_t index) const { return std::get<int32_t>(values.at(index)); }
    double real(size_t index) const { return std::get<double>(values.at(index)); }
    const std::string& text(size_t index) const { return std::get<std::string>(values.at(index)); }
    // The integers from `first` on, with everything else left out.
    Integers integers(size_t first = 0) const;
};

// The books that a client keeps of a game, worked out from the notices alone.
struct Ledger {
    struct Seat {
        int32_t money = 1500000;
        int32_t field = 0;
        bool isPlaying = true;
    };

    void apply(const Notice& notice);
    // Empty when the books agree with the game.
    std::string differenceFrom(const Game& game) const;

    std::map<UserId, Seat> seats;
    std::array<Deed, FIELD_COUNT> deeds;
};

// The far end of a connection. It decodes every frame strictly by the layout of its type.
struct Client {
    void receive(std::string_view bytes);

    // Both empty the list of notices.
    std::vector<Notice> take(Packet type);
    std::vector<Packet> takeTypes();

    ConnectionId connection;
    UserId id = NOBODY;
    bool isClosed = false;
    std::vector<Notice> notices;
    Ledger ledger;
    std::string unread;
};

} // namespace standin
