/*
 * Carries out the property deals of the player on turn: buying, selling, building, mortgaging and
 * buying back. Each call first runs its checks, whose order decides which refusal the client gets,
 * and changes nothing if one fails. Then it moves the money, updates the deed, announces the deal
 * and makes sure that enough time is left for another action. The computer player uses the same
 * calls, and that last step is what schedules its next move.
 */
#include "standin/rules/game/Game.h"
#include "standin/rules/game/Tuning.h"

namespace standin {

void Game::buy(UserId id) {
    const int32_t field = current().field;
    const Site& site = siteAt(field);
    if (!mayAct(id) || !site.isForSale())
        return refuse(id, Refusal::BuyImpossible, field);
    if (board_[field].owner != NOBODY)
        return refuse(id, Refusal::BuyOwned, field);
    // Money equal to the price is enough, but it leaves zero, and finishTurn defeats a player at
    // zero unless he raises money first.
    if (current().money < site.price)
        return refuse(id, Refusal::BuyTooDear, field);

    credit(onTurn(), -site.price);
    board_[field].owner = id;
    announce(Frame(Packet::Buy, id, field));
    if (board_.isTenura(field))
        remark(current(), Occasion::Tenura);
    allowAtLeast(TIME_AFTER_ACTION);
}

void Game::sell(UserId id, int32_t field) {
    if (!mayAct(id) || !board_.owns(id, field) || !board_.canSell(field))
        return refuse(id, Refusal::SellImpossible, field);

    // The value is read before the deed changes. Buildings go one per call, and once none are left
    // the field itself returns to nobody.
    credit(onTurn(), board_.saleValue(field));
    if (Deed& deed = board_[field]; deed.buildings > 0)
        --deed.buildings;
    else
        deed.owner = NOBODY;
    announce(Frame(Packet::Sell, id, field));
    allowAtLeast(TIME_AFTER_ACTION);
}

void Game::build(UserId id, int32_t field) {
    // The range check has to come before siteAt and the board are asked about a field number sent
    // by the caller.
    if (!isOnBoard(field))
        return refuse(id, Refusal::BuildImpossible, field);
    const Site& site = siteAt(field);
    if (site.kind != Kind::City)
        return refuse(id, Refusal::BuildNoCity, field);
    if (board_.owns(NOBODY, field))
        return refuse(id, Refusal::BuildUnowned, field);
    if (!mayAct(id) || !board_.owns(id, field))
        return refuse(id, Refusal::BuildNotYours, field);
    // One building per group and turn: the group goes into groupsBuiltIn below, and beginTurn
    // clears that set.
    if (!board_.canBuildOn(field) || turn_.groupsBuiltIn.contains(site.group))
        return refuse(id, Refusal::BuildImpossible, field);
    // The price is that of the next building, so a field with two asks for the price of the third.
    const int32_t price = site.buildingPrice(board_[field].buildings + 1);
    if (current().money < price)
        return refuse(id, Refusal::BuildTooDear, field);

    credit(onTurn(), -price);
    ++board_[field].buildings;
    turn_.groupsBuiltIn.insert(site.group);
    announce(Frame(Packet::Build, id, field));
    allowAtLeast(TIME_AFTER_ACTION);
}

void Game::mortgage(UserId id, int32_t field) {
    if (board_.owns(NOBODY, field))
        return refuse(id, Refusal::MortgageUnowned, field);
    if (!mayAct(id) || !board_.owns(id, field))
        return refuse(id, Refusal::MortgageNotYours, field);
    // Buildings in the group must be sold first, which is why raiseMoney sells from a field before
    // it mortgages it.
    if (board_[field].mortgaged || !board_.isGroupBare(field))
        return refuse(id, Refusal::MortgageImpossible, field);

    // Half the price comes in, but buyBack takes the full price: a field of 60000 yields 30000 now
    // and costs 60000 to redeem.
    credit(onTurn(), siteAt(field).price / 2);
    board_[field].mortgaged = true;
    announce(Frame(Packet::Mortgage, id, field));
    allowAtLeast(TIME_AFTER_ACTION);
}

void Game::buyBack(UserId id, int32_t field) {
    if (board_.owns(NOBODY, field))
        return refuse(id, Refusal::BuyBackUnowned, field);
    if (!mayAct(id) || !board_.owns(id, field))
        return refuse(id, Refusal::BuyBackNotYours, field);
    // Too little money has no code of its own.
    if (!board_[field].mortgaged || current().money < siteAt(field).price)
        return refuse(id, Refusal::BuyBackNotMortgaged, field);

    credit(onTurn(), -siteAt(field).price);
    board_[field].mortgaged = false;
    announce(Frame(Packet::BuyBack, id, field));
    allowAtLeast(TIME_AFTER_ACTION);
}

} // namespace standin
