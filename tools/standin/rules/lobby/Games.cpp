/*
 * Starts games, keeps them while they last and remembers the latest one of each person. games_
 * serves the lobby and is cleared of closed games at each start, while latest_ shares ownership
 * and so keeps a person's last game alive after that. With ambience on, games among computer
 * players fill the lobby when too few are running.
 */
#include "standin/rules/lobby/Games.h"

#include <algorithm>

namespace standin {

namespace {

constexpr size_t SHOWCASE_GAMES = 2;
constexpr int32_t SHOWCASE_STAKE = 1000;

} // namespace

Games::Games(World& world) : world_(world), random_(world.random(World::SHOWCASE)) {
    if (world.options.ambience)
        keepShowcaseRunning();
}

void Games::keepShowcaseRunning() {
    // Games with people count too, so showcase games start only when fewer than two are running in
    // all. The loop relies on each new game counting as running.
    while (running().size() < SHOWCASE_GAMES)
        startAmongComputers(random_.between(3, 5));
    world_.scheduler.after(20 * SECOND, [this] { keepShowcaseRunning(); });
}

Game& Games::start(int32_t stake, const std::vector<UserId>& seats) {
    std::erase_if(games_, [](const auto& game) { return game->phase() == Phase::Closed; });
    const auto game = games_.emplace_back(std::make_shared<Game>(world_, ++lastId_, stake, seats));
    for (UserId user : seats) {
        Account& account = world_.accounts.at(user);
        // Someone with less than the stake still plays and ends up with 0, not with a debt.
        account.money = std::max(account.money - stake, 0);
        if (!account.isComputer) {
            --account.energy;
            latest_[user] = game;
        }
        world_.accounts.publish(account);
    }
    return *game;
}

Game& Games::startAmongComputers(int32_t seats) {
    auto candidates = world_.accounts.computers();
    // The random rotation varies who plays, and the stable partition then moves idle players to
    // the front without undoing it. With 11 to 15 rotated to 14, 15, 11, 12, 13 and 15 busy, three
    // seats go to 14, 11 and 12. There must be at least as many computer players as seats, or
    // resize would add users with id 0.
    std::ranges::rotate(candidates, candidates.begin() + random_.between(0, std::ssize(candidates) - 1));
    std::ranges::stable_partition(candidates, [&](UserId id) { return !isPlaying(id); });
    candidates.resize(seats);
    return start(SHOWCASE_STAKE, candidates);
}

std::vector<Game*> Games::running() const {
    std::vector<Game*> games;
    for (const auto& game : games_)
        if (!game->isOver())
            games.push_back(game.get());
    return games;
}

bool Games::isPlaying(UserId user) const {
    return std::ranges::any_of(games_, [&](const auto& game) { return game->isPlaying(user); });
}

// Being in latest_ is not enough, since that entry outlasts a visit; the audience tells whether he
// is still there.
Game* Games::attendedBy(UserId user) const {
    Game* game = latestOf(user);
    return game && game->audience().contains(user) ? game : nullptr;
}

Game* Games::latestOf(UserId user) const {
    const auto found = latest_.find(user);
    return found == latest_.end() ? nullptr : found->second.get();
}

void Games::list(Account& account) {
    Integers games, users;
    for (const Game* game : running()) {
        // The count tells how many entries of users belong to this game, as users is one flat list
        // in the same order.
        games.insert(games.end(), {game->id(), static_cast<int32_t>(game->players().size())});
        for (const Player& player : game->players())
            users.push_back(player.id);
    }
    world_.post.send(account.id, Frame(Packet::Games, games, users));
}

void Games::watch(Account& account, int32_t gameId) {
    const auto game = std::ranges::find(games_, gameId, &Game::id);
    if (game == games_.end() || (*game)->isOver() || attendedBy(account.id) ||
        !account.vip.isActive(world_.now()))
        return;
    // attendedBy looks only at the game in latest_, so a viewer needs this entry as well as his
    // place in the audience.
    latest_[account.id] = *game;
    (*game)->admit(account.id);
}

} // namespace standin
