#pragma once

#include "standin/rules/lobby/Games.h"

namespace standin {

// The lobby's tables. Computer players fill any table at which a person waits, and a full table starts.
class Tables {
public:
    static constexpr int32_t COUNT = 15;

    Tables(World& world, Games& games);

    void sit(Account& account, int32_t table, int32_t seat);
    void standUp(Account& account);

    void welcome(UserId user);
    void seeOff(Account& account);

private:
    struct Table {
        int32_t index;
        int32_t stake;
        std::vector<UserId> seats;
        Timer timer;
    };

    struct Place {
        UserId user;
        int32_t table;
        int32_t seat;

        Frame notice(Packet type) const { return Frame(type, user, table, seat); }
    };

    std::vector<Place> takenPlaces() const;
    std::optional<Place> placeOf(UserId user) const;
    bool admits(const Table& table, int32_t seat, const Account& account) const;
    void occupy(const Place& place);
    void vacate(const Place& place);
    void fill(Table& table);
    void start(Table& table);

    World& world_;
    Games& games_;
    Random random_;
    std::vector<Table> tables_;
    // A client keeps its picture of the tables from one login to the next.
    std::map<UserId, std::vector<Place>> lastSeen_;
};

} // namespace standin
