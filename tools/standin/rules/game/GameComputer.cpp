/*
 * Picks and carries out a computer player's moves, one per timer call. playAsComputer goes by the
 * phase, works off debt through raiseMoney, then tries actAsComputer and ends the turn when
 * neither finds a move. Moves go through Game's own checked calls, such as buy and mortgage, and
 * the timer those calls set brings playAsComputer back. The strategy functions make the choices,
 * but script_ can put a draw request or an offer ahead of them.
 */
#include "standin/rules/game/Game.h"
#include "standin/rules/game/Strategy.h"
#include "standin/rules/game/Tuning.h"

namespace standin {

namespace {

// Keeps a computer player from pestering a person with the same offer.
constexpr int32_t ROUNDS_BETWEEN_OFFERS = 6;

} // namespace

// One action at a time, so that people can follow; each action sets the timer for the next.
void Game::playAsComputer() {
    Player& player = onTurn();
    if (phase_ == Phase::Prison && strategy::paysBail(board_, player))
        payBail(player.id);
    else if (phase_ == Phase::Prison)
        rollInPrison(player.id);
    else if (phase_ == Phase::Racket)
        answerRacket(player.id, player.money > 4 * turn_.racketDemand && random_.oneIn(2));
    else if (raiseMoney(player) || (player.money > 0 && actAsComputer(player)))
        return;
    else
        finishTurn();
}

// Tries the moves in a fixed order and stops at the first that applies; false lets playAsComputer
// end the turn.
bool Game::actAsComputer(Player& player) {
    const Kind kind = siteAt(player.field).kind;
    if (strategy::buys(board_, player)) {
        buy(player.id);
        return true;
    }
    if (const int32_t stake = strategy::riskStake(player);
        kind == Kind::Risk && !turn_.usedField && stake > 0) {
        risk(player.id, random_.between(0, 2), stake);
        return true;
    }
    if (const auto field = strategy::fieldToBuildOn(board_, player, turn_.groupsBuiltIn)) {
        build(player.id, *field);
        return true;
    }
    if (const auto field = strategy::fieldToBuyBack(board_, player)) {
        buyBack(player.id, *field);
        return true;
    }
    return bargainAsComputer(player);
}

bool Game::bargainAsComputer(Player& player) {
    if (script_.drawRequests.erase(player.id) > 0) {
        proposeDraw(player.id);
        return true;
    }

    std::optional<Offer> offer;
    // Extracting removes the scripted offer, so it is not made again on the next timer call. It
    // also skips the wait for nextOfferRound.
    if (const auto scripted = script_.offers.extract(player.id))
        offer = scripted.mapped();
    else if (round_ >= player.nextOfferRound)
        offer = strategy::offerToMake(board_, player, players_);
    if (!offer)
        return false;

    // An offer to a person in round 3 blocks further ones until round 9; after one to a computer
    // the wait ends in round 4.
    player.nextOfferRound = round_ + (this->player(offer->partner).isComputer ? 1 : ROUNDS_BETWEEN_OFFERS);
    proposeExchange(player.id, offer->partner, offer->moneyWanted, offer->moneyOffered, offer->fieldsWanted,
                    offer->fieldsOffered);
    return true;
}

// One step out of debt; false when there is no debt, or no hope.
bool Game::raiseMoney(const Player& player) {
    // Zero still counts as debt, because finishTurn defeats a player at zero. So -50000 with
    // assets of 50000 is already hopeless.
    if (player.money > 0 || player.money + board_.assets(player.id) <= 0)
        return false;
    const int32_t field = strategy::fieldToCashIn(board_, player);
    if (board_[field].buildings > 0)
        sell(player.id, field);
    else
        mortgage(player.id, field);
    return true;
}

} // namespace standin
