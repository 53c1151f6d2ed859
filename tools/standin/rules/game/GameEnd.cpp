/*
 * Takes players out of the game and brings the game to its close. defeat and leave go through
 * eliminate, which retires the player and then ends the game if one player remains, or passes the
 * turn on if it was his. finish pays and retires the winners, and the timer then leads through
 * dismissWatchers to close. retire keeps the fields and the account in step with the outcome.
 */
#include "standin/rules/game/Game.h"
#include "standin/rules/game/Tuning.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

constexpr Millis WATCHERS_STAY = 5 * SECOND;
constexpr Millis PLAYERS_STAY = MINUTE;
// Indexed by the numeric value of Outcome, so the entries must keep the order of that enum.
constexpr int32_t EXPERIENCE_BY_OUTCOME[] = {100, 50, 20};

Frame endNotice(UserId id, Outcome outcome, int32_t prize) {
    return Frame(Packet::EndGame, id, static_cast<int32_t>(outcome), prize);
}

} // namespace

void Game::defeat(UserId id) {
    if (!isPlaying(id))
        return;
    remark(player(id), Occasion::Defeat);
    eliminate(edit(id), endNotice(id, Outcome::Loss, 0));
}

void Game::leave(UserId user) {
    if (isPlaying(user))
        eliminate(edit(user), Frame(Packet::LeaveGame, user));
    audience_.erase(user);
}

void Game::eliminate(Player& player, const Frame& notice) {
    // The proposer is the player on turn, so these are the two parties. It must come first, since
    // breakOff resumes the turn and sets a timer that the pause below has to replace if the
    // current player goes.
    if (negotiation_ && (current().id == player.id || negotiation_->offer.partner == player.id))
        breakOff();

    // A client keeps the mortgage mark on a freed field, which would pass to its next buyer.
    for (int32_t field : board_.fieldsOf(player.id))
        if (std::exchange(board_[field].mortgaged, false))
            announce(Frame(Packet::BuyBack, player.id, field));
    restateMoney(player);

    announce(notice);
    retire(player, Outcome::Loss, 0);
    // The count must follow retire, whose outcome takes the player out of stillPlaying. If someone
    // else is on turn and several remain, that turn simply runs on.
    if (const auto remaining = stillPlaying(); remaining.size() == 1) {
        finish(remaining);
    } else if (current().id == player.id) {
        // During the deal-in the next player must still wait for its end.
        const Millis pause = turnNumber_ == 0 ? timer_.due() - world_.now() : THINKING_TIME;
        phase_ = Phase::Pause;
        next(pause, &Game::passTurn);
    }
}

void Game::retire(Player& player, Outcome outcome, int32_t prize) {
    player.outcome = outcome;
    for (int32_t field : board_.fieldsOf(player.id)) {
        board_[field].owner = NOBODY;
        board_[field].buildings = 0;
    }
    if (!world_.post.isOnline(player.id))
        audience_.erase(player.id);

    Account& account = world_.accounts.at(player.id);
    ++(outcome == Outcome::Win ? account.wins : outcome == Outcome::Draw ? account.draws : account.losses);
    // The sum is formed in 64 bits so that it cannot overflow before saturated brings it back into
    // range.
    account.money = saturated(int64_t{account.money} + prize);
    account.earned = saturated(int64_t{account.earned} + prize);
    account.gainExperience(EXPERIENCE_BY_OUTCOME[static_cast<int32_t>(outcome)]);
    // Perks granted for one game are used up here, whatever the outcome.
    account.bonus.forOneGame = account.mafia.forOneGame = false;
    world_.accounts.publish(account);
}

void Game::finish(const std::vector<UserId>& winners) {
    const Outcome outcome = winners.size() == 1 ? Outcome::Win : Outcome::Draw;
    // The pot counts those already out: four players at a stake of 1000 give a sole winner 4000,
    // or two who draw 2000 each. Division drops a remainder.
    const auto prize = static_cast<int32_t>(stake_ * std::ssize(players_) / std::ssize(winners));
    for (UserId id : winners) {
        announce(endNotice(id, outcome, prize));
        retire(edit(id), outcome, prize);
    }
    // An accepted draw arrives here with its negotiation still open.
    negotiation_.reset();
    phase_ = Phase::Over;
    next(WATCHERS_STAY, &Game::dismissWatchers);
}

void Game::finishOnWorth() {
    auto leaders = stillPlaying();
    // The best worth is fixed before retire starts to free fields. With worths of 500, 500 and 300
    // the third player loses and the first two draw.
    const int64_t best = worth(std::ranges::max(leaders, {}, [&](UserId id) { return worth(id); }));
    for (UserId id : stillPlaying()) {
        if (worth(id) < best) {
            std::erase(leaders, id);
            announce(endNotice(id, Outcome::Loss, 0));
            retire(edit(id), Outcome::Loss, 0);
        }
    }
    finish(leaders);
}

// Watchers get no pop-up that would take them back to the lobby.
void Game::dismissWatchers() {
    // Looping over a copy allows erasing from audience_ inside the loop.
    for (UserId user : std::set(audience_)) {
        if (std::ranges::count(players_, user, &Player::id) == 0) {
            world_.post.send(user, Frame(Packet::GameClose));
            audience_.erase(user);
        }
    }
    next(PLAYERS_STAY, &Game::close);
}

void Game::close() {
    announce(Frame(Packet::GameClose));
    audience_.clear();
    phase_ = Phase::Closed;
}

} // namespace standin
