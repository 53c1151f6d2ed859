/*
 * Sets a game up, answers questions about its seats, brings people up to date and holds the
 * helpers for timing, notices and money. The constructor starts the timer that leads to the first
 * turn, and next() sets it for later steps. A player's index in players_ equals his seat, which
 * edit() relies on. Notices go to the audience, which contains no computer players from the start.
 */
#include "standin/rules/game/Game.h"

#include "standin/rules/game/Tuning.h"

#include <algorithm>
#include <stdexcept>

namespace standin {

Game::Game(World& world, int32_t id, int32_t stake, const std::vector<UserId>& seats)
    : world_(world), id_(id), stake_(stake), random_(world.random(World::FIRST_GAME + id)),
      talk_(random_.between(0, 1 << 30), 0), timer_(world.scheduler) {
    for (UserId user : seats) {
        const bool isComputer = world.accounts.at(user).isComputer;
        players_.push_back({user, static_cast<int32_t>(players_.size()), isComputer});
        if (!isComputer)
            audience_.insert(user);
    }
    timer_.start(DEAL_IN_TIME, [this] {
        for (const Player& player : players_)
            remark(player, Occasion::GameStart);
        beginTurn();
    });
}

const Player& Game::player(UserId id) const {
    const auto found = std::ranges::find(players_, id, &Player::id);
    if (found == players_.end())
        throw std::out_of_range("user " + std::to_string(id) + " has no seat in this game");
    return *found;
}

Player& Game::edit(UserId id) {
    return players_[player(id).seat];
}

// Gives false for a user without a seat, where player() would throw.
bool Game::isPlaying(UserId id) const {
    return std::ranges::any_of(players_, [&](const Player& p) { return p.id == id && p.isPlaying(); });
}

bool Game::mayAct(UserId id, Phase phase) const {
    return phase_ == phase && current().id == id;
}

std::vector<UserId> Game::stillPlaying() const {
    std::vector<UserId> ids;
    for (const Player& player : players_)
        if (player.isPlaying())
            ids.push_back(player.id);
    return ids;
}

int64_t Game::worth(UserId id) const {
    // assets() is half the cost, so doubling it counts property at about full price: 500000 in
    // money and assets of 300000 make 1100000. The sum is 64 bits wide so that it cannot overflow.
    return int64_t{player(id).money} + 2 * board_.assets(id);
}

void Game::setMoney(UserId id, int32_t money) {
    Player& player = edit(id);
    // Goes through pay() so that clients hear of it: from 300000 to 100000 is a payment of
    // -200000.
    pay(player, saturated(int64_t{money} - player.money), Reason::Bonus);
}

void Game::giveField(UserId id, int32_t field, int32_t buildings) {
    Deed& deed = board_[field];
    // Only a city can carry buildings, so a field of another kind is accepted just with none.
    const int32_t mostBuildings = siteAt(field).kind == Kind::City ? TOP_LEVEL : 0;
    if (!siteAt(field).isForSale() || deed.buildings > 0 || deed.mortgaged || buildings > mostBuildings)
        throw std::invalid_argument("field " + std::to_string(field) + " cannot be given like that");

    // An exchange is the one notice that hands a field over without opening the receiver's action panel.
    if (deed.owner != id) {
        const auto others = stillPlaying();
        // An exchange needs a giver, so for an unowned field another remaining player stands in.
        // If the receiver is the last one left, at() throws.
        const UserId giver = deed.owner != NOBODY ? deed.owner : others.at(others.at(0) == id ? 1 : 0);
        carryOut({.proposer = giver, .partner = id, .fieldsOffered = {field}});
    }
    // Sends one notice for each building, so three buildings take three notices.
    for (; deed.buildings < buildings; ++deed.buildings)
        announce(Frame(Packet::Build, id, field));
    // Clients work out the price of each building from its notice, so the balance is stated again
    // to correct theirs.
    restateMoney(player(id));
}

void Game::admit(UserId user) {
    audience_.insert(user);

    Frame restore(Packet::Restore, id_, static_cast<double>(timer_.due()), turnNumber_, current().id);
    Integers seats, deeds;
    // Five numbers for each seat, and below four for each owned field. Fields without an owner are
    // left out.
    for (const Player& p : players_)
        seats.insert(seats.end(), {p.id, p.money, p.field, p.seat, p.isPlaying()});
    for (int32_t field : fieldsForSale())
        if (const Deed& deed = board_[field]; deed.owner != NOBODY)
            deeds.insert(deeds.end(), {field, deed.owner, board_.level(field), deed.mortgaged});
    world_.post.send(user, restore.add(seats, deeds));

    // The restore notice knows nothing of prison, and only a second prison notice opens the choice there.
    for (const Player& prisoner : players_)
        if (prisoner.isPlaying() && prisoner.inPrison)
            world_.post.send(user, Frame(Packet::Prison, prisoner.id));
    if (mayAct(user, Phase::Prison)) {
        world_.post.send(user, Frame(Packet::Prison, user));
        allow(TURN_TIME);
    }
}

// A player stays in the audience, and thus in the game. An exchange or draw that he is part of is
// broken off, so the other side does not wait for him.
void Game::disconnect(UserId user) {
    if (!isPlaying(user))
        audience_.erase(user);
    else if (negotiation_ && (current().id == user || negotiation_->offer.partner == user))
        breakOff();
}

void Game::next(Millis delay, void (Game::*step)()) {
    timer_.start(delay, [this, step] { (this->*step)(); });
}

void Game::announce(const Frame& frame) {
    for (UserId user : audience_)
        world_.post.send(user, frame);
}

void Game::refuse(UserId id, Refusal code, int32_t detail) {
    world_.post.send(id, Frame(Packet::Refusal, static_cast<int32_t>(code), detail));
}

// Changes the balance without a notice. The sum is made in 64 bits, since 2000000000 + 500000000
// would overflow an int32_t before saturated() could act.
void Game::credit(Player& player, int32_t amount) {
    player.money = saturated(int64_t{player.money} + amount);
}

void Game::pay(Player& player, int32_t amount, Reason reason) {
    credit(player, amount);
    // Carries the new balance and the amount asked for, which can differ from the real change when
    // the balance was saturated.
    announce(Frame(Packet::Money, player.id, player.money, amount, static_cast<int32_t>(reason)));
}

// A change of 0 sets the balance without a sound or a line in the log.
void Game::restateMoney(const Player& player) {
    announce(Frame(Packet::Money, player.id, player.money, 0, static_cast<int32_t>(Reason::Bonus)));
}

void Game::remark(const Player& player, Occasion occasion) {
    // The draw comes last, so talk_ advances only for a computer player with ambience on. About
    // half of the occasions pass in silence.
    if (world_.options.ambience && player.isComputer && talk_.oneIn(2))
        announce(Frame(Packet::Chat, player.id, id_, smallTalk(occasion, talk_)));
}

} // namespace standin
