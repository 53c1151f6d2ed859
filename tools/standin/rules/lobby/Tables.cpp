/*
 * Runs the lobby's seats from the first person who sits down to the start of a game. sit gives up
 * the user's old seat, takes the new one and sets the table's timer. The timer calls fill, which
 * seats one computer player per run and hands a full table to start. Single seats change through
 * occupy and vacate, which also tell everybody who is connected. seeOff and welcome carry a
 * client's picture of the tables over from one login to the next.
 */
#include "standin/rules/lobby/Tables.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

constexpr int32_t STAKES[] = {100, 500, 1000, 5000, 10000};
// Stakes from here on need an active VIP status, which concerns tables 12 to 14.
constexpr int32_t VIP_STAKE = 10000;
// Paces the arrival of computer players and is also the pause between the last one and the start.
constexpr Millis FILL_INTERVAL = 700;

} // namespace

Tables::Tables(World& world, Games& games)
    : world_(world), games_(games), random_(world.random(World::SEATS)) {
    // Each stake has three tables, with 3, 4 and 5 seats: table 7 gets stake 1000 and 4 seats.
    for (int32_t index = 0; index < COUNT; ++index)
        tables_.push_back(
            {index, STAKES[index / 3], std::vector(3 + index % 3, NOBODY), Timer(world.scheduler)});
}

void Tables::sit(Account& account, int32_t index, int32_t seat) {
    if (index < 0 || index >= COUNT || seat < 0 || seat >= std::ssize(tables_[index].seats))
        return;
    Table& table = tables_[index];
    const Place place{account.id, index, seat};

    // The client has already left its old seat and marked the new one.
    standUp(account);
    // Asked after standUp, so a user who picks his own seat again finds it free.
    if (admits(table, seat, account)) {
        occupy(place);
        world_.post.note("user " + std::to_string(account.id) + " sat at table " + std::to_string(index) +
                         ", seat " + std::to_string(seat));
        const bool isFull = std::ranges::count(table.seats, NOBODY) == 0;
        // The callback refers to an element of tables_, so that vector must not grow or shrink
        // after the constructor.
        table.timer.start(isFull ? FILL_INTERVAL : world_.options.seatsKeptFor,
                          [this, &table] { fill(table); });
        return;
    }
    // Undoes the mark the client set by itself, then names the real sitter if there is one. In the
    // opposite order the sitter could be wiped out again.
    world_.post.send(account.id, place.notice(Packet::LeaveSeat));
    if (const UserId sitter = table.seats[seat]; sitter != NOBODY)
        world_.post.send(account.id, Frame(Packet::SeatTaken, sitter, index, seat));
}

bool Tables::admits(const Table& table, int32_t seat, const Account& account) const {
    return table.seats[seat] == NOBODY && account.energy > 0 && account.money >= table.stake &&
           (table.stake < VIP_STAKE || account.vip.isActive(world_.now())) && !games_.attendedBy(account.id);
}

void Tables::standUp(Account& account) {
    const auto place = placeOf(account.id);
    if (!place)
        return;
    vacate(*place);

    Table& table = tables_[place->table];
    // Free seats are skipped before the lookup, since at throws for an id that has no account. The
    // leaving user is already gone from the seats here.
    if (std::ranges::any_of(table.seats, [&](UserId id) { return id && !world_.accounts.at(id).isComputer; }))
        return;
    // With no person left, the timer would go on to start a game among computer players, so it
    // stops and they leave too.
    table.timer.stop();
    // takenPlaces returns a copy, so vacating seats does not disturb the loop.
    for (const Place& other : takenPlaces())
        if (other.table == table.index)
            vacate(other);
}

void Tables::welcome(UserId user) {
    // First clears what the client still shows, then sends what is true now. The exchange empties
    // the record, so it is used once.
    for (const Place& place : std::exchange(lastSeen_[user], {}))
        world_.post.send(user, place.notice(Packet::LeaveSeat));
    for (const Place& place : takenPlaces())
        world_.post.send(user, place.notice(Packet::SeatTaken));
}

void Tables::seeOff(Account& account) {
    // Recorded before the user stands up, because his client still shows him in his seat and has
    // to clear it at the next login.
    lastSeen_[account.id] = takenPlaces();
    standUp(account);
}

std::vector<Tables::Place> Tables::takenPlaces() const {
    std::vector<Place> places;
    for (const Table& table : tables_)
        for (int32_t seat = 0; seat < std::ssize(table.seats); ++seat)
            if (table.seats[seat] != NOBODY)
                places.push_back({table.seats[seat], table.index, seat});
    return places;
}

std::optional<Tables::Place> Tables::placeOf(UserId user) const {
    for (const Place& place : takenPlaces())
        if (place.user == user)
            return place;
    return std::nullopt;
}

void Tables::occupy(const Place& place) {
    tables_[place.table].seats[place.seat] = place.user;
    world_.post.sendToAll(place.notice(Packet::SeatTaken));
}

void Tables::vacate(const Place& place) {
    tables_[place.table].seats[place.seat] = NOBODY;
    world_.post.sendToAll(place.notice(Packet::LeaveSeat));
}

// Makes one step per call: seats one computer player or, if no seat is free, starts the game.
void Tables::fill(Table& table) {
    const auto freeSeat = std::ranges::find(table.seats, NOBODY);
    if (freeSeat == table.seats.end())
        return start(table);

    auto unseated = world_.accounts.computers();
    std::erase_if(unseated, [&](UserId id) { return placeOf(id).has_value(); });
    // Computer players outside any game are preferred. If all unseated ones are playing, one of
    // them is taken; if none is unseated, the next run tries again.
    auto idle = unseated;
    std::erase_if(idle, [&](UserId id) { return games_.isPlaying(id); });
    if (!unseated.empty())
        occupy({random_.pick(idle.empty() ? unseated : idle), table.index,
                static_cast<int32_t>(freeSeat - table.seats.begin())});
    table.timer.start(FILL_INTERVAL, [this, &table] { fill(table); });
}

void Tables::start(Table& table) {
    // Swaps in a row of free seats of the same size, so the table is open again as soon as its
    // game starts.
    const auto users = std::exchange(table.seats, std::vector(table.seats.size(), NOBODY));
    const Game& game = games_.start(table.stake, users);
    world_.post.note("game " + std::to_string(game.id()) + " started at table " +
                     std::to_string(table.index));

    Integers colors;
    for (const Player& player : game.players())
        colors.push_back(player.seat);
    world_.post.sendToAll(Frame(Packet::GameStart, table.index, game.id(), users, colors));
    // The start of his own game empties every table on a player's client.
    for (UserId user : users)
        welcome(user);
}

} // namespace standin
