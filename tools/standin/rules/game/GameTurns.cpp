/*
 * Drives the turns: beginTurn rolls or offers the prison choices, the token moves, land opens the
 * acting phase, and finishTurn leads to the next player or another roll. Steps are chained through
 * next(), which names the method to run when the timer is due, so a turn moves on even if no
 * client answers. phase_ decides which calls are accepted meanwhile. turn_ lasts for one roll,
 * while doublesInRow_ lasts until passTurn.
 */
#include "standin/rules/game/Game.h"
#include "standin/rules/game/Tuning.h"

namespace standin {

namespace {

constexpr int32_t THIRD_DOUBLE = 99;
constexpr int32_t ESCAPE_TRIES = 3;
constexpr int32_t MAX_EXTENSIONS = 4;
constexpr int32_t MAX_TURNS_AWAY = 5;
constexpr int32_t EXCHANGE_STATE = 1;

Millis walkTime(int32_t steps) {
    return WALK_START_TIME + steps * STEP_TIME;
}

} // namespace

void Game::beginTurn() {
    Player& player = onTurn();
    // Clears what the last roll left behind, such as usedField, groupsBuiltIn and the extensions,
    // so a double brings fresh chances.
    turn_ = {};
    // Being online at the start of a turn resets the count. The sixth start in a row without a
    // connection removes the player.
    player.turnsAway = player.isComputer || world_.post.isOnline(player.id) ? 0 : player.turnsAway + 1;
    if (player.turnsAway > MAX_TURNS_AWAY)
        return leave(player.id);
    // After three failed escapes the player rolls freely without bail, and roll releases him.
    if (!player.inPrison || player.failedEscapes == ESCAPE_TRIES)
        return roll();

    phase_ = Phase::Prison;
    announce(Frame(Packet::Prison, player.id));
    allow(TURN_TIME);
}

void Game::roll() {
    Player& player = onTurn();
    const auto dice = throwDice();
    const int32_t steps = dice.first + dice.second;
    player.inPrison = false;
    turn_.rolledDouble = dice.first == dice.second;
    // The counter rises on doubles alone. The third sends THIRD_DOUBLE in place of a field, and
    // imprison passes the turn on, so this double earns no further roll.
    if (turn_.rolledDouble && ++doublesInRow_ == 3) {
        announce(Frame(Packet::Turn, player.id, dice.first, dice.second, THIRD_DOUBLE, player.money));
        return imprison();
    }
    // Sets the token back so that the dice carry it to the scripted field. For target 3 and a roll
    // of 8 it starts five fields before the start, and so still collects START_BONUS.
    if (dice.landsOn)
        player.field = (*dice.landsOn - steps + FIELD_COUNT) % FIELD_COUNT;

    // The token moves before the notice is built, so that the balance in it includes a start
    // bonus.
    const int32_t reached = advanceToken(steps);
    ++turnNumber_;
    if (!player.isComputer)
        world_.post.note("user " + std::to_string(player.id) + " rolled " + std::to_string(steps) +
                         " to field " + std::to_string(player.field) + " in turn " +
                         std::to_string(turnNumber_));
    announce(Frame(Packet::Turn, player.id, dice.first, dice.second, reached, player.money));
    awaitArrival(walkTime(steps));
}

Script::Roll Game::throwDice() {
    return Script::nextOr(script_.rolls[current().id], {random_.between(1, 6), random_.between(1, 6)});
}

// Gives the field as the turn notice names it: counted on past the start.
int32_t Game::advanceToken(int32_t steps) {
    Player& player = onTurn();
    const int32_t reached = player.field + steps;
    player.field = reached % FIELD_COUNT;
    // Landing exactly on the start counts as passing it: reached then equals FIELD_COUNT and the
    // token stands on field 0.
    if (reached >= FIELD_COUNT)
        credit(player, START_BONUS);
    return reached;
}

void Game::awaitArrival(Millis animation) {
    phase_ = Phase::Moving;
    // Connected clients get extra time to report through arrive; for an absent player the land
    // call follows right after the animation.
    next(animation + (world_.post.isOnline(current().id) ? ARRIVAL_PATIENCE : 0), &Game::land);
}

void Game::allow(Millis time) {
    if (current().isComputer)
        return next(THINKING_TIME, &Game::playAsComputer);
    // The server waits longer than the deadline it announces, so an answer sent at the last moment
    // still counts.
    next(time + DEADLINE_GRACE, &Game::timeOut);
    announceDeadline();
}

void Game::allowAtLeast(Millis time) {
    // Time already granted is not shortened. A computer is rearmed in each case, since its next
    // move depends on that timer.
    if (current().isComputer || timer_.due() < world_.now() + time)
        allow(time);
}

void Game::announceDeadline() {
    announce(Frame(Packet::Deadline, static_cast<double>(timer_.due() - DEADLINE_GRACE)));
}

void Game::changeTurnState(UserId id, int32_t state) {
    if (!mayAct(id))
        return;
    // The first four requests in a turn set a new deadline; later ones just repeat the current
    // one.
    if (++turn_.extensions <= MAX_EXTENSIONS)
        allow(state == EXCHANGE_STATE ? LONG_TURN_TIME : TIME_AFTER_ACTION);
    else
        announceDeadline();
}

void Game::timeOut() {
    const Player& player = current();
    if (phase_ == Phase::Prison)
        return rollInPrison(player.id);
    // Outside the Racket phase this does nothing, so it needs no check here. In it, the demand is
    // paid before debts are worked off.
    answerRacket(player.id, false);
    // Each pass sells or mortgages one thing, until the balance is above zero or the remaining
    // assets cannot get it there.
    while (raiseMoney(player)) {
    }
    finishTurn();
}

void Game::endTurn(UserId id) {
    if (!mayAct(id))
        return;
    world_.post.note("user " + std::to_string(id) + " ended his turn " + std::to_string(turnNumber_));
    finishTurn();
}

void Game::finishTurn() {
    if (current().money <= 0)
        return defeat(current().id);
    phase_ = Phase::Pause;
    // A double gives the same player another turn without passTurn, so doublesInRow_ keeps
    // counting.
    next(BEAT, turn_.rolledDouble ? &Game::beginTurn : &Game::passTurn);
}

void Game::passTurn() {
    doublesInRow_ = 0;
    // A round ends when the index wraps to the first seat, even if that player is out. The loop
    // needs at least one player still in the game to stop.
    do {
        current_ = (current_ + 1) % players_.size();
        round_ += current_ == 0;
    } while (!current().isPlaying());

    if (round_ > world_.options.roundLimit)
        finishOnWorth();
    else
        beginTurn();
}

void Game::imprison() {
    Player& player = onTurn();
    player.field = PRISON_FIELD;
    player.inPrison = true;
    player.failedEscapes = 0;
    announce(Frame(Packet::Prison, player.id));
    remark(player, Occasion::Prison);
    // Goes straight to passTurn instead of finishTurn, so a player in debt is not defeated at this
    // point.
    stayInPrison();
}

void Game::stayInPrison() {
    phase_ = Phase::Pause;
    next(THINKING_TIME, &Game::passTurn);
}

void Game::payBail(UserId id) {
    if (!mayAct(id, Phase::Prison))
        return;
    // Without enough money the request becomes an attempt to roll a double.
    if (current().money < BAIL)
        return rollInPrison(id);
    credit(onTurn(), -BAIL);
    announce(Frame(Packet::Bail, id));
    roll();
}

void Game::rollInPrison(UserId id) {
    if (!mayAct(id, Phase::Prison))
        return;
    Player& player = onTurn();
    const auto dice = throwDice();
    announce(Frame(Packet::PrisonRoll, id, dice.first, dice.second));
    // A double frees the player and moves him, but rolledDouble is not set, so it earns no extra
    // turn. Otherwise the failed try is counted and the turn passes.
    if (dice.first != dice.second) {
        ++player.failedEscapes;
        return stayInPrison();
    }

    // No turn notice carries the balance on this move.
    const int32_t steps = dice.first + dice.second;
    player.inPrison = false;
    if (advanceToken(steps) >= FIELD_COUNT)
        restateMoney(player);
    awaitArrival(PRISON_EXIT_TIME + walkTime(steps));
}

} // namespace standin
